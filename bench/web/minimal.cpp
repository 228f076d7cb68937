// The least Qt Widgets program: one window with a label, built for the
// browser as the game is, for the browser benchmark to compare with.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zażółć gęślą jaźń"));
    label.setWindowTitle(QStringLiteral("minimal"));
    label.resize(480, 360);
    label.show();
    return app.exec();
}
