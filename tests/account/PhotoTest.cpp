/*
 * Drives the account photo from camera to host and back: a filmed scene is snapped and uploaded,
 * and the outcome is read from the request body, the database, Config and one pixel of the
 * screenshot. A fresh AccountDriver stands for the app in each test, and cleanup() destroys it
 * before checking that the temporary directory is empty, so a file left there fails the test. The
 * host answers from a script, so a reply has to be registered before the tap that asks for it, as
 * snap() does.
 */
#include "core/data/Config.h"
#include "platform/device/Directories.h"
#include "tests/account/AccountDriver.h"
#include "ui/account/PhotoFolder.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace {

const QString widget = user + "loginjack/photo/";
const QString cameraButton = widget + "addpic/photobut";
const QString uploadPage = "/userphoto/save.asp";

/// A wide picture, red where it is square and blue at its sides.
QImage scene()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The red square starts at 80 because (640 - 480) / 2 = 80, so a centred square crop is red
    // from edge to edge, and an off-centre crop or a squeezed picture lets blue in. The temporary
    // painter ends with this statement, before the picture is returned.
    QPainter(&picture).fillRect(80, 0, 480, 480, Qt::red);
    return picture;
}

Reply image(Qt::GlobalColor colour)
{
    QImage picture(160, 160, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer bytes;
    // PNG loses nothing, so shownColour() can compare the colour exactly.
    picture.save(&bytes, "PNG");
    return {bytes.data()};
}

// The accepted form of an upload answer. Success is the text "true";
// anyOtherAnswerChangesNothing() shows that a JSON boolean does not count.
Reply storedAs(const QString& name)
{
    return Reply::json({{"success", "true"}, {"picturename", name}});
}

} // namespace

class PhotoTest : public QObject {
    Q_OBJECT

private slots:
    // Has to happen before an app exists, so that temporary files land in the directory that
    // cleanup() inspects.
    void initTestCase() { qputenv("TMPDIR", m_temporary.path().toLocal8Bit()); }
    void init() { m_app.emplace(); }

    void cleanup()
    {
        // The app goes first, so that whatever it deletes on its way out is not counted as left
        // behind.
        m_app.reset();
        QVERIFY(QDir(m_temporary.path()).isEmpty());
    }

    void aPhotoGoesToTheHostTheAccountAndTheCard()
    {
        AccountDriver& app = *m_app;
        app.startAs(student);
        // The row is changed behind the running app, which is then started again below to pick up
        // old.png.
        app.execute("UPDATE UserInfo SET userpic = 'old.png'");
        app.host.on("/userphoto/old.png", image(Qt::yellow));
        app.host.on("/userphoto/new.png", image(Qt::green));
        app.start().tap("loginsignup");
        QCOMPARE(shownColour(), Qt::yellow);

        app.tap(cameraButton).tap(widget + "snappic");
        // No frame has been filmed yet, so the snap button has nothing to send.
        QVERIFY(app.host.requests(uploadPage).isEmpty());
        app.devices.film(scene());
        QCOMPARE(shownColour(), Qt::red);
        app.host.on(uploadPage, storedAs("new.png"));
        app.tap(widget + "snappic");

        const QByteArray form = app.host.lastRequest(uploadPage).body;
        // It is 5 March 2026, 07:08.
        const QByteArray seconds = QByteArray::number(Clock::now().time().second());
        // The name is built from unpadded numbers with the month counted from 0: 2026, 2, 5, 7, 8,
        // then the seconds.
        QVERIFY(form.contains("name=\"Filedata\"; filename=\"IMG20262578" + seconds + ".jpg\""));
        // The first blank line ends the headers of the first part, so the picture has to be that
        // part. The JPEG reader stops at the end of the image and ignores the closing boundary.
        const QImage sent = QImage::fromData(form.mid(form.indexOf("\r\n\r\n") + 4), "JPEG");
        QCOMPARE(sent.size(), QSize(160, 160));
        // Columns 2 and 157 of 160 lie just inside both edges, where a wrong crop would show blue.
        // JPEG is lossy, hence limits instead of exact colours.
        QVERIFY(sent.pixelColor(2, 80).red() > 240 && sent.pixelColor(157, 80).blue() < 16);

        QCOMPARE(app.devices.runningCamera(), -1);
        // Green can only come from the host's new.png, since the filmed scene is red here: the
        // card shows the stored picture, not the preview.
        QCOMPARE(shownColour(), Qt::green);
        QCOMPARE(app.rows("SELECT userpic FROM UserInfo"), {"new.png"});
        QCOMPARE(Config::CurrentUser->userpic, "new.png");
        QCOMPARE(app.host.lastRequest("updatepicture")["picname"], "new.png");
        QCOMPARE(app.host.lastRequest("updatepicture")["email"], student.email);
    }

    void theCameraRunsOnlyWhileItsPreviewShows_data()
    {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<int>("taken");
        // With three cameras index 1 is expected to run; a single camera leaves only index 0.
        QTest::newRow("three") << 3 << 1;
        QTest::newRow("one") << 1 << 0;
    }

