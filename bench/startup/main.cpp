// The plain Qt window the start-up benchmark compares the programs with.
#include "plainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PlainWindow window;
    window.show();
    return app.exec();
}
