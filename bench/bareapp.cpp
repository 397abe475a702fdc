// The yardstick for the command's start: a QtCore program that makes its application object and ends.
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
