#pragma once

#include <signal.h>

#include <array>
#include <functional>
#include <memory>

#include <QMetaObject>

class QSocketNotifier;

namespace rt::qt {

// Turns the end of the session into one call on the user-interface thread: a
// SIGTERM, SIGINT, SIGHUP (the terminal closing) or SIGQUIT (through a self-pipe,
// since a signal handler may do almost nothing), or the session manager's
// request to save before log-off. After the first, the signals have their
// earlier handling again, so a second one ends the process as it would without
// us (a second SIGQUIT with a core dump, for a run that hangs). A SIGHUP that
// was ignored when the run began stays ignored, as nohup asks. One watcher
// exists at a time.
class SessionEndWatcher final {
public:
    // The signals that end the session, in the order their handlers are installed.
    static constexpr std::array<int, 4> kSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

    explicit SessionEndWatcher(std::function<void()> onSessionEnd);
    ~SessionEndWatcher();
    SessionEndWatcher(const SessionEndWatcher&) = delete;
    SessionEndWatcher& operator=(const SessionEndWatcher&) = delete;

private:
    void readSignals();
    void endSession();
    void restoreSignalHandlers();

    std::function<void()> onSessionEnd_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    QMetaObject::Connection commitDataConnection_;
    std::array<struct sigaction, kSignals.size()> previous_{};  // by the place of the signal in kSignals
    bool handlersInstalled_ = false;
    bool ended_ = false;
};

}  // namespace rt::qt
