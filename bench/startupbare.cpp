// The bare window of the start-up benchmark: an empty Qt window of Huemill's size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(525, 450);
    window.show();
    return app.exec();
}
