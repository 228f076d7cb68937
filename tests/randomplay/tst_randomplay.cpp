// Random play: a seeded player does whatever the screen offers, thousands of
// times, in each program, and the game's rules are checked after every
// action; then a player without a mouse, who only presses keys, does the
// same and must reach every screen as well. A broken rule is reported with the seed and the shortest sequence
// of actions, from a fresh start, that still breaks it. A seed plays the
// same actions and comes to the same screens on every run.
//
//   FABRO_RANDOMPLAY_ACTIONS  actions per program (default 20000)
//   FABRO_RANDOMPLAY_SEED     the seed, or "random" for one from the clock
//   FABRO_RANDOMPLAY_SHRINK_SECONDS  time to look for a shorter sequence (120)
//   FABRO_RANDOMPLAY_TRACE    1 prints every action and the screen after it
//
// When the process dies instead (a crash, a sanitizer's report), it prints
// the seed and its last actions, and leaves every action in a file:
//   FABRO_RANDOMPLAY_SHRINK=FILE tst_randomplay shrink
// replays parts of it in child processes and prints the shortest sequence
// that still dies the same way;
//   FABRO_RANDOMPLAY_REPLAY=FILE tst_randomplay replay
// plays a file of actions once.
#include "crashnote.h"
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "playsession.h"
#include "programs.h"
#include "quietplatform.h"
#include "shrink.h"
#include "threedrivetree.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

using namespace fabro;
using namespace fabro::test;

namespace {

constexpr qsizetype DefaultActions = 20000;
constexpr quint64 DefaultSeed = 20060201;
// The player is to come to every screen this many times in a run of the
// default length, and proportionally fewer in a shorter one.
constexpr int DefaultVisits = 20;
// A player without a mouse goes deep more slowly (Tab to the list that just
// opened, then the item): twice as many actions, and every screen reached.
constexpr int KeyboardVisits = 1;
constexpr int KeyboardFactor = 2;

qsizetype actionsPerProgram()
{
    bool ok = false;
    const qsizetype n = qEnvironmentVariable("FABRO_RANDOMPLAY_ACTIONS").toLongLong(&ok);
    return ok && n > 0 ? n : DefaultActions;
}

quint64 seedFor(int programIndex, bool keyboardOnly)
{
    programIndex += keyboardOnly ? int(allPrograms().size()) : 0;
    const QString asked = qEnvironmentVariable("FABRO_RANDOMPLAY_SEED");
    if (asked == QLatin1String("random"))
        return quint64(QDateTime::currentMSecsSinceEpoch()) * 4 + quint64(programIndex);
    bool ok = false;
    const quint64 seed = asked.toULongLong(&ok);
    return ok ? seed : DefaultSeed + quint64(programIndex);
}

int shrinkSeconds()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("FABRO_RANDOMPLAY_SHRINK_SECONDS", &ok);
    return ok ? s : 120;
}

QString numbered(const std::vector<PlayerAction> &actions)
{
    QString text;
    for (size_t i = 0; i < actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(actions[i].describe());
    return text;
}

} // namespace

Q_DECLARE_METATYPE(fabro::test::PlayerAction)