    void theCameraRunsOnlyWhileItsPreviewShows()
    {
        QFETCH(int, cameras);
        AccountDriver& app = *m_app;
        app.devices.cameras = cameras;
        app.startAs(student);
        // Starting and signing in must not even list the cameras.
        QCOMPARE(app.devices.cameraListings, 0);
        // The second tap closes the preview again, which has to stop the camera and disable the
        // snap button.
        app.tap("loginsignup").tap(cameraButton).tap(cameraButton);
        QCOMPARE(app.devices.runningCamera(), -1);
        QVERIFY(!app.canTap(widget + "snappic"));
        // Here the whole card is closed while the preview is still open.
        app.tap(cameraButton).tap(user + "closebut");
        QCOMPARE(app.devices.runningCamera(), -1);
        app.tap("loginsignup").tap(cameraButton);
        QTEST(app.devices.runningCamera(), "taken");
        QVERIFY(app.host.requests().isEmpty());
        app.signOut();
        QCOMPARE(app.devices.runningCamera(), -1);
    }

    void withoutACameraItsButtonIsUnavailable()
    {
        m_app->devices.cameras = 0;
        m_app->startAs(student).tap("loginsignup");
        QVERIFY(m_app->at(cameraButton).isVisible() && !m_app->canTap(cameraButton));
    }

    void anyOtherAnswerChangesNothing()
    {
        AccountDriver& app = *m_app;
        app.startAs(student).tap("loginsignup");
        // In turn: a boolean instead of text, no picture name, no JSON at all, a lost connection,
        // and two names that hold a path or a query.
        for (const Reply& reply :
             {Reply::json({{"success", true}, {"picturename", "a.jpg"}}), Reply::json({{"success", "true"}}),
              Reply{"<html>"}, Reply::loss(), storedAs("../DorvSelf/a.jpg"), storedAs("a.jpg?b")}) {
            app.host.forgetRequests();
            snap(reply);
            // The one request is the upload itself; a second would be the updatepicture that
            // follows an accepted name.
            QCOMPARE(app.host.requests().size(), 1);
            QCOMPARE(app.rows("SELECT userpic FROM UserInfo"), {"none.jpg"});
        }
    }

    void anAnswerForTheUserBeforeIsDropped()
    {
        AccountDriver& app = *m_app;
        app.startAs(student).tap("loginsignup");
        app.host.hold(uploadPage);
        snap(storedAs("tom.jpg"));
        // The upload is still unanswered at sign-out, so its reply meets an app without that user.
        // Finding tom.jpg in the row would mean it was written to the wrong account.
        app.signOut();
        app.host.release();
        app.settle();
        QCOMPARE(app.rows("SELECT userpic FROM UserInfo"), {"NULL"});
        QVERIFY(app.host.requests("updatepicture").isEmpty());
    }

    void aDownloadSkipsWhatIsMissingOrUnsafeAndEndsAtAFailedWrite()
    {
        // Each file's content is its own request path, which lets the size check below tell a
        // whole file from an empty one.
        m_app->host.otherwise([](const auto& request) {
            return request.path.endsWith("missing") ? Reply::error(404) : Reply{request.path.toUtf8()};
        });
        const QDir storage = Directories::privateStorage();
        int completions = 0;
        PhotoFolder::download({"a", "missing", "../escaped", "b"}, [&completions] { ++completions; });
        m_app->settle();
        QCOMPARE(completions, 1);
        QCOMPARE(storage.entryList(QDir::Files), QStringList({"a", "b"}));
        QCOMPARE(QFileInfo(storage.filePath("b")).size(), qstrlen("/userphoto/b"));
        QVERIFY(!storage.exists("../escaped"));

        // A directory occupies the name, so writing that file must fail. The download then ends
        // without fetching "c" and without calling back, which leaves the count at 1.
        QVERIFY(storage.mkdir("blocked"));
        PhotoFolder::download({"blocked", "c"}, [&completions] { ++completions; });
        m_app->settle();
        QCOMPARE(completions, 1);
        QVERIFY(!storage.exists("c"));
    }

private:
    // Needs the card open and its preview closed, because the camera button toggles the preview.
    // The frame is filmed before the second tap, or there would be nothing to send.
    void snap(const Reply& reply)
    {
        m_app->host.on(uploadPage, reply);
        m_app->tap(cameraButton).devices.film(scene());
        m_app->tap(widget + "snappic");
    }

    QColor shownColour()
    {
        // The point is mapped from the item to the scene, so it stays right wherever the card is
        // placed.
        return m_app->screenshot().pixelColor(m_app->at(widget + "bgbg2").mapToScene({80, 40}).toPoint());
    }

    QTemporaryDir m_temporary;
    std::optional<AccountDriver> m_app;
};

QTEST_MAIN(PhotoTest)
#include "PhotoTest.moc"
