// The product editor: five choices in combo boxes and the name made of them,
// recomposed at each choice of an entry and at each opening, never while the
// player types.
#include "form1.h"
#include "gamerun.h"
#include "player.h"
#include "playerinput.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

// Exactly the text of the entry in LISTMENUFIRMA, by which the tests find it.
const QString Editor = QStringLiteral("1. EDYTOR PRODUKTÓW");

// Lets one test body run with the mouse and with the keyboard. The result has to be checked: after
// a choice that failed, the name would keep its old value and the next comparison would point to
// the wrong cause.
[[nodiscard]] bool choose(QComboBox *combo, const QString &entry, bool keyboard)
{
    return keyboard ? test::chooseWithKeyboard(combo, entry) : test::choose(combo, entry);
}

} // namespace

// The expected names follow one rule: the first three characters of each box, in the order
// product, colour, style, DODATKI, jeans, joined without separators. A box that holds fewer gives
// what it has, and an empty one gives nothing. The text in the box counts, be it heading, entry or
// typed text. Each test and each data row gets a game of its own from init(), so every test opens
// the editor itself.
class tst_ProductEditor : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<GameRun>(); }
    void cleanup() { game.reset(); }

    void firstOpening_data();
    void firstOpening();
    void choicesInTurn_data();
    void choicesInTurn();
    void arrowKeysOnClosedBox();
    void polishLetters_data();
    void polishLetters();
    void typedTextWaitsForNextChoice_data();
    void typedTextWaitsForNextChoice();
    void chosenAgainAfterTyping_data();
    void chosenAgainAfterTyping();
    void clearedProductBox();
    void leavingKeepsChoices_data();
    void leavingKeepsChoices();
    void passiveControls_data();
    void passiveControls();
    void combinedCharactersTyped_data();
    void combinedCharactersTyped();
    void newGameKeepsChoices();

private:
    MainWindowView &m() { return game->main(); }
    // The composed name as the player sees it in the label. Tests with a data column called name
    // have a local variable of that name, and reach this method as this->name().
    QString name() { return m().label(Form1Names::LBLNAZWA)->text(); }
    // Owns the game from init() to cleanup(); null while the *_data() slots run.
    std::unique_ptr<GameRun> game;
};

void tst_ProductEditor::firstOpening_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void tst_ProductEditor::firstOpening()
{
    QFETCH(bool, keyboard);
    // Until the editor is first opened nothing has been composed and the label is empty.
    QCOMPARE(name(), QString());
    QVERIFY(test::click(m().button(Form1Names::CMDFIRMA)));
    QListWidget *menu = m().list(Form1Names::LISTMENUFIRMA);
    QVERIFY(keyboard ? test::jumpWithKeyboard(menu, Editor) : test::pick(menu, Editor));

    QCOMPARE(m().shownGroups(), QStringList{"editor"});
    // An empty text means that no fault was found.
    QCOMPARE(m().workingAreaFault(), QString());
    // Passing the control's name as the message tells which one of the group was not shown.
    for (const QString &c : MainWindowView::editorControls())
        QVERIFY2(m().window()->findChild<QWidget *>(c)->isVisible(), qPrintable(c));
    const QStringList headings = {"PRODUKT", "KOLOR", "STYL", "DODATKI", "JEANS"};
    // Relies on editorBoxes() giving the boxes in the order of the headings above. Each box shows
    // its heading as plain text with no entry chosen, hence index -1.
    for (int i = 0; i < 5; ++i) {
        QComboBox *box = m().combo(MainWindowView::editorBoxes()[i]);
        QCOMPARE(box->currentText(), headings[i]);
        QCOMPARE(box->currentIndex(), -1);
    }
    QCOMPARE(m().label(Form1Names::LBLPROC)->text(), "PRODUKT");
    QCOMPARE(m().label(Form1Names::LBLKOLORC)->text(), "KOLOR");
    QCOMPARE(m().label(Form1Names::LBLSTYLC)->text(), "STYL");
    QCOMPARE(m().label(Form1Names::LBLKOSZTS)->text(), "KOSZT SUROWCÓW");
    QCOMPARE(m().label(Form1Names::LBLDODATKIC)->text(), "DODATKI");
    QCOMPARE(m().label(Form1Names::LBLJEANSC)->text(), "JEANS");
    QCOMPARE(m().label(Form1Names::LBLNAZWAC)->text(), "NAZWA");
    QCOMPARE(m().button(Form1Names::CMDDODAJ)->text(), "DODAJ DO OFERTY");
    // Opening alone composes a name, and the headings count like any other text: PRO + KOL + STY +
    // DOD + JEA.
    QCOMPARE(name(), "PROKOLSTYDODJEA");
}

