// The screen, the date and time, the clock and the shell.
#include "platform/qt_internal.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace platform {

using namespace detail;

void screen_size(int& w, int& h) {
    State& st = state();
    if (st.scripted) {
        w = st.screenW;
        h = st.screenH;
        return;
    }
    // The whole desktop, as Windows reports it: a panel or dock along one
    // edge must not make a 1920-pixel screen fail the start-up check.
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = screen ? screen->geometry().size() : QSize();
    w = size.width();
    h = size.height();
}

// In scripted mode the date follows the test clock from a fixed start, so
// texts with the date are the same on every run.
DateTime now() {
    QDateTime t = state().scripted
                      ? QDateTime(QDate(2024, 1, 14), QTime(12, 0, 0)).addMSecs(state().clock)
                      : QDateTime::currentDateTime();
    QDate d = t.date();
    QTime tm = t.time();
    return {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second()};
}

long long clock_ms() { return state().scripted ? state().clock : real_clock_ms(); }

void sleep_ms(int ms) {
    if (ms <= 0) return;
    if (state().scripted) state().clock += ms;
    else QThread::msleep(static_cast<unsigned long>(ms));
}

void shell_open(std::string_view address) {
    State& st = state();
    st.opened.emplace_back(address);
    // The desktop's opener takes no "--", so an address that would read as
    // one of its options is not handed over.
    if (st.scripted || address.empty() || address.front() == '-') return;
    // The address is the opener's one argument; no shell reads it.
    QProcess::startDetached(QStringLiteral("xdg-open"),
                            {QString::fromUtf8(address.data(), int(address.size()))});
}

}  // namespace platform
