// The yardstick for the program's start and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}
