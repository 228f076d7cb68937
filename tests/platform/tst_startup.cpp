// What the runtime settles at start: the face every stored font falls back
// to, a picture kept as raw pixels, and the platform theme on each desktop.
#include "kernel/processstart.h"
#include "look/rawpicture.h"
#include "look/systemlook.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

using namespace fabro;

// Checks decisions made at start as functions of their input: a list of families gives a face, a
// desktop and a chosen theme give a platform theme, and environment variables give a desktop name.
// Data rows supply that input, so the machine's own desktop does not affect those results. The
// picture tests send images through toRawPicture and back through fromRawPicture, then damage the
// header or the rows and expect a null image. The drawing test compares real text output and so
// uses the fonts that are installed.
class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void faceFromTheInstalledFamilies_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        // The stored face wins although it comes last in the list: the order of preference is the
        // function's own, not the order of installation.
        QTest::newRow("stored face") << QStringList{"DejaVu Sans", "Liberation Sans", "MS Sans Serif"}
                                     << "MS Sans Serif";
        QTest::newRow("same metrics") << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
        // Case is ignored in matching, and the result has the known spelling rather than the
        // installed one.
        QTest::newRow("other case") << QStringList{"liberation sans"} << "Liberation Sans";
        // The foundry in brackets counts neither in the match nor in the result.
        QTest::newRow("with foundry") << QStringList{"Arimo [Google]", "Noto Sans"} << "Arimo";
        QTest::newRow("last choice") << QStringList{"Noto Sans", "Noto Serif"} << "Noto Sans";
        // An empty face says that none of the wanted families is installed.
        QTest::newRow("none of them") << QStringList{"Nimbus Sans", "Cantarell"} << "";
        QTest::newRow("no fonts") << QStringList{} << "";
        // A family whose name only starts like one of them is another family.
        QTest::newRow("longer name") << QStringList{"DejaVu Sans Mono", "Noto Sans Mono"} << "";
    }
    void faceFromTheInstalledFamilies()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, face);
        QCOMPARE(defaultFamily(installed), face);
    }

    // The face named alone draws exactly what the whole list of faces drew.
    void faceDrawsAsTheListOfFaces()
    {
        // Qt takes the first of these that is installed, so the order has to agree with the
        // preference tested above.
        const QStringList list = {"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"};
        for (const auto &[points, bold, italic] :
             {std::tuple{8.25, false, false}, {17.25, true, true}, {13.5, true, false}, {12.0, false, false}}) {
            QFont listed;
            listed.setFamilies(list);
            listed.setStyleHint(QFont::SansSerif);
            listed.setPointSizeF(points);
            listed.setBold(bold);
            listed.setItalic(italic);
            const QFont alone = controlFont({points, bold, italic});
            // QFontInfo tells which font was really matched, not which was asked for, so the two
            // can be compared although they were requested differently.
            QCOMPARE(QFontInfo(alone).family(), QFontInfo(listed).family());
            QCOMPARE(QFontInfo(alone).styleName(), QFontInfo(listed).styleName());
            auto drawn = [](const QFont &f) {
                QImage image(400, 40, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(f);
                // Polish letters, digits and hyphens are mixed so that a letter borrowed from
                // another face would show up as well.
                p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8("DODIV IVOV ŻÓŁTY SZKOŁA 1-02-2006"));
                return image;
            };
            QVERIFY(drawn(alone) == drawn(listed));
        }
    }

    void rawPictureHoldsEveryPixel()
    {
        // These formats take four, one and three bytes a pixel.
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                            QImage::Format_Grayscale8, QImage::Format_RGB888}) {
            // An odd width makes rows that need padding: QImage aligns rows to four bytes, so 37
            // grey bytes take 40 and 111 RGB888 bytes take 112.
            QImage image(37, 11, format);
            for (int y = 0; y < image.height(); ++y) {
                // Neighbouring pixels differ, so shifted rows or swapped channels are noticed. The
                // last pixel, x 36 and y 10, gets 252, 230 and 360 % 256 = 104.
                for (int x = 0; x < image.width(); ++x)
                    image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 23) % 256, (x * y) % 256));
            }
            const QByteArray raw = toRawPicture(image);
            const QImage back = fromRawPicture(reinterpret_cast<const uchar *>(raw.constData()), raw.size());
            QCOMPARE(back.format(), format);
            QCOMPARE(back.size(), image.size());
            QVERIFY(back == image);
        }
    }

    void rawPictureSharesItsBytes()
    {
        QImage image(16, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Must outlive the image made from it, which uses these bytes in place.
        const QByteArray raw = toRawPicture(image);
        const auto *data = reinterpret_cast<const uchar *>(raw.constData());
        const QImage back = fromRawPicture(data, raw.size());
        // The rows begin after a header of 24 bytes. Equal addresses prove that nothing was
        // copied.
        QCOMPARE(back.constBits(), data + 24);
        // Bytes that do not start on a 32-bit word are copied.
        QByteArray shifted = " " + raw;
        // The added space puts the picture one byte off the word boundary, so its rows cannot be
        // used where they lie.
        const auto *odd = reinterpret_cast<const uchar *>(shifted.constData()) + 1;
        const QImage copied = fromRawPicture(odd, raw.size());
        QVERIFY(copied == image);
        QVERIFY(copied.constBits() != odd + 24);
    }

    void notARawPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QByteArray raw = toRawPicture(image);
        QTest::newRow("empty") << QByteArray();
        // Twenty bytes end before the format field, which starts at offset 20.
        QTest::newRow("header only, cut") << raw.left(20);
        // The header is whole and only the last byte of the last row is gone.
        QTest::newRow("rows cut short") << raw.left(raw.size() - 1);
        // The rest of the header and the rows stay valid, so the magic alone must cause the
        // refusal.
        QTest::newRow("other magic") << QByteArray("RAWPICT2") + raw.mid(8);
        QTest::newRow("a JPEG") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
                                              "\x00\x00\x00\x00\x00\x00\x00\x00");
        QByteArray zeroWidth = raw;
        // The width is the four bytes at offset 8.
        zeroWidth.replace(8, 4, QByteArray(4, '\0'));
        QTest::newRow("no width") << zeroWidth;
        QByteArray narrowRows = raw;
        // Eight pixels of 32 bits need 32 bytes a row. With 8 claimed, the data is long enough in
        // total, so the row length has to be checked against the width.
        const quint32 bytesPerLine = 8;
        narrowRows.replace(16, 4, QByteArray(reinterpret_cast<const char *>(&bytesPerLine), 4));
        QTest::newRow("rows narrower than the width") << narrowRows;
        QByteArray badFormat = raw;
        // One past the last format QImage knows.
        const quint32 format = QImage::NImageFormats;
        badFormat.replace(20, 4, QByteArray(reinterpret_cast<const char *>(&format), 4));
        QTest::newRow("no such format") << badFormat;
    }
    void notARawPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(fromRawPicture(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).isNull());
    }

    void platformTheme_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("theme");
        QTest::newRow("GNOME") << "GNOME" << "" << "gnome";
        // The desktop may be a list parted by colons, and GNOME is found though it is not the
        // first entry.
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << "" << "gnome";
        QTest::newRow("Cinnamon") << "X-Cinnamon" << "" << "gnome";
        QTest::newRow("MATE") << "MATE" << "" << "gnome";
        QTest::newRow("Xfce") << "XFCE" << "" << "gnome";
        QTest::newRow("Unity") << "Unity:Unity7:ubuntu" << "" << "gnome";
        QTest::newRow("LXDE") << "LXDE" << "" << "gnome";
        QTest::newRow("KDE") << "KDE" << "" << "";
        QTest::newRow("other desktop") << "LXQt" << "" << "";
        QTest::newRow("no desktop") << "" << "" << "";
        // A theme already chosen gives an empty answer even on a desktop that would otherwise get
        // one.
        QTest::newRow("theme set") << "GNOME" << "gtk3" << "";
    }
    void platformTheme()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, chosen);
        QFETCH(QString, theme);
        QCOMPARE(platformThemeFor(desktop, chosen), theme);
    }

    void desktop_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("desktop");
        // XDG_CURRENT_DESKTOP goes before DESKTOP_SESSION, and its whole list comes back in
        // capitals.
        QTest::newRow("current desktop") << QStringList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME", "DESKTOP_SESSION=kde"}
                                         << "UBUNTU:GNOME";
        QTest::newRow("KDE session") << QStringList{"KDE_FULL_SESSION=true", "DESKTOP_SESSION=gnome"} << "KDE";
        // The presence of this variable is enough; its value does not name a desktop.
        QTest::newRow("old GNOME session") << QStringList{"GNOME_DESKTOP_SESSION_ID=this-is-deprecated"} << "GNOME";
        QTest::newRow("GNOME session") << QStringList{"DESKTOP_SESSION=gnome"} << "GNOME";
        QTest::newRow("Xfce session") << QStringList{"DESKTOP_SESSION=xfce"} << "XFCE";
        // An unknown session gives an empty name, not its own name in capitals.
        QTest::newRow("other session") << QStringList{"DESKTOP_SESSION=openbox"} << "";
        QTest::newRow("nothing said") << QStringList{"HOME=/home/uczen"} << "";
    }
    void desktop()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, desktop);
        QProcessEnvironment e;
        // Splits at the first equals sign only, so a value that contains another one stays whole.
        for (const QString &variable : environment)
            e.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QCOMPARE(desktopName(e), desktop);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
