// The main window on a screen at twice the usual pixel density: the layout
// stays as it is in logical pixels (15 twips to a pixel), every control
// covers twice as many device pixels in each direction, and what is drawn
// stays sharp: text is drawn at the screen's own resolution, and the
// photograph is only pixel-doubled, not smoothed.
#include "player.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace fabro;
using namespace fabro::test;

namespace {

constexpr int Ratio = 2;

QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Bounding box of the pixels of exactly that colour inside an area.
QRect colourBox(const QImage &image, const QRect &area, QColor colour)
{
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private:
    FormWindow *startMainWindow()
    {
        m_program = std::make_unique<Program>();
        buildPROJECTFABRO2(*m_program);
        m_program->start();
        FormWindow *w = m_program->startupForm().window();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    // The window as the screen shows it, in device pixels.
    QImage deviceImage(FormWindow *w)
    {
        const QPixmap shot = w->grab();
        if (shot.devicePixelRatio() != Ratio)
            qWarning("grabbed at device pixel ratio %g", shot.devicePixelRatio());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect inWindow(QWidget *control) { return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()); }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), qreal(Ratio)); }
    void cleanup() { m_program.reset(); }

    void windowIsTwiceAsManyDevicePixels()
    {
        FormWindow *w = startMainWindow();
        QVERIFY(w);
        QCOMPARE(w->devicePixelRatio(), qreal(Ratio));
        QCOMPARE(w->clientArea()->size(), QSize(512, 416));
        const QPixmap shot = w->grab();
        QCOMPARE(shot.devicePixelRatio(), qreal(Ratio));
        QCOMPARE(shot.size(), w->size() * Ratio);
    }

    // Labels with a colour of their own: the colour fills exactly the
    // control's logical rectangle doubled.
    void controlsLandAtTwiceTheirPlace_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("colour");
        const QColor pink(255, 192, 255), cyan(192, 255, 255), blue(192, 192, 255);
        const QStringList editor{"CMDFIRMA", "1. EDYTOR PRODUKTÓW"};
        QTest::newRow("date") << QStringList() << "LBLDATA" << twips(4560, 120, 2535, 375) << pink;
        QTest::newRow("cash") << QStringList() << "LBLKASA2" << twips(2640, 5760, 4935, 375) << cyan;
        QTest::newRow("editor: PRODUKT") << editor << "LBLPROC" << twips(480, 720, 1695, 255) << blue;
        QTest::newRow("editor: STYL") << editor << "LBLSTYLC" << twips(5400, 720, 1695, 255) << blue;
        QTest::newRow("editor: JEANS") << editor << "LBLJEANSC" << twips(5400, 2040, 1695, 255) << blue;
    }
    void controlsLandAtTwiceTheirPlace()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QColor, colour);
        FormWindow *w = startMainWindow();
        QVERIFY(w);
        Form &main = m_program->startupForm();
        if (!steps.isEmpty()) {
            QVERIFY(click(widget(main, steps.at(0))));
            QVERIFY(pick(widget<ListBox>(main, "LISTMENUFIRMA"), steps.at(1)));
        }
        QWidget *c = widget(main, control);
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->geometry(), place);

        const QRect logical = inWindow(c);
        const QRect device(logical.topLeft() * Ratio, logical.size() * Ratio);
        const QImage image = deviceImage(w);
        // Search a margin around it, so that a shifted or smaller box shows.
        QCOMPARE(colourBox(image, device.adjusted(-8, -8, 8, 8), colour), device);
    }

    // A caption drawn at the screen's resolution has edges finer than a
    // logical pixel: a picture drawn at the usual density and doubled would
    // be made of 2×2 blocks of one colour only.
    void textIsDrawnAtDeviceResolution()
    {
        FormWindow *w = startMainWindow();
        QVERIFY(w);
        QWidget *name = widget(m_program->startupForm(), "LBLNAZWAFIRMY");
        const QRect logical = inWindow(name);
        const QImage image = deviceImage(w);
        int finerThanAPixel = 0;
        for (int y = logical.top() * Ratio; y < (logical.bottom() + 1) * Ratio; y += Ratio) {
            for (int x = logical.left() * Ratio; x < (logical.right() + 1) * Ratio; x += Ratio) {
                const QRgb p = image.pixel(x, y);
                if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                    ++finerThanAPixel;
            }
        }
        QVERIFY2(finerThanAPixel > 20, qPrintable(QString("%1 blocks with finer detail").arg(finerThanAPixel)));
    }

    // The photograph has one resolution; each of its pixels becomes a block of
    // 2×2 device pixels of its own colour, with no blur between them.
    void photographIsPixelDoubled()
    {
        FormWindow *w = startMainWindow();
        QVERIFY(w);
        const QImage photo = w->clientArea()->picture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!photo.isNull());
        const QImage image = deviceImage(w);
        const QPoint client = w->clientArea()->mapTo(w, QPoint(0, 0));
        // Between the firm's name at the top and the buttons below, only the
        // photograph shows at start.
        const QRect area(0, 60, 512, 260);
        int worst = 0;
        QPoint worstAt;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor want = photo.pixelColor(x, y);
                for (int dy = 0; dy < Ratio; ++dy) {
                    for (int dx = 0; dx < Ratio; ++dx) {
                        const QColor got = image.pixelColor((client.x() + x) * Ratio + dx, (client.y() + y) * Ratio + dy);
                        const int d = std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                                                std::abs(got.blue() - want.blue())});
                        if (d > worst) {
                            worst = d;
                            worstAt = QPoint(x, y);
                        }
                    }
                }
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString("picture pixel %1,%2 off by %3").arg(worstAt.x()).arg(worstAt.y()).arg(worst)));
    }

private:
    std::unique_ptr<Program> m_program;
};

int main(int argc, char **argv)
{
    // Set before the application starts, as a desktop at 200 % does.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
