// The main window on a screen at twice the usual pixel density: the layout
// stays as it is in logical pixels (15 twips to a pixel), every control
// covers twice as many device pixels in each direction, and what is drawn
// stays sharp: text is drawn at the screen's own resolution, and the
// photograph from its picture at twice the pixels. Moved to a screen at
// 100 %, 125 % or 150 %, the window draws the photograph for that density.
#include "form1.h"
#include "look/rawpicture.h"
#include "player.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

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

// The largest difference of one colour channel between the two pictures,
// compared over an area of the first placed at offset in the second, and
// where it is.
struct Difference {
    int worst = 0;
    QPoint at;
};
Difference difference(const QImage &want, const QRect &area, const QImage &got, QPoint offset)
{
    Difference d;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = want.pixel(x, y), b = got.pixel(x + offset.x(), y + offset.y());
            const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
            if (off > d.worst) {
                d.worst = off;
                d.at = QPoint(x, y);
            }
        }
    }
    return d;
}

// The stored photograph, decoded here as the reference. Qt for Windows reads
// no JPEG: there the reference is the picture decoded on the build machine
// by its own Qt, which the program carries.
QImage storedPhotograph(const QString &name)
{
#ifdef Q_OS_WIN
    QImage picture = readPicture(":/fabro/" + name + ".pixels");
    picture.setDevicePixelRatio(1);
    return picture;
#else
    return QImage(":/stored/" + name + ".jpg");
#endif
}

} // namespace

