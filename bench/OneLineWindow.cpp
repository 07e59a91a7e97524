// The least Qt Widgets program that shows a window with text in it: one label
// with one line in Qt's default font. The peer of the program's start-up, since
// the first text that a Qt program draws loads the font configuration, which
// every program that shows text pays. Its window has the main form's title and
// client size, so both put the same number of pixels on the screen for their
// first frame.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(613, 629);
    auto* line = new QLabel(QStringLiteral("Dobrodosli u nas genijalni program!"), &window);
    line->move(8, 168);
    window.show();
    return QApplication::exec();
}
