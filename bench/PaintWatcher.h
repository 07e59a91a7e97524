#pragma once

#include <vector>

#include <QObject>

class QWidget;

namespace bench {

// Sees every paint event that reaches a top-level window, so that a benchmark can
// wait until a window it has just shown has been drawn into its backing store.
// Installed on the application, so it also sees a paint that happens inside show().
class PaintWatcher final : public QObject {
public:
    PaintWatcher();
    ~PaintWatcher() override;

    // Forgets the windows painted so far; call before the step whose paint is awaited.
    void forget() { painted_.clear(); }
    // Processes events until `window` has been painted since the last forget().
    // Ends the process when it never is: a figure without the paint would be a lie.
    void waitUntilPainted(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<const QObject*> painted_;
};

// Deletes the windows whose deletion was deferred (deleteLater), as the event loop would.
void deleteDeferred();

}  // namespace bench
