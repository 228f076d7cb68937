// The floor of the start-up benchmark: the least a Qt Widgets program can
// show, seven widgets in all (a window titled "FABRO" of the main window's
// size, one label and five buttons in the places of the main window's name
// and category buttons), in Qt's default font and colours, with no menu
// bar, no picture and no font of its own. What a program takes beyond this
// window is its own work.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("FABRO"));
    auto *name = new QLabel(QStringLiteral("DODIV IVOV"), &window);
    name->setGeometry(8, 0, 241, 45);
    const struct {
        const char *text;
        QRect place;
    } buttons[] = {
        {"SKLEP", {8, 336, 89, 41}},  {"SZKOŁA", {104, 336, 97, 41}}, {"REKLAMA", {208, 336, 89, 41}},
        {"BANK", {304, 336, 89, 41}}, {"FIRMA", {400, 336, 105, 41}},
    };
    for (const auto &b : buttons)
        (new QPushButton(QString::fromUtf8(b.text), &window))->setGeometry(b.place);
    window.resize(512, 416);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    return app.exec();
}
