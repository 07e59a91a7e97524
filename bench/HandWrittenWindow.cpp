// The main form's window written by hand in Qt as a whole program: the floor of
// the program's start-up, which draws the same texts in the same fonts and the
// same logo but reads no description. (It decodes the logo once, from the bytes
// in the main form's stored description, where a program would have them in a
// resource; finding them takes microseconds.)
#include <QApplication>
#include <QWidget>

#include "bench/HandBuiltForms.h"
#include "bench/HeldLogo.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget* window = bench::hand::openMainForm(bench::heldLogo());
    const int status = QApplication::exec();
    delete window;
    return status;
}
