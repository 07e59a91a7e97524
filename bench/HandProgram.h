#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace bench {

// The program's navigation written by hand in Qt, on the hand-written windows:
// "Uradi nesto (Form1)" opens the secondary window and then discards the main
// one; a request to close the secondary window opens the main one and then
// discards the secondary one. The same steps, in the same order and in the same
// event handlers, as the run time takes for the real project.
class HandProgram {
public:
    explicit HandProgram(const QPixmap& logo);  // the main window is shown when it returns
    ~HandProgram();                             // discards and deletes the open window

    HandProgram(const HandProgram&) = delete;
    HandProgram& operator=(const HandProgram&) = delete;

private:
    void openMain();
    void openSecondary();

    QPixmap logo_;  // the program's one decoded logo, shared
    QPointer<QWidget> open_;  // the window on the screen
};

}  // namespace bench