void tst_ProductEditor::choicesInTurn_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse in the drop-down") << false;
    QTest::newRow("keyboard in the drop-down") << true;
}

void tst_ProductEditor::choicesInTurn()
{
    QFETCH(bool, keyboard);
    QVERIFY(game->openCompanyItem(Editor));
    // Box, entry and the name expected after the choice. The steps build on one another: KOSZULE
    // turns PRO into KOS, then CZARNY turns KOL into CZA, and the parts already chosen stay.
    // Changing the order means working out the names again.
    const QList<QStringList> steps = {
        {Form1Names::COMPRODUKT, "KOSZULE", "KOSKOLSTYDODJEA"}, {Form1Names::COMKOLOR, "CZARNY", "KOSCZASTYDODJEA"},
        {Form1Names::COMSTYL, "PROSTY", "KOSCZAPRODODJEA"},     {Form1Names::COMDODATKI, "LUKSUSOWE", "KOSCZAPROLUKJEA"},
        {Form1Names::COMJEANS, "DOBRY", "KOSCZAPROLUKDOB"},
    };
    for (const QStringList &step : steps) {
        QComboBox *box = m().combo(step[0]);
        QVERIFY(choose(box, step[1], keyboard));
        // The drop-down must have closed by itself, or it would still lie over the editor at the
        // next step.
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), step[1]);
        QCOMPARE(name(), step[2]);
        QCOMPARE(m().shownGroups(), QStringList{"editor"});
    }
    // Choosing the entry a box already holds recomposes the same name.
    QVERIFY(choose(m().combo(Form1Names::COMSTYL), "PROSTY", keyboard));
    QCOMPARE(name(), "KOSCZAPROLUKDOB");
    QVERIFY(choose(m().combo(Form1Names::COMPRODUKT), "SPODNIE", keyboard));
    // Only the first part changes, from KOS to SPO; the other four keep their choices.
    QCOMPARE(name(), "SPOCZAPROLUKDOB");
    // The entry lists stay as they were.
    QCOMPARE(m().combo(Form1Names::COMPRODUKT)->count(), 2);
    // The boxes are editable, and an editable QComboBox can take in new entries. The counts show
    // that choosing added none and removed none.
    QCOMPARE(m().combo(Form1Names::COMKOLOR)->count(), 8);
    QCOMPARE(m().combo(Form1Names::COMSTYL)->count(), 4);
    QCOMPARE(m().combo(Form1Names::COMDODATKI)->count(), 4);
    QCOMPARE(m().combo(Form1Names::COMJEANS)->count(), 4);
}

void tst_ProductEditor::arrowKeysOnClosedBox()
{
    QVERIFY(game->openCompanyItem(Editor));
    QComboBox *box = m().combo(Form1Names::COMKOLOR);
    // The keys must reach the closed box itself, so it first gets the focus, and no drop-down is
    // opened.
    QVERIFY(test::tabTo(box));
    // Each arrow press chooses the next entry, and the name follows.
    test::key(box, Qt::Key_Down);
    // The box starts at index -1, so the first Down chooses entry 0, NIEBIESKI, and the second
    // entry 1, CZARNY. Up then goes back to entry 0.
    QCOMPARE(box->currentText(), "NIEBIESKI");
    QCOMPARE(name(), "PRONIESTYDODJEA");
    test::key(box, Qt::Key_Down);
    QCOMPARE(name(), "PROCZASTYDODJEA");
    test::key(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), "NIEBIESKI");
    QCOMPARE(name(), "PRONIESTYDODJEA");
}

void tst_ProductEditor::polishLetters_data()
{
    // Accented letters count as one character each, although they take more than one byte in
    // UTF-8: the first three of ŻÓŁTY are ŻÓŁ.
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("ŻÓŁTY") << "ŻÓŁTY" << "PROŻÓŁSTYDODJEA";
    QTest::newRow("RÓŻOWY") << "RÓŻOWY" << "PRORÓŻSTYDODJEA";
    QTest::newRow("BIAŁY") << "BIAŁY" << "PROBIASTYDODJEA";
    QTest::newRow("BRĄZOWY") << "BRĄZOWY" << "PROBRĄSTYDODJEA";
}

