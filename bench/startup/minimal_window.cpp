// The yardstick for the window's start-up time and memory: the least a Qt
// Widgets program does to put one window of the same size, at the same place,
// on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(388, 302);
    window.move(192, 107);
    window.show();
    return application.exec();
}
