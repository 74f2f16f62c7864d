/*
 * Drives the on-screen keyboard through the running app: what its keys type, when it appears and
 * goes, and what happens when its layout cannot be read. Keys are tapped as children of the holder
 * clip, by the names that the layout gives them.
 */
#include "platform/device/Directories.h"
#include "tests/support/AppDriver.h"
#include "ui/start/CustomKeyboard.h"
#include "ui/start/KeyLayout.h"

#include <QTest>

namespace {

const QString holder = "LoginScene/myCustomKeyboard/holder";

// Takes key names separated by commas, so a key named by a comma cannot be tapped this way.
void hit(AppDriver& app, const QString& keys)
{
    for (const QString& key : keys.split(','))
        app.tap(holder + '/' + key);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Both flags are static and outlive an AppDriver. Qt Test calls init() before each data row,
    // so a pending Shift cannot reach the next one.
    void init() { CustomKeyboard::shift = CustomKeyboard::caps = false; }

    void keysType_data()
    {
        QTest::addColumn<QString>("typed");
        // The row's name is the list of keys to tap. Shift holds for one character and Caps Lock
        // until it is pressed again; of the two, the later one counts. A blank does not use up
        // Shift.
        QTest::newRow("Shift,1,1,Shift,7") << "!1&";
        QTest::newRow("Caps Lock,1,a,Caps Lock,a") << "!Aa";
        QTest::newRow("Caps Lock,Shift,a,a") << "Aa";
        QTest::newRow("Shift,Caps Lock,a,a") << "AA";
        QTest::newRow("Shift,Space Bar,q") << " Q";
        QTest::newRow("Backspace,a,b,Backspace,Tab,Enter") << "a\t\n";
    }

    void keysType()
    {
        AppDriver app;
        app.launch().tap("btnReg").tap("cardReg/repassword");
        const QString other = app.text("cardReg/password");
        hit(app, QTest::currentDataTag());
        QTEST(app.text("cardReg/repassword"), "typed");
        QCOMPARE(app.text("cardReg/password"), other);
    }

    void itComesWithAFieldAndGoesWithAButton()
    {
        AppDriver app;
        app.launch().tap("btnLogin");
        QVERIFY(!app.canTap(holder + "/q"));
        app.tap("cardLogin/username").type("a");
        hit(app, "b,Shift");
        app.advanceFrames(1);
        QCOMPARE(app.text("cardLogin/username"), "ab");

        const QList<Clip*> keys = app.at(holder).childClips();
        QCOMPARE(keys.size(), 54);
        // Shift is still pending here, which shows as two keys on their second frame.
        QCOMPARE(std::ranges::count(keys, 2, &Clip::currentFrame), 2);
        // Five keys end exactly at 600, so the right edge is straight.
        QCOMPARE(std::ranges::count_if(keys, [](const Clip* key) { return key->x() + key->width() == 600; }),
                 5);
        QVERIFY(app.root()
                    .mapRectToScene({{}, QSizeF(Stage::extent)})
                    .contains(app.at(holder).mapRectToScene(app.at(holder).bounds())));

        app.tap("cardLogin/btnLogin");
        QVERIFY(!app.canTap(holder + "/q"));
    }

    void aMissingOrBrokenLayoutLeavesNoKeys()
    {
        AppDriver app;
        QVERIFY(KeyLayout::parse("<keys><row><key><char>a</char></key>").rows.isEmpty());
        // A code that is no number becomes 0 and the key stays.
        QCOMPARE(KeyLayout::parse("<keys><row><key><code>x</code></key></row></keys>").rows[0][0].code, 0U);

        // This install directory holds a link to res and nothing else, so the layout is not found.
        const QTemporaryDir install;
        QVERIFY(QFile::link(Directories::install().filePath("res"), install.filePath("res")));
        Directories::setInstall(install.path());
        app.launch();
        QVERIFY(app.at(holder).childClips().isEmpty() && app.log.mentions("ioErrorHandler: "));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
