/*
 * Carries a signal from its handler to the event loop: noteSignal writes a byte to the pipe, the
 * notifier wakes readSignals, and that calls endSession. The session manager's request goes to
 * endSession directly. Both ways share ended_, so the callback runs at most once.
 */
#include "runtime/qt/SessionEndWatcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <QGuiApplication>
#include <QSocketNotifier>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace rt::qt {

namespace {

volatile sig_atomic_t signalPipeWriteEnd = -1;

void noteSignal(int) {
    // The handler can interrupt code that is about to look at errno, and write() may change it.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

SessionEndWatcher::SessionEndWatcher(std::function<void()> onSessionEnd) : onSessionEnd_(std::move(onSessionEnd)) {
    // Without O_NONBLOCK a full pipe would hold up the signal handler, and the loop in readSignals
    // would wait for more bytes once the pipe was empty.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalPipeWriteEnd = pipe_[1];
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readSignals(); });
        struct sigaction action {};
        action.sa_handler = &noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            // This call only fetches the earlier handling, so that an ignored SIGHUP can be left
            // alone.
            sigaction(kSignals[i], nullptr, &previous_[i]);
            if (kSignals[i] == SIGHUP && previous_[i].sa_handler == SIG_IGN) continue;
            sigaction(kSignals[i], &action, nullptr);
        }
        handlersInstalled_ = true;
    }
#if QT_CONFIG(sessionmanager)
    commitDataConnection_ = QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                                             [this](QSessionManager&) { endSession(); });
#endif
}

SessionEndWatcher::~SessionEndWatcher() {
    // The connection's context is qGuiApp, not this object, so it would outlive the watcher and
    // call into it.
    QObject::disconnect(commitDataConnection_);
    // The handlers go before the pipe is closed, or a late signal would write to a closed
    // descriptor.
    restoreSignalHandlers();
    notifier_.reset();
    signalPipeWriteEnd = -1;
    for (int end : pipe_)
        if (end >= 0) close(end);
}

void SessionEndWatcher::readSignals() {
    char bytes[16];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    endSession();
}

void SessionEndWatcher::endSession() {
    if (ended_) return;
    ended_ = true;
    // Done before the callback, so that a second signal already has its earlier effect while the
    // callback is still at work.
    restoreSignalHandlers();
    if (onSessionEnd_) onSessionEnd_();
}

void SessionEndWatcher::restoreSignalHandlers() {
    if (!handlersInstalled_) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    handlersInstalled_ = false;
}

}  // namespace rt::qt