class tst_RandomPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_tree = std::make_unique<ThreeDriveTree>();
        QVERIFY2(m_tree->isValid(), "cannot make the scratch folder tree");
        CrashNote::install();
        quietPlatform();
    }

    void cleanupTestCase() { CrashNote::end(); }

    void play_data()
    {
        QTest::addColumn<int>("programIndex");
        QTest::addColumn<bool>("keyboardOnly");
        for (bool keyboardOnly : {false, true}) {
            for (size_t i = 0; i < allPrograms().size(); ++i)
                QTest::newRow(qPrintable(allPrograms()[i].name + (keyboardOnly ? " keyboard" : ""))) << int(i)
                                                                                                   << keyboardOnly;
        }
    }

    void play()
    {
        QFETCH(int, programIndex);
        QFETCH(bool, keyboardOnly);
        const ProgramEntry &entry = allPrograms()[size_t(programIndex)];
        const quint64 seed = seedFor(programIndex, keyboardOnly);
        const qsizetype count = actionsPerProgram() * (keyboardOnly ? KeyboardFactor : 1);
        std::mt19937_64 rng(seed);
        CrashNote::begin(entry.name, seed);

        std::vector<PlayerAction> done;
        // Per screen: how often the player came to it, and how many actions
        // were done on it.
        QMap<QString, int> entries, actionsOn;
        QString previous;
        std::optional<RuleBreak> broken;
        QStringList screens;
        const bool trace = qEnvironmentVariableIntValue("FABRO_RANDOMPLAY_TRACE") != 0;
        QElapsedTimer clock;
        clock.start();
        {
            PlaySession session(entry, *m_tree,
                                keyboardOnly ? RandomPlayer::Hands::KeyboardOnly : RandomPlayer::Hands::MouseAndKeyboard);
            screens = session.screens();
            broken = session.checkStart();
            previous = session.screen();
            for (qsizetype i = 0; i < count && !broken; ++i) {
                done.push_back(session.next(rng));
                CrashNote::action(i, done.back());
                broken = session.play(done.back());
                const QString now = session.screen();
                // Past the test framework, which stops printing after a
                // few thousand messages.
                if (trace)
                    std::printf("%lld. %s  ->  %s\n", qlonglong(i + 1), qPrintable(done.back().describe()),
                                qPrintable(now));
                ++actionsOn[now];
                if (now != previous)
                    ++entries[now];
                previous = now;
                if ((i + 1) % 10000 == 0)
                    qInfo("%s: %lld actions, %.0f s", qPrintable(entry.name), qlonglong(i + 1), clock.elapsed() / 1e3);
            }
        }
        CrashNote::end();
        if (broken)
            QFAIL(qPrintable(report(entry, QTest::currentDataTag(), seed, done, *broken)));

        QString seen;
        for (auto it = actionsOn.cbegin(); it != actionsOn.cend(); ++it)
            seen += QStringLiteral("\n  %1: came %2 times, %3 actions").arg(it.key()).arg(entries.value(it.key())).arg(it.value());
        qInfo("%s, seed %llu: %lld actions in %.1f s, no rule broken. Screens seen:%s", QTest::currentDataTag(),
              static_cast<unsigned long long>(seed), qlonglong(count), clock.elapsed() / 1e3, qPrintable(seen));
        // A player who never reaches a screen proves nothing about it.
        const int visits = keyboardOnly ? KeyboardVisits : DefaultVisits;
        const int least =
            int(std::min<qsizetype>(visits, count / (keyboardOnly ? KeyboardFactor : 1) * visits / DefaultActions));
        for (const QString &s : screens)
            QVERIFY2(entries.value(s) >= least, qPrintable(QStringLiteral("screen \"%1\" reached %2 times in %3 actions")
                                                               .arg(s)
                                                               .arg(entries.value(s))
                                                               .arg(count)));
    }

    // A file of actions names each kind by its word and each key by its
    // name, one action a line, and reads back as it was written.
    void actionLines_data()
    {
        using K = PlayerAction::Kind;
        QTest::addColumn<PlayerAction>("action");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("click") << PlayerAction{K::Click, "Form1", Form1Names::CMDFIRMA} << QByteArray("click:Form1/CMDFIRMA\n");
        QTest::newRow("pick") << PlayerAction{K::PickItem, "Form1", Form1Names::LISTMENUFIRMA, "2. MAGAZYN"}
                              << QByteArray("pick:Form1/LISTMENUFIRMA=2. MAGAZYN\n");
        QTest::newRow("double-click an item")
            << PlayerAction{K::DoubleClickItem, "Form2", Form2Names::Dir1, "[..]"} << QByteArray("double-click-item:Form2/Dir1=[..]\n");
        QTest::newRow("list key") << PlayerAction{K::ListKey, "Form2", Form2Names::File1, {}, Qt::Key_PageDown}
                                  << QByteArray("list-key:Form2/File1=PgDown\n");
        QTest::newRow("choose") << PlayerAction{K::ChooseEntry, "Form1", Form1Names::COMKOLOR, "ŻÓŁTY"}
                                << QByteArray("choose:Form1/COMKOLOR=ŻÓŁTY\n");
        QTest::newRow("combo key") << PlayerAction{K::ComboKey, "Form1", Form1Names::COMSTYL, {}, Qt::Key_Up}
                                   << QByteArray("combo-key:Form1/COMSTYL=Up\n");
        QTest::newRow("type, spaces kept") << PlayerAction{K::Type, "Form1", Form1Names::TXTNAZWAFIRMY, " a=b:c "}
                                           << QByteArray("type:Form1/TXTNAZWAFIRMY= a=b:c \n");
        QTest::newRow("type over, line break and backslash")
            << PlayerAction{K::Type, "Form1", Form1Names::TXTNAZWAFIRMY, "a\nb\\c\td", 0, true}
            << QByteArray("type-over:Form1/TXTNAZWAFIRMY=a\\nb\\\\c\\td\n");
        QTest::newRow("type nothing") << PlayerAction{K::Type, "Form1", Form1Names::TXTNAZWAFIRMY}
                                      << QByteArray("type:Form1/TXTNAZWAFIRMY\n");
        QTest::newRow("text key") << PlayerAction{K::TextKey, "frmzamowienie", frmzamowienieNames::txtilejest, {}, Qt::Key_Return}
                                  << QByteArray("text-key:frmzamowienie/txtilejest=Return\n");
        QTest::newRow("double-click") << PlayerAction{K::DoubleClick, "Form1", Form1Names::TXTNAZWAFIRMY}
                                      << QByteArray("double-click:Form1/TXTNAZWAFIRMY\n");
        QTest::newRow("menu") << PlayerAction{K::Menu, "Form1", Form1Names::mnladuj} << QByteArray("menu:Form1/mnladuj\n");
        QTest::newRow("close") << PlayerAction{K::Close, "Form2"} << QByteArray("close:Form2\n");
        QTest::newRow("dismiss") << PlayerAction{K::Dismiss, "escape"} << QByteArray("dismiss:escape\n");
        // A key without a mouse goes where the keyboard sends it: no window.
        QTest::newRow("key") << PlayerAction{K::Key, {}, {}, {}, Qt::Key_F10} << QByteArray("key:=F10\n");
        QTest::newRow("key with a modifier") << PlayerAction{K::Key, {}, {}, {}, (Qt::CTRL | Qt::Key_Return).toCombined()}
                                             << QByteArray("key:=Ctrl+Return\n");
        QTest::newRow("Alt alone") << PlayerAction{K::Key, {}, {}, {}, Qt::Key_Alt} << QByteArray("key:=Alt\n");
        QTest::newRow("a letter") << PlayerAction{K::Key, {}, {}, "ż"} << QByteArray("key-type:=ż\n");
    }

    void actionLines()
    {
        QFETCH(PlayerAction, action);
        QFETCH(QByteArray, line);
        QCOMPARE(action.toLine(), line);
        const std::optional<PlayerAction> read = PlayerAction::fromLine(line);
        QVERIFY(read);
        QVERIFY2(*read == action, qPrintable(read->describe()));
    }

    void linesThatAreNoAction_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray("\n");
        QTest::newRow("no verb") << QByteArray("Form1/CMDFIRMA\n");
        QTest::newRow("unknown verb") << QByteArray("press:Form1/CMDFIRMA\n");
        QTest::newRow("kind by number") << QByteArray("0\tForm1\tCMDFIRMA\t\t0\t0\n");
        QTest::newRow("no window") << QByteArray("click:CMDFIRMA\n");
        QTest::newRow("no key") << QByteArray("list-key:Form2/File1\n");
        QTest::newRow("two keys") << QByteArray("list-key:Form2/File1=Up, Down\n");
        QTest::newRow("a key without a key") << QByteArray("key:\n");
        QTest::newRow("nothing typed") << QByteArray("key-type:\n");
    }

    void linesThatAreNoAction()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!PlayerAction::fromLine(line));
    }

    void replay()
    {
        const QString path = qEnvironmentVariable("FABRO_RANDOMPLAY_REPLAY");
        if (path.isEmpty())
            QSKIP("FABRO_RANDOMPLAY_REPLAY names no file of actions");
        QString programName;
        std::vector<PlayerAction> actions;
        QVERIFY2(CrashNote::read(path, &programName, &actions), qPrintable("cannot read " + path));
        const ProgramEntry *entry = findProgram(programName);
        QVERIFY2(entry, qPrintable("no program " + programName));
        if (const std::optional<RuleBreak> broken = PlaySession::replay(*entry, *m_tree, actions))
            QFAIL(qPrintable(QStringLiteral("rule \"%1\" broken: %2").arg(broken->rule, broken->detail)));
    }

    void shrink()
    {
        const QString path = qEnvironmentVariable("FABRO_RANDOMPLAY_SHRINK");
        if (path.isEmpty())
            QSKIP("FABRO_RANDOMPLAY_SHRINK names no file of actions");
        QString programName;
        std::vector<PlayerAction> actions;
        QVERIFY2(CrashNote::read(path, &programName, &actions), qPrintable("cannot read " + path));
        const QString death = dieInChild(programName, actions);
        QVERIFY2(!death.isEmpty(), "played again in a child process, the actions do not make it die");
        std::function<bool(const std::vector<PlayerAction> &)> dies = [&](const std::vector<PlayerAction> &a) {
            return dieInChild(programName, a) == death;
        };
        const std::vector<PlayerAction> shortest =
            fabro::test::shrink<PlayerAction>(actions, dies, QDeadlineTimer(qint64(shrinkSeconds()) * 10 * 1000));
        const QString out = path + QStringLiteral(".shortest");
        QVERIFY2(CrashNote::write(out, programName, shortest), qPrintable("cannot write " + out));
        qInfo("%s dies (%s) after these %zu actions, also in %s:\n%s", qPrintable(programName), qPrintable(death),
              shortest.size(), qPrintable(out), qPrintable(numbered(shortest)));
    }

