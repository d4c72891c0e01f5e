// The yardstick of the benchmark: what any Qt program costs before it does anything.
// With --full its window fills the screen, as ours does.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setObjectName("empty");
    if (QApplication::arguments().contains("--full"))
        window.showMaximized();
    else
        window.show();
    return QApplication::exec();
}
