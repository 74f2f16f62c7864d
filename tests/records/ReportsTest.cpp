/*
 * Follows a report page from the tap that opens it to the moment nothing of it remains on the
 * stage. viewport() tells whether the web view exists and where, and nothingIsLeft() checks that
 * its companions have gone as well. Two clocks are in play: the browser engine loads in real time,
 * so its results are awaited with the QTRY macros, while stage animations and timeouts are moved
 * on with advance(). The clip load_fr links the two, since it is there while a page loads, offers
 * a retry on failure and disappears on success.
 */
#include "core/data/UserServer.h"
#include "platform/stage/Library.h"
#include "platform/stage/Stage.h"
#include "tests/records/Teaching.h"

namespace {

const QString userReport = "/school_qzd/zupra_student_list4.asp";
const QString schoolReport = "/school_qzd/zupra_student_list3.asp";
// One handle both opens and closes the panel, so what a tap does depends on the state the panel is
// in.
const QString handle = "reportframe/frdrag";

/// The browser engine's first start can be slow on a busy machine.
constexpr int patience = 20'000;

/// A green page that is one large link.
const Reply page{.body = "<body style='background:#0f0'><a href='/next' style='position:fixed;inset:0'></a>",
                 .headers = "Content-Type: text/html\r\n"};

// Gives the web view's rectangle in stage units, or nothing when the stage has no such clip, so
// one call answers both whether it exists and where.
std::optional<QRectF> viewport()
{
    const Clip* view = Stage::instance().child("webView");
    return view ? std::optional(QRectF(view->position(), view->size())) : std::nullopt;
}

// Checks the view, both backing clips and the loading notice, since any of them left behind would
// still cover the screen.
bool nothingIsLeft(const StageDriver& app)
{
    return !viewport() && !app.find("rectagleFR") && !app.find("rectagleFR2") && !app.find("load_fr");
}

} // namespace

