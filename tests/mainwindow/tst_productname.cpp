// The product name is made of the first three characters of each of the
// editor's five choices, as a reader counts characters.
#include "productname.h"

#include <QTest>

using fabro::composeProductName;
using fabro::firstCharacters;

// Qt Test runs each plain slot once per row of the table filled by the slot of the same name
// ending in _data. One pair checks whole names built from five choices, the other checks the
// counting of characters on a single text.
class tst_ProductName : public QObject {
    Q_OBJECT
private slots:
    void composesName_data();
    void composesName();
    void firstCharacters_data();
    void firstCharacters();
};

void tst_ProductName::composesName_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("name");

    // The worked examples: product, colour, style, accessories, jeans.
    QTest::newRow("heading words") << QStringList{"PRODUKT", "KOLOR", "STYL", "DODATKI", "JEANS"}
                                   << "PROKOLSTYDODJEA";
    QTest::newRow("shirt") << QStringList{"KOSZULE", "CZARNY", "PROSTY", "LUKSUSOWE", "DOBRY"}
                           << "KOSCZAPROLUKDOB";
    QTest::newRow("Polish letters") << QStringList{"SPODNIE", "ŻÓŁTY", "KLASYCZNY", "TANIE", "PRESTIŻ"}
                                    << "SPOŻÓŁKLATANPRE";
    QTest::newRow("ogonek") << QStringList{"SPODNIE", "BRĄZOWY", "NOWOCZESNY", "STANDARTOWE", "STANDART"}
                            << "SPOBRĄNOWSTASTA";
    // An empty choice adds nothing and leaves no gap, so four full choices give 12 characters.
    QTest::newRow("empty product") << QStringList{"", "KOLOR", "STYL", "DODATKI", "JEANS"} << "KOLSTYDODJEA";

    // Short and empty texts are taken whole; nothing is trimmed or changed.
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << "";
    QTest::newRow("short texts") << QStringList{"A", "BC", "", "D", "EF"} << "ABCDEF";
    QTest::newRow("three exactly") << QStringList{"ABC", "DEF", "GHI", "JKL", "MNO"} << "ABCDEFGHIJKLMNO";
    // Case and spaces count as typed: "ab" stays whole and " x y" gives " x " with both of its
    // spaces.
    QTest::newRow("typed as typed") << QStringList{"SPODNIE", "KOLOR", "ab", " x y", "JEANS"} << "SPOKOLab x JEA";
    QTest::newRow("spaces only") << QStringList{"     ", "", "", "", ""} << "   ";

    // A letter typed as a base letter and a combining mark is one character.
    QTest::newRow("combining marks")
        << QStringList{"SPODNIE", "Z\u0307O\u0301L\u0307TY", "STYL", "DODATKI", "JEANS"}
        << "SPOZ\u0307O\u0301L\u0307STYDODJEA";
    // The A with both its marks is the first character, so B and C still fit and only D is
    // dropped.
    QTest::newRow("two marks on one letter")
        << QStringList{"A\u0328\u0301BCD", "", "", "", ""} << "A\u0328\u0301BC";
    // Emoji, also those joined from several code points, are never cut.
    QTest::newRow("emoji") << QStringList{"😀😀😀😀", "KOLOR", "", "", ""} << "😀😀😀KOL";
    // Three emoji held together by two U+200D joiners count as one character, which leaves room
    // for A and B.
    QTest::newRow("family") << QStringList{"👨\u200D👩\u200D👧AB", "", "", "", ""}
                            << "👨\u200D👩\u200D👧AB";
    // A flag is a pair of code points, so three flags take six of them; the fourth flag is dropped
    // whole.
    QTest::newRow("flags") << QStringList{"🇵🇱🇵🇱🇵🇱🇵🇱", "X", "", "", ""} << "🇵🇱🇵🇱🇵🇱X";
    QTest::newRow("skin tone") << QStringList{"👍🏽AB", "", "", "", ""} << "👍🏽AB";
}

void tst_ProductName::composesName()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, name);
    QCOMPARE(composeProductName(choices), name);
}

void tst_ProductName::firstCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("first");

    QTest::newRow("zero") << "ABC" << 0 << "";
    QTest::newRow("empty") << "" << 3 << "";
    QTest::newRow("fewer than asked") << "Ż" << 3 << "Ż";
    QTest::newRow("precomposed") << "RÓŻOWY" << 3 << "RÓŻ";
    QTest::newRow("decomposed") << "R\u004F\u0301Z\u0307OWY" << 3 << "R\u004F\u0301Z\u0307";
    // A mark with no letter before it counts as a character of its own.
    QTest::newRow("mark alone at start") << "\u0301AB" << 1 << "\u0301";
    QTest::newRow("ZWJ sequence") << "🏳\uFE0F\u200D🌈🏳\uFE0F\u200D🌈X" << 2 << "🏳\uFE0F\u200D🌈🏳\uFE0F\u200D🌈";
    // CR and LF together are one character, so asking for two returns three code units.
    QTest::newRow("line break pair") << "\r\nAB" << 2 << "\r\nA";
}

void tst_ProductName::firstCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, first);
    // The namespace is spelled out because inside the class the plain name finds the slot
    // firstCharacters(), which takes no arguments.
    QCOMPARE(fabro::firstCharacters(text, n), first);
}

// No application object is created; the tested functions work on strings alone.
QTEST_APPLESS_MAIN(tst_ProductName)
#include "tst_productname.moc"
