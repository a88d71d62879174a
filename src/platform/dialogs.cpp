// Message boxes with the Windows style numbers and answers, and the open and
// save file dialogs; in scripted mode both answer from queues.
#include "platform/qt_internal.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace detail {
namespace {

QWidget* dialog_parent(Control owner) {
    Rec* r = rec(owner);
    if (!r) r = rec(state().mainWindow);
    if (r && r->outer && r->outer->isVisible()) return r->outer->window();
    return nullptr;
}

// The answer of a scripted box when no answer is queued: OK for the OK kinds,
// No for the Yes/No kinds, else the box's first button.
int default_answer(int style) {
    switch (style & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDNO;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDCANCEL;
    }
}

QString filter_text(const FileFilters& filters) {
    QStringList parts;
    for (const auto& [name, pattern] : filters) {
        QString p = QString::fromStdString(pattern);
        p.replace(';', ' ');
        parts << QString::fromStdString(name) + " (" + p + ")";
    }
    return parts.join(";;");
}

std::string file_dialog(bool save, Control owner, std::string_view title, std::string_view initial,
                        const FileFilters& filters) {
    State& st = state();
    if (st.scripted) {
        st.dialogs.push_back({save, std::string(title), std::string(initial), filters});
        if (st.files.empty()) return {};
        std::string out = st.files.front();
        st.files.pop_front();
        return out;
    }
    QString start;
    if (!initial.empty()) start = QString::fromStdString(map_path(initial).string());
    QString t = QString::fromUtf8(title.data(), int(title.size()));
    QString chosen = save ? QFileDialog::getSaveFileName(dialog_parent(owner), t, start, filter_text(filters))
                          : QFileDialog::getOpenFileName(dialog_parent(owner), t, start, filter_text(filters));
    return chosen.toStdString();
}

// Keeps a box from being answered by a key that was already held as it
// opened: the repeats of a Return held since the file dialog before it would
// press its default button before the operator has read it, and a held letter
// would answer a question. A box takes fresh presses only. The program's own
// view of what is held (Application::notify) still sees the repeats, as it
// sees every key before the widget it goes to.
class HeldKeysPassOver : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->isAutoRepeat();
    }
};

// The toolkit's own box, modal over the whole program, answered by the operator.
int shown_message_box(std::string_view text, std::string_view title, int style) {
    QMessageBox box(dialog_parent(0));
    box.setText(QString::fromUtf8(text.data(), int(text.size())));
    box.setWindowTitle(QString::fromUtf8(title.data(), int(title.size())));
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    using B = QMessageBox::StandardButton;
    std::vector<std::pair<B, int>> buttons;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL: buttons = {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}}; break;
    case MB_YESNO: buttons = {{B::Yes, IDYES}, {B::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}}; break;
    default: buttons = {{B::Ok, IDOK}}; break;
    }
    std::vector<QAbstractButton*> made;
    for (auto [b, id] : buttons) made.push_back(box.addButton(b));
    size_t def = size_t((style & MB_DEFMASK) >> 8);
    if (def < made.size()) box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    // A key reaches the box's focused button first and then the box itself.
    HeldKeysPassOver heldKeys;
    box.installEventFilter(&heldKeys);
    for (QWidget* part : box.findChildren<QWidget*>()) part->installEventFilter(&heldKeys);
    // Every box holds the whole program until it is answered (task-modal).
    box.setWindowModality(Qt::ApplicationModal);
    if (style & MB_SYSTEMMODAL) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return buttons[i].second;
    // Closed without a button: Cancel where there is one, else the only button.
    for (auto [b, id] : buttons)
        if (id == IDCANCEL) return IDCANCEL;
    return buttons.front().second;
}

}  // namespace
}  // namespace detail

using namespace detail;

int message_box(std::string_view text, std::string_view title, int style) {
    State& st = state();
    if (st.scripted) {
        st.boxes.push_back({std::string(text), std::string(title), style});
        if (auto hook = st.boxHook) hook(st.boxes.back());
        if (st.realBoxes) return shown_message_box(text, title, style);
        if (st.answers.empty()) return default_answer(style);
        int answer = st.answers.front();
        st.answers.pop_front();
        return answer;
    }
    return shown_message_box(text, title, style);
}

std::string open_file_dialog(Control owner, std::string_view title, std::string_view initial_name,
                             const FileFilters& filters) {
    return file_dialog(false, owner, title, initial_name, filters);
}

std::string save_file_dialog(Control owner, std::string_view title, std::string_view initial_name,
                             const FileFilters& filters) {
    return file_dialog(true, owner, title, initial_name, filters);
}

}  // namespace platform
