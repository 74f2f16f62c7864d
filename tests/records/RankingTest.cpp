/*
 * Drives the ranking board against a scripted host and checks both what it shows and what it
 * sends. Each test builds its own AppDriver, scripts answers with host.on(), taps the ranking
 * button and then reads texts, frames, table rows or recorded requests. ranking() and photo() make
 * the list and the picture that the board consumes, and showsPhoto() reads the outcome back from a
 * row. An answer kept back with hold() has no effect to check until release() and settle() have
 * run.
 */
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/media/Bitmap.h"
#include "tests/records/Teaching.h"
#include "ui/records/standing.h"

#include <QBuffer>

namespace {

// The state defaults to the number 1, while the first test passes the string "1", so between them
// the tests cover both JSON forms of a good answer.
Reply ranking(const QStringList& photos, const QJsonValue& state = 1)
{
    QJsonArray entries;
    for (const QString& photo : photos) {
        // entries.size() is read before the append, so the first name is "Pupil 0" and each number
        // equals the row's index on the board. The tags are there to prove that a name is shown as
        // it stands and not rendered as markup.
        entries.append(QJsonObject{{"name", QString("<b>Pupil %1</b>").arg(entries.size())},
                                   {"time", 12},
                                   {"detailclick", "7"},
                                   {"userpic", photo}});
    }
    return Reply::json({{"state", state}, {"reportstring", entries}});
}

Reply photo()
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The picture is encoded in memory; QImage::save() opens the closed buffer for writing itself,
    // so no open() call is needed.
    QBuffer file;
    image.save(&file, "JPEG");
    return {file.data()};
}

bool showsPhoto(const AppDriver& app, int row)
{
    // Both conditions count: a picture that is loaded but not fully opaque, and an opaque holder
    // without a picture, are each taken as no photo.
    const auto& holder = app.at<Bitmap>(QString("standing/bgbg%1").arg(row));
    return holder.opacity() == 1 && !holder.image().isNull();
}

} // namespace

class RankingTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstTenShowWithThePhotosThatCanBeLoaded()
    {
        AppDriver app;
        // Twelve entries for ten places: row 0 has a photo that loads, rows 1 to 5 have names that
        // must show nothing, and rows 6 to 11 repeat the good one.
        app.host.on(rankingList,
                    ranking(QStringList{"a.jpg", "none.jpg", "", "gone.jpg", "../x.jpg", "save.asp?x=1"}
                                + QStringList(6, "a.jpg"),
                            "1"));
        app.host.on("/userphoto/a.jpg", photo());
        app.start().tap(rankingButton);
        QCOMPARE(app.host.lastRequest(rankingList).variables,
                 Variables({{"mypackage", "literature"}, {"stagename", "Classic"}, {"action", rankingList}}));
        QCOMPARE(app.text("standing/text_9"), "<b>Pupil 9</b>");
        QCOMPARE(app.text("standing/time_9"), "12");
        QCOMPARE(app.text("standing/dtime_9"), "7");
        // Of the ten rows, 0 and 6 to 9 show a photo. Row 3 stays empty because no picture is
        // scripted for gone.jpg.
        for (int row = 0; row < 10; ++row)
            QCOMPARE(showsPhoto(app, row), row == 0 || row > 5);
        // Requests with an action are calls for data; any other must be for one of the two
        // plausible photos. So "none.jpg", the empty name, the path with ".." and the name with a
        // query must never be requested at all.
        for (const Request& request : app.host.requests()) {
            QVERIFY2(!request["action"].isEmpty() || request.path == "/userphoto/a.jpg"
                         || request.path == "/userphoto/gone.jpg",
                     request.target);
        }

        // The first of these arrives while the full list is still on the board, so an empty row 0
        // shows that old names and photos are cleared and not left standing.
        for (const Reply& unusable : {ranking({"a.jpg"}, 0), Reply::state(1), Reply{"<html>"}}) {
            app.host.on(rankingList, unusable);
            app.tap(rankingButton);
            QCOMPARE(app.text("standing/text_0"), "");
            QVERIFY(!showsPhoto(app, 0));
        }
    }

    void aLatePhotoNeverLandsBesideAnotherName()
    {
        AppDriver app;
        app.host.on(rankingList, ranking({"a.jpg"}));
        app.host.on("/userphoto/a.jpg", photo());
        // The first list's photo is held until the second list has replaced its name. Row 0 then
        // belongs to "none.jpg", and the picture that arrives late must be dropped.
        app.host.hold("/userphoto/a.jpg");
        app.start().tap(rankingButton);
        app.host.on(rankingList, ranking({"none.jpg"}));
        app.tap(rankingButton);
        app.host.release();
        app.settle();
        QVERIFY(!showsPhoto(app, 0));
    }

    void theGuestsUnsetUsageGoesUpAsNull()
    {
        AppDriver app;
        acceptAll(app.host, {pointUpload});
        app.start();
        Config::loginaccessUsername = "DEMO_key";
        Config::storeLocation(1.5, 2);
        app.tap(rankingButton);
        // The guest still uploads under the name "Press Here". An unset time is sent as the word
        // "null", and the stored location 1.5 and 2 becomes "1.5::2", without a padded decimal.
        QCOMPARE(app.host.lastRequest(pointUpload).variables, Variables({{"username", "Press Here"},
                                                                         {"location", "1.5::2"},
                                                                         {"comid", "DEMO_key"},
                                                                         {"id", "1"},
                                                                         {"time", "null"},
                                                                         {"stagename", "Classic"},
                                                                         {"action", pointUpload}}));
        QCOMPARE(app.rows("SELECT point, sub_point FROM UserInfo"), {"1000|0"});
        QCOMPARE(app.host.requests().size(), 2);
    }

    void oneChainRunsAtATimeAndSettlesOnlyWhatItSent()
    {
        AppDriver app;
        addPlays(app, 1);
        acceptAll(app.host, {pointUpload, playUpload});
        // Holding the first upload keeps the chain open while the user goes on counting points,
        // changes screens, reopens the board and closes it.
        app.host.hold(pointUpload);
        app.startAs(teacher).execute("UPDATE UserInfo SET sub_point = 4");
        app.tap(rankingButton);
        UserServer().subUserPoint();
        app.root().gotoAndStop(RootState::Packages);
        app.root().gotoAndStop(RootState::Main);
        app.tap(rankingButton).tap("standing/closebut");
        // The board is closed before any answer arrives, so the rest of the chain has to run
        // without it.
        QVERIFY(!app.find("standing/text_0"));

        app.host.on(rankingList, ranking({"a.jpg"}));
        app.host.release();
        app.settle();
        // The second tap on the ranking button came while the first upload was still open and must
        // not start another.
        QCOMPARE(app.host.requests(pointUpload).size(), 1);
        // Four points were pending when the request left, and subUserPoint() added one while it
        // was held. The answer settles the four that were sent, so 4 + 1 - 4 leaves 1 pending.
        QCOMPARE(app.rows("SELECT point, sub_point FROM UserInfo"), {"496|1"});
        QCOMPARE(app.host.lastRequest(playUpload).variables, Variables({{"username", teacher.email},
                                                                        {"process", "lesson1"},
                                                                        {"location", "1.5::2.5"},
                                                                        {"comid", "李安 Ann"},
                                                                        {"id", "1"},
                                                                        {"time", "1"},
                                                                        {"stagename", "Literature"},
                                                                        {"action", playUpload}}));
        QCOMPARE(app.host.lastRequest(rankingList)["stagename"], "All");
    }

    void aChainEndsWhereItsAnswerIsUnusable()
    {
        AppDriver app;
        addPlays(app, 1);
        // An answer without an equals sign is unusable, so the play records that would follow the
        // points are not sent.
        app.host.on(pointUpload, {"busy"});
        app.host.on(playUpload, {"busy"});
        app.startAs(teacher).tap(rankingButton);
        QVERIFY(app.host.requests(playUpload).isEmpty());

        // "result=" names no row but is still a usable answer, so the chain moves on to the play
        // records and breaks off there.
        app.host.on(pointUpload, {"result="});
        app.tap(rankingButton);
        QCOMPARE(app.host.requests(playUpload).size(), 1);
        // Two taps have asked for two lists; a chain that breaks off adds none.
        QCOMPARE(app.host.requests(rankingList).size(), 2);
    }

    void aStageTabAsksForItsListAndMovesTheHighlight()
    {
        AppDriver app;
        app.start().tap(rankingButton);
        // Each row gives the tab, the stage it must ask for and the highlight's frame. Numbered
        // tabs sit one frame past their number, so tab 1 gives 2 and tab 10 gives 11; the tab for
        // all stages takes 12.
        for (const auto& [tab, stage, highlight] :
             {std::tuple("show_record1", "Classic", 2),
              std::tuple("show_record10", "M10_ESCAPE_fantasy_playground", 11),
              std::tuple("show_recordall", "All", 12)}) {
            app.at<standing>("standing").showStageTab(tab);
            app.settle();
            QCOMPARE(app.host.lastRequest(rankingList)["stagename"], stage);
            QCOMPARE(app.frame("standing/butshadow"), highlight);
        }
        // Pressing the ranking button again puts the highlight back on frame 1, whichever tab was
        // chosen before.
        app.tap(rankingButton);
        QCOMPARE(app.frame("standing/butshadow"), 1);
    }
};

QTEST_MAIN(RankingTest)
#include "RankingTest.moc"