private:
    // How a child process playing the actions ends: empty when it does not
    // die, else the signal or the sanitizer's kind of report.
    QString dieInChild(const QString &programName, const std::vector<PlayerAction> &actions)
    {
        QTemporaryFile file;
        if (!file.open() || !CrashNote::write(file.fileName(), programName, actions))
            return {};
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FABRO_RANDOMPLAY_REPLAY", file.fileName());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("FABRO_RANDOMPLAY_SHRINK");
        child.setProcessEnvironment(env);
        // Without the framework's crash handler, which asks a debugger for
        // stacks at every death.
        child.start(QCoreApplication::applicationFilePath(), {"-nocrashhandler", "replay"});
        child.waitForFinished(-1);
        const QString err = QString::fromUtf8(child.readAllStandardError());
        for (const char *kind : {"AddressSanitizer: ", "LeakSanitizer: ", "runtime error: "}) {
            const qsizetype at = err.indexOf(QLatin1String(kind));
            if (at >= 0)
                return err.mid(at).section(QLatin1Char(' '), 0, 1).trimmed();
        }
        if (child.exitStatus() == QProcess::CrashExit)
            return QStringLiteral("crash");
        return {};
    }

    QString report(const ProgramEntry &entry, const QString &row, quint64 seed, const std::vector<PlayerAction> &done,
                   const RuleBreak &broken)
    {
        QString text = QStringLiteral("Random play of %1 (seed %2) broke the rule \"%3\" at action %4: %5\n")
                           .arg(row)
                           .arg(seed)
                           .arg(broken.rule)
                           .arg(done.size())
                           .arg(broken.detail);
        if (!done.empty())
            text += QStringLiteral("  the action: %1\n").arg(done.back().describe());
        std::function<bool(const std::vector<PlayerAction> &)> fails = [&](const std::vector<PlayerAction> &actions) {
            const std::optional<RuleBreak> b = PlaySession::replay(entry, *m_tree, actions);
            return b && b->rule == broken.rule;
        };
        if (!fails(done)) {
            text += QStringLiteral("Played again from a fresh start, the same actions break no rule: the fault "
                                   "depends on more than the actions. All %1 actions:\n%2")
                        .arg(done.size())
                        .arg(numbered(done));
        } else {
            const std::vector<PlayerAction> shortest =
                fabro::test::shrink<PlayerAction>(done, fails, QDeadlineTimer(shrinkSeconds() * 1000));
            const std::optional<RuleBreak> again = PlaySession::replay(entry, *m_tree, shortest);
            text += QStringLiteral("Shortest sequence found that breaks it from a fresh start (%1 actions; "
                                   "there: %2):\n%3")
                        .arg(shortest.size())
                        .arg(again ? again->detail : QStringLiteral("?"))
                        .arg(numbered(shortest));
        }
        text += QStringLiteral("Play it again: FABRO_RANDOMPLAY_SEED=%1 FABRO_RANDOMPLAY_ACTIONS=%2 "
                               "tests/randomplay/tst_randomplay 'play:%3'")
                    .arg(seed)
                    .arg(done.size())
                    .arg(row);
        return text;
    }

    std::unique_ptr<ThreeDriveTree> m_tree;
};

int main(int argc, char **argv)
{
    // A long run takes longer than the five minutes the test framework
    // gives a test function: some 20 ms an action under the sanitizers.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 ms = std::max<qint64>(300'000, qint64(actionsPerProgram()) * qint64(allPrograms().size()) * 20);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_RandomPlay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomplay.moc"