/// The report pages, in the real web view, and the points pop-ups.
class ReportsTest : public QObject {
    Q_OBJECT

public:
    // Qt wants this attribute set before the application object exists. QTEST_MAIN calls
    // initMain() ahead of creating one, whereas initTestCase() would run too late.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void theReportLoadsWithTheCookieOfWhoeverIsSignedIn()
    {
        AppDriver app;
        app.host.on(userReport, page);
        app.host.on("/cookie", {.headers = "Set-Cookie: session=abc; Path=/; HttpOnly\r\n"});
        // The cookie is fetched through the app's own HTTP client and later expected from the web
        // view, which proves that the session is handed from one to the other. The answer itself
        // is of no interest.
        Http::get(app.host.address() + "/cookie", [](const Http::Answer&) {});
        // The plus and ampersand in the address test the encoding: left raw, the ampersand would
        // cut schoolid short at "a+b".
        app.startAs({"a+b&c@school.example", "Ann", "teacher"}).tap(handle);
        QCOMPARE(viewport(), QRectF(112, 58, 890, 442));
        QTRY_VERIFY_WITH_TIMEOUT(!app.find("load_fr"), patience);
        QCOMPARE(app.host.lastRequest(userReport).variables,
                 Variables({{"schoolid", "a+b&c@school.example"}}));
        QCOMPARE(app.host.lastRequest(userReport).headers["cookie"], "session=abc");
        // The point (500, 300) lies inside the viewport, which spans 112 to 1002 across and 58 to
        // 500 down. Green there means the page is really painted and not merely fetched.
        QTRY_COMPARE_WITH_TIMEOUT(app.screenshot().pixelColor(500, 300), QColor(Qt::green), patience);
        // A page takes no input for its first moments.
        QTRY_VERIFY_WITH_TIMEOUT(!app.tapAt({500, 300}).host.requests("/next").isEmpty(), patience);

        // Lets the opening animation run out, so that the handle is measured and tapped in its
        // final place.
        app.advance(1s);
        QCOMPARE(app.frame("reportframe"), 14);
        const QSizeF closeSize = app.touchSize(handle);
        QVERIFY2(closeSize.width() >= 44 && closeSize.height() >= 44,
                 qPrintable(QString("%1 x %2").arg(closeSize.width()).arg(closeSize.height())));
        app.tap(handle);
        QVERIFY(nothingIsLeft(app));
        // The closing animation has to finish first, because a tap during it is ignored and the
        // report would not open again below.
        app.advance(1s);

        // Reloading the user inside the callback makes the guest current once the sign-out is
        // done. The next report must then carry the guest's name and no cookie.
        UserServer().signoutaccount([](int) { UserServer::GetCurrentUserInfo(); });
        app.tap(handle);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find("load_fr"), patience);
        // The raw target is compared here because the decoded variables would not show whether the
        // space was sent as %20.
        QVERIFY(app.host.lastRequest(userReport).target.endsWith("?schoolid=Press%20Here"));
        QCOMPARE(app.host.lastRequest(userReport).headers["cookie"], "");
    }

    void theHandleClosesAnOpeningPanelButLeavesAClosingOneAlone()
    {
        AppDriver app;
        app.start().tap(handle);
        // The loading notice is up as soon as the panel starts to open, and the buttons behind it
        // must already be out of reach.
        QVERIFY(app.find("load_fr") && !app.canTap(rankingButton) && !app.canTap("Refresh"));
        app.tap(handle);
        QCOMPARE(app.frame("reportframe"), 15);
        // Three frames in, the panel is still closing. The tap that follows must not open it
        // again, so it ends on frame 1 with nothing left.
        app.advanceFrames(3);
        app.tap(handle);
        QVERIFY(nothingIsLeft(app));
        app.advance(1s);
        QCOMPARE(app.frame("reportframe"), 1);
    }

    void aPageThatFailsOffersToTryAgainAndAllLeavesWithTheMainScreen()
    {
        AppDriver app;
        app.host.on(userReport, Reply::error(500));
        app.start().tap(handle);
        QTRY_COMPARE_WITH_TIMEOUT(app.frame("load_fr"), 2, patience);
        QVERIFY(app.canTap("load_fr/retry"));
        // Leaving the main screen while the failure notice is up must take the notice away with
        // the panel.
        app.root().gotoAndStop(RootState::Packages);
        QVERIFY(nothingIsLeft(app));
    }

    void aReportThatDoesNotComeOffersToTryAgain_data()
    {
        QTest::addColumn<bool>("online");
        // The two rows reach the same notice by different ways: offline, the load fails by itself;
        // online, the held request has to run into the time limit.
        QTest::newRow("offline") << false;
        QTest::newRow("no answer") << true;
    }

    void aReportThatDoesNotComeOffersToTryAgain()
    {
        QFETCH(bool, online);
        AppDriver app;
        app.host.on(userReport, page);
        app.start();
        app.host.setOnline(online);
        app.host.hold(userReport);
        app.tap(handle);
        if (online) {
            QTRY_VERIFY_WITH_TIMEOUT(!app.host.requests(userReport).isEmpty(), patience);
            // Brackets the limit: after 14 seconds the notice still says loading, and the 15th
            // second turns it to the failure frame.
            app.advance(14s);
            QCOMPARE(app.frame("load_fr"), 1);
            app.advance(1s);
        }
        QTRY_COMPARE_WITH_TIMEOUT(app.frame("load_fr"), 2, patience);
        QVERIFY(app.texts("load_fr").contains("The report could not be loaded."));
        QVERIFY(!viewport());

        app.host.setOnline(true);
        // The hold was set for both rows, so it has to be lifted even for the offline one or the
        // retry would hang as well.
        app.host.release();
        app.tap("load_fr/retry");
        QCOMPARE(viewport(), QRectF(112, 58, 890, 442));
        QTRY_VERIFY_WITH_TIMEOUT(!app.find("load_fr"), patience);
        // Another 15 seconds pass to show that no time limit still running takes away a page that
        // has loaded.
        app.advance(15s);
        QVERIFY(viewport());
    }

    void theReportMenuLoadsThePageAfreshEachTime()
    {
        StageDriver app;
        app.host.on(userReport, page);
        app.show("import Phonics.Records; Clip { ReportMenu { name: 'menu' } }");
        // The first tap opens the menu and the second folds it back to frame 1; the tap after the
        // check opens it again for the loop.
        app.tap("menu/rpt_but").tap("menu/rpt_but");
        QCOMPARE(app.frame("menu"), 1);
        app.tap("menu/rpt_but");
        // The count grows from 1 to 2 because closing discards the page, so showing it again has
        // to fetch it again.
        for (const int loads : {1, 2}) {
            app.tap("menu/showrepbut");
            QCOMPARE(viewport(), QRectF(112, 58, 838, 442));
            QTRY_VERIFY_WITH_TIMEOUT(!app.find("load_fr"), patience);
            QCOMPARE(app.host.requests(userReport).size(), loads);
            app.tap("menu/closerepbut");
            QCOMPARE(app.frame("menu"), 2);
            QVERIFY(nothingIsLeft(app));
        }
    }

    void theReportZoomsWithTheStageAndMeetsItsStripWithoutASeam_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1024 x 552") << QSize(1024, 552);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("2340 x 1080") << QSize(2340, 1080);
    }

    void theReportZoomsWithTheStageAndMeetsItsStripWithoutASeam()
    {
        QFETCH(QSize, window);
        AppDriver app(window);
        const QColor ground(0xff, 0xf9, 0xec);
        app.host.on(userReport, {.body = "<body style='margin:0;background:#fff9ec'>"
                                         "<div style='width:100px;height:100px;background:#f00'></div>",
                                 .headers = "Content-Type: text/html\r\n"});
        app.startAs(teacher).tap(handle);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find("load_fr"), patience);

        const Stage& stage = Stage::instance();
        // Converts a stage point to a whole window pixel, since screenshots are read in window
        // pixels while the viewport is given in stage units.
        const auto inWindow = [&](QPointF point) { return stage.mapToScene(point).toPoint(); };
        // A square of 100 page pixels, measured along a row through it.
        const auto side = [&] {
            const QImage shot = app.screenshot();
            // Starts 20 units below the page's top edge, well inside the red square, so that the
            // row crosses its full width.
            const QPoint from = inWindow(viewport()->topLeft() + QPointF(0, 20));
            int red = 0;
            for (int x = from.x(); x < shot.width(); ++x)
                red += shot.pixelColor(x, from.y()) == QColor(Qt::red);
            return red;
        };
        // At a scale of 1 the square must measure 100 pixels. The measurement is repeated because
        // the page may not be painted at its final zoom yet.
        QTRY_COMPARE_WITH_TIMEOUT(side(), qRound(100 * stage.scale()), patience);

        // Down from the page into the strip below it, every row is the page's or the strip's.
        const QImage shot = app.screenshot();
        // The viewport starts at 58 and is 442 high, so the page ends at 500. Seven rows around
        // that edge are read, and any blended or foreign colour among them fails the exact
        // comparison.
        const QPoint bottom = inWindow({500, 500});
        for (int y = bottom.y() - 3; y <= bottom.y() + 3; ++y) {
            const QColor colour = shot.pixelColor(bottom.x(), y);
            QVERIFY2(colour == ground || colour == QColor(Qt::white), qPrintable(colour.name()));
        }
    }

    void theSchoolReportCoversTheStageWhileItExists()
    {
        StageDriver app;
        app.show("import Phonics.Records; Clip { Student_report { name: 'report' } }");
        QCOMPARE(viewport(), QRectF(0, 0, 1024, 552));
        QTRY_COMPARE_WITH_TIMEOUT(app.host.lastRequest(schoolReport)["schoolid"], "114", patience);
        // The report has no handle of its own here; removing the clip must take the web view and
        // the notices with it.
        app.at("report").remove();
        QVERIFY(nothingIsLeft(app));
    }

    void aPointsPopUpParksItself()
    {
        AppDriver app;
        app.start();
        QCOMPARE(app.at("pointsMC").position(), parkedPlace);
        for (const char* layout : {"Records/PointsPopup", "Records/PointsPopup2"}) {
            // Both layouts get the same name so that one path finds their close button. Closing
            // only moves a pop-up to the parked place, hence the remove() before the next one is
            // added.
            Clip* popup = app.root().addChild(Library::create(layout, {{"name", "popup"}}));
            app.tap("popup/close_btn");
            QCOMPARE(popup->position(), parkedPlace);
            popup->remove();
        }
    }
};

QTEST_MAIN(ReportsTest)
#include "ReportsTest.moc"