void tst_ProductEditor::polishLetters()
{
    QFETCH(QString, colour);
    QFETCH(QString, name);
    QVERIFY(game->openCompanyItem(Editor));
    QVERIFY(test::choose(m().combo(Form1Names::COMKOLOR), colour));
    QCOMPARE(this->name(), name);
    // Five parts of three letters. size() counts UTF-16 units, so a letter split into a base and a
    // combining mark would make the name longer even if it looked the same.
    QCOMPARE(this->name().size(), 15);
}

void tst_ProductEditor::typedTextWaitsForNextChoice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("nextBox");
    QTest::addColumn<QString>("nextEntry");
    QTest::addColumn<QString>("name");
    // Two typed letters enter the name as they are, with no padding: PRO + KOL + ab + DOD + TAN.
    QTest::newRow("ab, then jeans") << "ab" << Form1Names::COMJEANS << "TANI" << "PROKOLabDODTAN";
    QTest::newRow("ab, then product") << "ab" << Form1Names::COMPRODUKT << "KOSZULE" << "KOSKOLabDODJEA";
    // Text that matches an entry but for its case stays as typed.
    QTest::newRow("prosty") << "prosty" << Form1Names::COMKOLOR << "CZARNY" << "PROCZAproDODJEA";
    // Text equal to an entry is still only typed: no choice was made.
    QTest::newRow("PROSTY") << "PROSTY" << Form1Names::COMDODATKI << "TANIE" << "PROKOLPROTANJEA";
    // The leading space is kept and counts as a character, so " a b" gives " a ".
    QTest::newRow("a space first") << " a b" << Form1Names::COMJEANS << "DOBRY" << "PROKOL a DODDOB";
}

void tst_ProductEditor::typedTextWaitsForNextChoice()
{
    QFETCH(QString, typed);
    QFETCH(QString, nextBox);
    QFETCH(QString, nextEntry);
    QFETCH(QString, name);
    QVERIFY(game->openCompanyItem(Editor));
    QComboBox *style = m().combo(Form1Names::COMSTYL);
    // The box starts with its heading STYL in it, which would otherwise mix with the typed text.
    test::clearByKeyboard(style);
    test::type(style, typed);
    QCOMPARE(style->currentText(), typed);
    // The box already reads differently, but the name still has STY from the opening.
    QCOMPARE(this->name(), "PROKOLSTYDODJEA");

    // Enter and leaving the box raise nothing either, and the text stays as
    // typed: not completed into an entry, not added as one.
    test::key(style, Qt::Key_Return);
    QCOMPARE(this->name(), "PROKOLSTYDODJEA");
    QCOMPARE(style->currentText(), typed);
    test::key(style, Qt::Key_Tab);
    // Makes sure that Tab really left the box; otherwise the checks below would say nothing about
    // leaving it.
    QVERIFY(!style->hasFocus());
    QCOMPARE(this->name(), "PROKOLSTYDODJEA");
    QCOMPARE(style->currentText(), typed);
    QCOMPARE(style->count(), 4);
    // Holds in the PROSTY row too: typed text that equals an entry does not become the current
    // entry.
    QCOMPARE(style->currentIndex(), -1);
    QCOMPARE(m().shownGroups(), QStringList{"editor"});

    // A choice in another box is what brings the typed text into the name. In the first row the
    // name goes from PROKOLSTYDODJEA to PROKOLabDODTAN in one step.
    QVERIFY(test::choose(m().combo(nextBox), nextEntry));
    QCOMPARE(this->name(), name);
    // Composing only reads the boxes; the typed text must not be changed by it.
    QCOMPARE(style->currentText(), typed);
}

void tst_ProductEditor::chosenAgainAfterTyping_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void tst_ProductEditor::chosenAgainAfterTyping()
{
    QFETCH(bool, keyboard);
    QVERIFY(game->openCompanyItem(Editor));
    QComboBox *style = m().combo(Form1Names::COMSTYL);
    // Makes PROSTY the box's entry before the typing, so that the last choice below is of the same
    // entry again. That must count as a choice even if the box's index does not change.
    QVERIFY(choose(style, "PROSTY", keyboard));
    QCOMPARE(name(), "PROKOLPRODODJEA");
    test::clearByKeyboard(style);
    test::type(style, "ab");
    // A choice elsewhere first takes "ab" into the name, so the final comparison can show it being
    // replaced.
    QVERIFY(choose(m().combo(Form1Names::COMJEANS), "TANI", keyboard));
    QCOMPARE(name(), "PROKOLabDODTAN");
    // The entry the box held before the typing, chosen again, replaces the
    // typed text.
    QVERIFY(choose(style, "PROSTY", keyboard));
    QCOMPARE(style->currentText(), "PROSTY");
    // PRO is back in the place of ab, and TAN from the choice in between stays.
    QCOMPARE(name(), "PROKOLPRODODTAN");
}

