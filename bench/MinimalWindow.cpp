// The least Qt Widgets program that shows a window: the peer of the program's
// start-up. Its window has the main form's title and client size, so both put
// the same number of pixels on the screen for their first frame.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(613, 629);
    window.show();
    return QApplication::exec();
}
