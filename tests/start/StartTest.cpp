/*
 * Follows the app from launch to the main screen with a scripted host, scripted devices and a
 * clock that the test advances. The tests cover the first start, windows of other shapes, a
 * missing network, a damaged database, leaving early and the cards for signing in and registering.
 * They compare the root state, the requests sent, the rows of UserLoginInfo and sometimes a
 * screenshot.
 */
#include "core/Helper.h"
#include "core/data/Config.h"
#include "tests/support/AppDriver.h"

#include <QTest>

namespace {
// Made of the number and hardware address that the networkdetect text shows for wlan0.
const QString deviceKey = "DEMO_1500_02:00:00:AA:BB:CC";
}

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void aFirstStartReachesTheMainScreen()
    {
        AppDriver app;
        app.host.on("firsttimelaunch", ScriptedHost::Reply::state(1));
        // Removes the whole directory, so the app has to create its database anew.
        QDir(QFileInfo(app.databasePath()).path()).removeRecursively();
        // The start screen lasts five seconds: one millisecond earlier nothing has been sent and
        // the state is unchanged.
        app.launch().advance(4999ms);
        QCOMPARE(app.state(), RootState::Start);
        QCOMPARE(app.text("cardUser/card/txtname"), "Press Here");
        QVERIFY(app.host.requests().isEmpty());

        app.advance(1ms);
        QCOMPARE(app.state(), RootState::Main);
        QCOMPARE(Config::CurrentSubject->courseList.size(), 3);
        QCOMPARE(app.host.lastRequest("firsttimelaunch").variables.size(), 22);
        QCOMPARE(app.host.lastRequest("firsttimelaunch")["accessusername"], "NONE");
        QCOMPARE(app.host.lastRequest("recordpoint")["kxpoint"], "1000");
        // The 1 follows the host's answer of state 1. Where that answer is missing, the tests
        // below find 0.
        QCOMPARE(app.rows("SELECT * FROM UserLoginInfo"), {deviceKey + "|1"});

        // The first fix counts, even this late, and the second start keeps the user's copy.
        QCOMPARE(app.devices.locationListeners(), {3000});
        app.devices.moveTo(3.1, -101);
        app.settle();
        app.devices.moveTo(9, 9);
        QCOMPARE(Config::locationText(), "3.1::-101");
        QCOMPARE(app.launch().rows("SELECT status FROM UserLoginInfo"), {"1"});
    }

    void onAScreenOfAnotherShapeTheSceneGoesOnBesideTheStage_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("sky");
        QTest::addColumn<QPoint>("grass");
        // Both points are pixels of the screenshot and must lie in the bars: left and right of the
        // stage in a wide window, above and below it in a tall one.
        QTest::newRow("wide") << QSize(2340, 1080) << QPoint(40, 100) << QPoint(2300, 1060);
        QTest::newRow("tall") << QSize(1024, 900) << QPoint(500, 40) << QPoint(500, 860);
    }

    void onAScreenOfAnotherShapeTheSceneGoesOnBesideTheStage()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, sky);
        QFETCH(QPoint, grass);
        AppDriver app(window);
        app.start();
        const QImage shot = app.screenshot();
        const QColor above = shot.pixelColor(sky);
        const QColor below = shot.pixelColor(grass);
        // The margin of 30 keeps a grey or black bar from passing as sky or grass.
        QVERIFY2(above.blue() > above.red() + 30, qPrintable(above.name()));
        QVERIFY2(below.green() > below.red() + 30 && below.green() > below.blue() + 30,
                 qPrintable(below.name()));
        // The bars are scenery: a tap there reaches nothing.
        const QPointF outside = QPointF(sky) / app.window.devicePixelRatio();
        // Makes sure that the point really is off the stage; otherwise the tap would prove nothing
        // about the bars.
        QVERIFY(!Stage::instance().contains(Stage::instance().mapFromScene(outside)));
        app.tapAt(Stage::instance().mapFromScene(outside));
        QCOMPARE(app.state(), RootState::Main);
    }

    void theHillsGoOnLevelIntoTheBars()
    {
        AppDriver app(QSize(2340, 1080));
        app.start();
        const QImage shot = app.screenshot();
        const Stage& stage = Stage::instance();
        // The first row from the top that is grass rather than sky.
        const auto hillTop = [&](qreal column) {
            const int x = qRound(stage.mapToScene({column, 0}).x());
            // Starts at stage height 400 and goes down, so anything green above that does not
            // count. Without grass the result is -1.
            for (int y = qRound(stage.mapToScene({0, 400}).y()); y < shot.height(); ++y) {
                if (shot.pixelColor(x, y).green() > shot.pixelColor(x, y).blue())
                    return y;
            }
            return -1;
        };
        // Beside the stage's left edge, in the bar and under the side bar.
        QVERIFY(hillTop(-4) > 0);
        // Two results of -1 would agree as well, which is why the check before this one demands a
        // height above 0.
        QVERIFY2(qAbs(hillTop(-4) - hillTop(8)) <= 1,
                 qPrintable(QString("%1 %2").arg(hillTop(-4)).arg(hillTop(8))));
    }

    void withoutNetworkOrLocationItStartsAllTheSame()
    {
        AppDriver app;
        app.host.setOnline(false);
        app.devices.hasLocation = false;
        // Without an interface there is nothing to make a key from, so the user is stored with an
        // empty name.
        app.devices.interfaces.clear();
        app.launch().advance(5s);
        QCOMPARE(app.state(), RootState::Main);
        QCOMPARE(app.rows("SELECT * FROM UserLoginInfo"), {"|0"});
        QCOMPARE(Config::locationText(), "null::null");
        QVERIFY(app.log.mentions("GPS not supported"));
    }

    void withADamagedDatabaseItStaysOnTheStartScreen()
    {
        AppDriver app;
        QFile database(app.databasePath());
        // The file stays open during the launch, so flush() is needed for the app to find the
        // bytes.
        QVERIFY(database.open(QFile::WriteOnly) && database.write(QByteArray(4096, 'x')) && database.flush());
        // With a good database, the tap or five seconds alone would leave the start screen. Here
        // neither does.
        app.launch().tap("cardUser/card").advance(6s);
        QCOMPARE(app.state(), RootState::Start);
        QVERIFY(app.log.mentions("missing or damaged"));
        QCOMPARE(app.text("networkdetect"),
                 "id=null startthis is Others \nfrom the runtime's network information\n"
                 "wlan0\n1500\n02:00:00:AA:BB:CC\ntrue\n192.0.2.7\n");
        QCOMPARE(app.host.requests().size(), 1);
    }

    void leavingEarlyStillReportsTheDeviceButSwitchesNothing()
    {
        AppDriver app;
        app.host.hold("firsttimelaunch");
        // The answer is held back and the user leaves by the card. After five seconds the report
        // is still sent, but the screen stays at Packages instead of changing to Main.
        app.launch().tap("cardUser/card").advance(5s);
        QCOMPARE(app.state(), RootState::Packages);
        QCOMPARE(Config::loginaccessUsername, deviceKey);
        QCOMPARE(app.host.requests("recordpoint").size(), 1);

        // Stands for a user who has signed in meanwhile. The late answer must not put the device's
        // key back in place of that name.
        Config::loginaccessUsername = "Ann Lee";
        app.host.release();
        app.settle();
        QCOMPARE(Config::loginaccessUsername, "Ann Lee");
        QCOMPARE(app.rows("SELECT * FROM UserLoginInfo"), {deviceKey + "|0"});
    }

    void onIosTheKeyIsAnIdentifierThatLasts()
    {
        AppDriver app;
        Helper::setSystemDescription("iPhone OS 17");
        app.launch().advance(5s);
        // The second launch must find the stored identifier; a newly made one would show as a
        // second row or another key.
        app.launch().advance(5s);
        const QStringList keys = app.rows("SELECT username FROM UserLoginInfo");
        QCOMPARE(keys.size(), 1);
        QVERIFY(QRegularExpression("^DEMO_[0-9a-f]{32}$").match(keys.first()).hasMatch());
    }

    void theCardsChangePlacesAndSendNothing()
    {
        AppDriver app;
        const auto places = [&app] {
            // The order is user, registration, login, as in the lists compared below.
            return QList{app.at("cardUser").position(), app.at("cardReg").position(),
                         app.at("cardLogin").position()};
        };
        // home is the user card's resting place and front that of the card in use; left and right
        // are where the others wait.
        const QPointF home(558, 249), front(400, 69), left(-306, -306), right(1024, -400);

        app.launch().tap("btnLogin").tap("cardLogin/btnLogin");
        // The fields are empty, so the login button brings up a message and sends no request.
        QCOMPARE(places(), QList({right, left, front}));
        QCOMPARE(app.frame("cardLogin/message"), 3);
        app.tap("btnReg").tap("cardReg/btnReg");
        // Coming from the login card, the user card stays on the right. Coming from home, as
        // further down, it goes to the left.
        QCOMPARE(places(), QList({right, front, right}));
        QCOMPARE(app.frame("cardReg/message"), 4);
        app.tap("cardReg/btnCancel");
        QCOMPARE(places(), QList({home, left, right}));
        QCOMPARE(app.frame("cardReg/message"), 1);
        QCOMPARE(Config::menuButtonClick, "regCancel_but");
        app.tap("btnReg");
        QCOMPARE(places(), QList({left, front, right}));
        // A second tap on the same button puts the card away again, just as Cancel does.
        app.tap("btnReg");
        QCOMPARE(places(), QList({home, left, right}));
        QVERIFY(app.host.requests().isEmpty());
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
