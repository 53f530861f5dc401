// The yardstick for the program's start: a Qt application with one window,
// shown maximized, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.showMaximized();
    return QApplication::exec();
}
