// The main form's window written by hand in Qt as a whole program: the floor of
// the program's start-up, which draws the same texts in the same fonts and the
// same logo but reads no description. (It finds the logo's bytes in the main
// form's stored description, which takes microseconds.)
#include <QApplication>
#include <QWidget>

#include "bench/HandBuiltForms.h"
#include "bench/StoredLogo.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget* window = bench::hand::openMainForm(bench::storedLogo());
    const int status = QApplication::exec();
    delete window;
    return status;
}