void tst_ProductEditor::clearedProductBox()
{
    QVERIFY(game->openCompanyItem(Editor));
    test::clearByKeyboard(m().combo(Form1Names::COMPRODUKT));
    QCOMPARE(m().combo(Form1Names::COMPRODUKT)->currentText(), QString());
    // Clearing is typing like any other, so the name stays until the next choice or opening.
    QCOMPARE(name(), "PROKOLSTYDODJEA");
    // The company menu still has the editor selected; picking it again opens
    // the editor anew.
    QVERIFY(game->openCompanyItem(Editor));
    QCOMPARE(m().shownGroups(), QStringList{"editor"});
    // The empty box adds nothing and the rest moves up: KOL + STY + DOD + JEA, twelve letters. The
    // heading PRODUKT does not come back either.
    QCOMPARE(name(), "KOLSTYDODJEA");
    QCOMPARE(m().combo(Form1Names::COMPRODUKT)->currentText(), QString());

    // Every box cleared gives no name at all.
    for (const QString &b : MainWindowView::editorBoxes())
        test::clearByKeyboard(m().combo(b));
    // This time the way leads through another company item, so the editor is hidden and shown
    // again before the name is composed from five empty boxes.
    QVERIFY(game->openCompanyItem("2. MAGAZYN"));
    QVERIFY(game->openCompanyItem(Editor));
    QCOMPARE(name(), QString());
}

void tst_ProductEditor::leavingKeepsChoices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("companyItem");
    // Left by one of the five buttons, with no company item: these rows click the button itself.
    for (const char *b : {Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDREKLAMA, Form1Names::CMDBANK, Form1Names::CMDFIRMA})
        QTest::newRow(b) << QString(b) << QString();
    // Left by another entry of the company menu. The button is filled in for completeness, but the
    // test does not read it when an item is given.
    for (const char *item : {"2. MAGAZYN", "3. ZATRUDNIENIE", "6. ZAMÓWIENIA", "9. KONIEC DNIA"})
        QTest::newRow(item) << QString(Form1Names::CMDFIRMA) << QString(item);
}

void tst_ProductEditor::leavingKeepsChoices()
{
    QFETCH(QString, button);
    QFETCH(QString, companyItem);
    QVERIFY(game->openCompanyItem(Editor));
    // The boxes are filled in different ways: three by a choice, one with typed text, and
    // COMDODATKI left at its heading. The name is then SPO + ŻÓŁ + xy + DOD + PRE.
    QVERIFY(test::choose(m().combo(Form1Names::COMPRODUKT), "SPODNIE"));
    QVERIFY(test::choose(m().combo(Form1Names::COMKOLOR), "ŻÓŁTY"));
    test::clearByKeyboard(m().combo(Form1Names::COMSTYL));
    test::type(m().combo(Form1Names::COMSTYL), "xy");
    QVERIFY(test::chooseWithKeyboard(m().combo(Form1Names::COMJEANS), "PRESTIŻ"));
    QCOMPARE(name(), "SPOŻÓŁxyDODPRE");
    const QStringList state = m().editorState();

    QVERIFY(companyItem.isEmpty() ? test::click(m().button(button)) : game->openCompanyItem(companyItem));
    QVERIFY(!m().shownGroups().contains("editor"));
    // Compared while the editor is hidden, so a loss on leaving is told apart from one on opening
    // again, which the last lines check.
    QCOMPARE(m().editorState(), state);

    QVERIFY(game->openCompanyItem(Editor));
    QCOMPARE(m().shownGroups(), QStringList{"editor"});
    // Opening composes the name again, and from unchanged boxes it must come out the same.
    QCOMPARE(m().editorState(), state);
}

void tst_ProductEditor::passiveControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("keyboard");
    // Only the button is tried with the keyboard as well; the labels are just clicked.
    // LBLNAZWAFIRMY has no row because a click on it brings up the text box for the firm's name.
    QTest::newRow("DODAJ DO OFERTY by mouse") << Form1Names::CMDDODAJ << false;
    QTest::newRow("DODAJ DO OFERTY by keyboard") << Form1Names::CMDDODAJ << true;
    for (const char *l : {Form1Names::LBLPROC, Form1Names::LBLKOLORC, Form1Names::LBLSTYLC, Form1Names::LBLKOSZTS, Form1Names::LBLDODATKIC, Form1Names::LBLJEANSC, Form1Names::LBLNAZWAC,
                          Form1Names::LBLNAZWA, Form1Names::LBLDATA, Form1Names::Label1, Form1Names::LBLKASA2})
        QTest::newRow(l) << QString(l) << false;
}

