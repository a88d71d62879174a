// The limit of the start-up benchmark: a bare Qt 6 window of the main
// window's size and kind (frameless, 1920 x 1080 at 0, 0), shown at once
// and kept until the process is ended. startup_bench starts it beside the
// program and times both up to their window's mapping.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    return app.exec();
}
