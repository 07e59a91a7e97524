#pragma once

#include <signal.h>

#include <functional>
#include <memory>

#include <QMetaObject>

class QSocketNotifier;

namespace rt::qt {

// Turns the end of the session into one call on the user-interface thread: a
// SIGTERM or SIGINT (through a self-pipe, since a signal handler may do almost
// nothing) or the session manager's request to save before log-off. After the
// first, the signals have their earlier handling again, so a second one ends the
// process as it would without us. One watcher exists at a time.
class SessionEndWatcher final {
public:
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
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
    bool handlersInstalled_ = false;
    bool ended_ = false;
};

}  // namespace rt::qt
