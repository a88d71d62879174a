// The temporary files of writes in progress, removed when a signal ends the
// program (SIGTERM from a shutdown, SIGHUP from a closed terminal, SIGINT from
// Ctrl+C, SIGQUIT from Ctrl+\, and the fatal signals through the error
// report's handler), so that nothing is left beside the file the write was to
// replace.
#include "platform/qt_internal.h"

#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace platform::detail {
namespace {

std::atomic<PendingTemp*> watched[kMaxPendingTemps];
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

extern "C" void on_ending_signal(int sig) {
    for (const std::atomic<PendingTemp*>& slot : watched) {
        const PendingTemp* temp = slot.load();
        if (!temp || !temp->pending.load()) continue;
        // A signal for the whole program may arrive in any of its threads.
        // The writer's own thread, stopped where it stands, is the one place
        // where the name cannot change under the handler: the signal is
        // handed on to it.
        if (!pthread_equal(temp->writer, pthread_self())) {
            pthread_kill(temp->writer, sig);
            return;
        }
        ::unlink(temp->path);
    }
    // The signal is blocked while its handler runs: raised again with its
    // default action, it ends the program as soon as the handler returns
    // (with a core file for SIGQUIT, where the system keeps them).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void install_once() noexcept {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_handler = on_ending_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);
    for (int sig : kEndingSignals) {
        struct sigaction old {};
        // Only the default action is taken over: a signal ignored (as under
        // nohup) or handled by another stays as it was.
        if (sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
            continue;
        sigaction(sig, &sa, nullptr);
    }
}

}  // namespace

void remove_on_ending_signals(PendingTemp& temp) noexcept {
    for (std::atomic<PendingTemp*>& slot : watched) {
        PendingTemp* none = nullptr;
        if (slot.load() == &temp || slot.compare_exchange_strong(none, &temp)) break;
    }
    install_once();
}

void remove_pending_temps() noexcept {
    for (const std::atomic<PendingTemp*>& slot : watched)
        if (const PendingTemp* temp = slot.load(); temp && temp->pending.load()) ::unlink(temp->path);
}

}  // namespace platform::detail