void tst_ProductEditor::passiveControls()
{
    QFETCH(QString, control);
    QFETCH(bool, keyboard);
    QVERIFY(game->openCompanyItem(Editor));
    // Moves the editor away from its starting state, so that a control which put everything back
    // to the start would be noticed.
    QVERIFY(test::choose(m().combo(Form1Names::COMKOLOR), "BIAŁY"));
    // All three records are taken before the control is used, and compared with new ones
    // afterwards.
    const QStringList editor = m().editorState();
    const QStringList frame = m().frame();
    const QStringList selections = m().selections();
    QWidget *w = m().window()->findChild<QWidget *>(control);
    QVERIFY(keyboard ? test::pressWithKeyboard(w) : test::click(w));
    QCOMPARE(m().shownGroups(), QStringList{"editor"});
    QCOMPARE(m().editorState(), editor);
    QCOMPARE(m().frame(), frame);
    QCOMPARE(m().selections(), selections);
    // No other window may have opened, not even a message.
    QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
}

void tst_ProductEditor::combinedCharactersTyped_data()
{
    // A character here is what the reader sees as one, however many code points it takes. In the
    // first row Z, O and L with their marks are six code points but three characters, so T and Y
    // are left out. The names are given with DODATKI still at its heading.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ż Ó Ł with combining marks")
        << Form1Names::COMKOLOR << "Z\u0307O\u0301L\u0307TY" << "PROZ\u0307O\u0301L\u0307STYDODJEA";
    // The first letter carries two marks and still counts as one, so all three characters of the
    // typed text enter the name.
    QTest::newRow("Ą with ogonek and accent")
        << Form1Names::COMSTYL << "A\u0328\u0301A\u0328B" << "PROKOLA\u0328\u0301A\u0328BDODJEA";
    // The family is several emoji held together by joiners and counts as one character, so A and B
    // follow and C is left out.
    QTest::newRow("family emoji") << Form1Names::COMPRODUKT << "👨\u200D👩\u200D👧ABC" << "👨\u200D👩\u200D👧ABKOLSTYDODJEA";
    // Each flag is a pair of code points. Four are typed and three kept; a cut by code points
    // would split the second flag.
    QTest::newRow("flags") << Form1Names::COMJEANS << "🇵🇱🇵🇱🇵🇱🇵🇱" << "PROKOLSTYDOD🇵🇱🇵🇱🇵🇱";
}

void tst_ProductEditor::combinedCharactersTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QVERIFY(game->openCompanyItem(Editor));
    QComboBox *b = m().combo(box);
    test::clearByKeyboard(b);
    test::type(b, typed);
    QCOMPARE(b->currentText(), typed);
    // Any choice recomposes the name from all five boxes.
    QVERIFY(test::choose(m().combo(Form1Names::COMDODATKI), "DOBRE"));
    // The table's names have DOD from the heading, once in each. Choosing DOBRE changes that part,
    // so it is replaced by DOB here.
    const QString expected = QString(name).replace("DOD", "DOB");
    QCOMPARE(this->name(), expected);
    // Opening the editor again composes the same.
    QVERIFY(game->openCompanyItem(Editor));
    QCOMPARE(this->name(), expected);
}

void tst_ProductEditor::newGameKeepsChoices()
{
    QVERIFY(game->openCompanyItem(Editor));
    // Something must be chosen first, or a new game that emptied the editor would look the same as
    // one that leaves it alone.
    QVERIFY(test::choose(m().combo(Form1Names::COMPRODUKT), "KOSZULE"));
    const QStringList state = m().editorState();
    // "nowa gra" from the menu bar, with the mouse.
    QVERIFY(test::clickMenu(m().window(), Form1Names::mnnowa));
    QMenu *menu = m().window()->findChild<QMenu *>(Form1Names::mnmenu);
    QVERIFY(menu);
    // The menu may close a little after the click, so this waits for it before the editor is
    // looked at.
    QTRY_VERIFY(!menu->isVisible());
    // The choices and the composed name survive "nowa gra", and the editor stays open.
    QCOMPARE(m().editorState(), state);
    QCOMPARE(m().shownGroups(), QStringList{"editor"});
}

// Defines main(), so these tests form a program of their own. The moc output included below
// belongs to the class defined in this source file.
QTEST_MAIN(tst_ProductEditor)
#include "tst_producteditor.moc"
