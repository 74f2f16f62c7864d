/*
 * Checks how the banner area fetches its list, stores pictures and links, and opens a link on a
 * tap. The host's replies are scripted, and addresses meant for the desktop are caught by the test
 * object, so each test compares stored rows, requests made and addresses opened.
 */
#include "lessons/tools/Files.h"
#include "platform/device/Directories.h"
#include "tests/support/AppDriver.h"
#include "ui/browse/BannerArea.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QTest>

namespace {

using Reply = ScriptedHost::Reply;

const QString area = "sidebar/advertmv";
const QString folder = "/advertisement_banner/";
const QString listPage = folder + "advertisement.asp";
const QString stored = "SELECT * FROM AdvertisementBar";

QByteArray pictureFor(const QString& file)
{
    return Files::read(Directories::install().filePath("res/icon/" + file));
}

void fetch(AppDriver& app, const QString& date, const QJsonArray& files, const QJsonArray& links)
{
    app.host.on(listPage, Reply::json({{"pngfile", files}, {"link_address", links}, {"date", date}}));
    for (const QString file : {"song.png", "quiz.png"})
        app.host.on(folder + file, Reply{pictureFor(file)});
    // Requests from the app's start or an earlier fetch are dropped here, so counts taken
    // afterwards cover this fetch alone.
    app.host.forgetRequests();
    app.at<BannerArea>(area).fetchBanners();
    app.settle();
}

} // namespace

class BannerTest : public QObject {
    Q_OBJECT

public slots:
    // The URL handler calls this slot by name. It is public because Qt Test runs private slots as
    // tests.
    void browse(const QUrl& address) { m_opened.append(address.toString()); }

private slots:
    void init()
    {
        // One object serves all the tests, so addresses from the test before would otherwise
        // remain.
        m_opened.clear();
        // Catching "file" too makes an attempt to open a local file show up in the list instead of
        // reaching the desktop.
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "browse");
    }

    void cleanup()
    {
        for (const char* scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void bannersAreDownloadedOncePerDate()
    {
        AppDriver app;
        fetch(app.start(), "May", {"song.png", "quiz.png"}, {"https://a.example", "https://b.example"});
        QCOMPARE(app.rows(stored),
                 QStringList({"song.png|https://a.example|May", "quiz.png|https://b.example|May"}));
        for (const QString file : {"song.png", "quiz.png"})
            QCOMPARE(Files::read(Directories::privateStorage().filePath(file)), pictureFor(file));
        app.tap(area);

        // With the date unchanged, only the list is requested. The next tap still opens a.example
        // from the first list, not c.example.
        fetch(app, "May", {"other.png"}, {"https://c.example"});
        QCOMPARE(app.host.requests().size(), 1);
        app.tap(area);

        // A new date replaces both old rows with the one in the new list.
        fetch(app, "June", {"quiz.png"}, {"https://d.example"});
        QCOMPARE(app.rows(stored), {"quiz.png|https://d.example|June"});
        app.tap(area);
        QCOMPARE(m_opened, QStringList({"https://b.example", "https://a.example", "https://d.example"}));
    }

    void aListCannotNameOtherFilesOrOpenThem()
    {
        AppDriver app;
        fetch(app.start(), "May", {"../res/t.sqlite", "song.png"},
              {"https://a.example", "file:///etc/passwd"});
        // The path with "../" is dropped together with its link, while song.png keeps the second
        // link. The two requests are the list and song.png.
        QCOMPARE(app.rows(stored), {"song.png|file:///etc/passwd|May"});
        QCOMPARE(app.host.requests().size(), 2);
        app.tap(area);
        QCOMPARE(m_opened, QStringList());
    }

    void aFailedRequestChangesNothing()
    {
        AppDriver app;
        app.start().execute("INSERT INTO AdvertisementBar VALUES ('a.png', 'https://a.example', 'May')");
        // The three replies are an HTTP error, a body that is not JSON, and a state without any
        // list. The row inserted above must survive each.
        for (const Reply& reply : {Reply::error(500), Reply{"<html>"}, Reply::state(1)}) {
            app.host.on(listPage, reply);
            app.at<BannerArea>(area).fetchBanners();
            app.settle();
            QCOMPARE(app.rows(stored), {"a.png|https://a.example|May"});
            QVERIFY(!app.canTap(area));
        }
    }

    void theShippedBannerFitsTheArea()
    {
        AppDriver app;
        app.start().at<BannerArea>(area).showShippedBanner();
        app.settle();
        QCOMPARE(app.at(area).childClips().size(), 1);
        QCOMPARE(app.at(area).bounds(), app.at(area).boundingRect());
    }

private:
    QStringList m_opened;
};

QTEST_MAIN(BannerTest)
#include "BannerTest.moc"