class tst_HiDpi : public QObject {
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
        if (shot.devicePixelRatio() != w->devicePixelRatio())
            qWarning("grabbed at device pixel ratio %g", shot.devicePixelRatio());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect inWindow(QWidget *control) { return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()); }

    // Where the client area starts in the window's device pixels.
    QPoint clientOffset(FormWindow *w)
    {
        const QPointF client = QPointF(w->clientArea()->mapTo(w, QPoint(0, 0))) * w->devicePixelRatio();
        return QPoint(qRound(client.x()), qRound(client.y()));
    }

    // The device pixels wholly inside a rectangle of logical pixels.
    static QRect deviceArea(const QRect &logical, qreal scale)
    {
        return QRect(QPoint(qCeil(logical.left() * scale), qCeil(logical.top() * scale)),
                     QPoint(qFloor((logical.right() + 1) * scale) - 1, qFloor((logical.bottom() + 1) * scale) - 1));
    }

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
        const QStringList editor{Form1Names::CMDFIRMA, "1. EDYTOR PRODUKTÓW"};
        QTest::newRow("date") << QStringList() << Form1Names::LBLDATA << twips(4560, 120, 2535, 375) << pink;
        QTest::newRow("cash") << QStringList() << Form1Names::LBLKASA2 << twips(2640, 5760, 4935, 375) << cyan;
        QTest::newRow("editor: PRODUKT") << editor << Form1Names::LBLPROC << twips(480, 720, 1695, 255) << blue;
        QTest::newRow("editor: STYL") << editor << Form1Names::LBLSTYLC << twips(5400, 720, 1695, 255) << blue;
        QTest::newRow("editor: JEANS") << editor << Form1Names::LBLJEANSC << twips(5400, 2040, 1695, 255) << blue;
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
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), steps.at(1)));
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
        QWidget *name = widget(m_program->startupForm(), Form1Names::LBLNAZWAFIRMY);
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

    // The photograph as the player sees it on each screen, compared with the
    // stored pictures decoded here: at 100 % the picture as it is, pixel for
    // pixel; at 200 % the one at twice the pixels, so that its thin lines are
    // as sharp as drawn, not the small picture's pixels doubled; at 125 % and
    // 150 % the one at twice the pixels shrunk smoothly to the screen's own
    // pixels. The window opens on the screen at 200 % and is moved to the
    // others, as a player with two monitors does.
    void photographAtTheScreensDensity_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("100 %") << 1.0 << 0;
        QTest::newRow("125 %") << 1.25 << 2;
        QTest::newRow("150 %") << 1.5 << 2;
        QTest::newRow("200 %") << 2.0 << 2;
    }
    void photographAtTheScreensDensity()
    {
        QFETCH(qreal, scale);
        QFETCH(int, tolerance);
        const QImage small = storedPhotograph("photograph").convertToFormat(QImage::Format_RGB32);
        const QImage large = storedPhotograph("photograph@2x").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(small.size(), QSize(790, 547));
        QCOMPARE(large.size(), QSize(1580, 1094));
        const QImage want = scale == 1   ? small
                            : scale == 2 ? large
                                         : large.scaled(qCeil(790 * scale), qCeil(547 * scale),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        FormWindow *w = startMainWindow();
        QVERIFY(w);
        QScreen *screen = nullptr;
        for (QScreen *s : QGuiApplication::screens()) {
            if (s->devicePixelRatio() == scale)
                screen = s;
        }
        QVERIFY(screen);
        if (w->screen() != screen) {
            w->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
            QTRY_COMPARE(w->screen(), screen);
        }
        QCOMPARE(w->devicePixelRatio(), scale);

        // Between the firm's name at the top and the buttons below, only the
        // photograph shows at start; enlarged, the window shows the rest of
        // it, up to its right and bottom edges, and its own colour beyond.
        const QColor window = w->palette().color(QPalette::Window);
        auto compare = [&](const QImage &image, const QRect &logical) {
            const Difference d = difference(want, deviceArea(logical, scale), image, clientOffset(w));
            return d.worst <= tolerance
                       ? QString()
                       : QString("picture pixel %1,%2 off by %3").arg(d.at.x()).arg(d.at.y()).arg(d.worst);
        };
        const QString atStart = compare(deviceImage(w), QRect(0, 60, 512, 260));
        QVERIFY2(atStart.isEmpty(), qPrintable(atStart));
        w->resize(900, 700 + w->menuBar()->height());
        QTRY_COMPARE(w->clientArea()->size(), QSize(900, 700));
        const QImage enlarged = deviceImage(w);
        for (const QRect &logical : {QRect(520, 0, 270, 547), QRect(0, 420, 790, 127)}) {
            const QString enlargedWrong = compare(enlarged, logical);
            QVERIFY2(enlargedWrong.isEmpty(), qPrintable(enlargedWrong));
        }
        const QPoint client = clientOffset(w);
        for (const QPoint beyond : {QPoint(791, 100), QPoint(891, 695), QPoint(100, 548), QPoint(700, 600)}) {
            const QPoint at = client + QPoint(qCeil(beyond.x() * scale), qCeil(beyond.y() * scale));
            QCOMPARE(enlarged.pixelColor(at).name(), window.name());
        }
    }

private:
    std::unique_ptr<Program> m_program;
};

int main(int argc, char **argv)
{
    // Four screens side by side, the first at 200 %, where windows open, then
    // at 100 %, 125 % and 150 %: each as the system reports a monitor's
    // scaling, by its logical DPI, 96 being 100 %. The platform reads them
    // from a file given without a drive letter, whose colon would end the
    // option, so it is named from the folder it is in.
    QTemporaryDir folder;
    const QString home = QDir::currentPath();
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 1;
    QFile screens(QStringLiteral("screens.json"));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    QJsonArray list;
    int x = 0, number = 0;
    for (const int percent : {200, 100, 125, 150}) {
        const int width = 1920 * percent / 100, height = 1080 * percent / 100;
        list.append(QJsonObject{{"name", QString("screen %1 at %2 %").arg(++number).arg(percent)},
                                {"x", x},
                                {"y", 0},
                                {"width", width},
                                {"height", height},
                                {"logicalDpi", 96 * percent / 100},
                                {"logicalBaseDpi", 96}});
        x += width;
    }
    screens.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication app(argc, argv);
    QDir::setCurrent(home);
    tst_HiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
