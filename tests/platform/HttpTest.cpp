/*
 * Sends real requests to the sandbox's own host and checks form and file encoding, the timeout,
 * what reaches the log, how long cookies live and which file names are accepted. Answers arrive
 * later through a handler, so each case has to settle or advance the clock before it compares
 * them.
 */
#include "platform/device/Directories.h"
#include "tests/support/Sandbox.h"

#include <QTest>

namespace {

class Device : public Sandbox {
public:
    using Sandbox::restartProcess;

    // A request without an answer is noted as "failed", so outcomes and their order can be
    // compared as one list. The handler keeps a pointer to this device, which must outlive the
    // request.
    Http::Handler note()
    {
        return [this](const Http::Answer& answer) { answers.append(answer.value_or("failed")); };
    }

    QByteArrayList answers;
};

} // namespace

class HttpTest : public QObject {
    Q_OBJECT

private slots:
    void formsAndFilesArrive()
    {
        Device device;
        device.host.on("/page", {"ok"});
        const QUrl page = Http::address(device.host.address() + "/page");
        // In a form & parts fields, + means a space and % starts an escape, so the name arrives
        // whole only if all three are encoded.
        Http::post(page, {{"name", "Zoë & 李 +1%"}}, device.note());
        device.settle();
        QCOMPARE(device.host.lastRequest()["name"], "Zoë & 李 +1%");

        // A file that cannot be opened returns false and never calls the handler, hence just two
        // answers below.
        QVERIFY(!Http::upload(page, "Filedata", "/no/such/file", "image/jpeg", device.note()));
        QVERIFY(Http::upload(page, "Filedata", device.databasePath(), "image/jpeg", device.note()));
        device.settle();
        const QByteArray body = device.host.lastRequest().body;
        QVERIFY(body.contains(R"(name="Filedata"; filename="t.sqlite")")
                && body.contains("\r\n\r\nSQLite format 3"));
        QCOMPARE(device.answers, QByteArrayList({"ok", "ok"}));
    }

    void silenceAndRefusalFailWithoutLoggingTheQuery()
    {
        Device device;
        const QUrl page = Http::address(device.host.address() + "/page", {{"password", "hunter2"}});
        device.host.hold();
        Http::get(page, device.note());
        // The limit is 30 seconds: nothing may have failed after 29, and one more second brings
        // the failure.
        device.advance(29s);
        QVERIFY(device.answers.isEmpty());
        device.advance(1s);

        device.host.release();
        device.host.setOnline(false);
        Http::get(page, device.note());
        device.settle();
        QCOMPARE(device.answers, QByteArrayList({"failed", "failed"}));
        QVERIFY(device.log.mentions("/page") && !device.log.mentions("hunter2"));
    }

    void cookiesLastUntilTheyAreDropped()
    {
        Device device;
        device.host.on("/in", {.body = "ok", .headers = "Set-Cookie: session=abc; Path=/; HttpOnly\r\n"});
        const auto get = [&](const char* path) { Http::get(device.host.address() + path, device.note()); };
        get("/in");
        device.settle();
        const QFileInfo stored(Directories::privateStorage().filePath(".cookies"));
        QVERIFY(stored.exists());
        QCOMPARE(stored.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

        // After the restart the cookie can come only from the stored file.
        device.restartProcess();
        get("/last");
        // The request to /last is already on its way and keeps its cookie. The restart below
        // proves that the stored copy is gone too.
        Http::dropCookies();
        device.settle();
        device.restartProcess();
        get("/after");
        device.settle();
        QCOMPARE(device.host.lastRequest("/last").headers["cookie"], "session=abc");
        QCOMPARE(device.host.lastRequest("/after").headers["cookie"], "");
    }

    void onlyPlainFileNamesPass()
    {
        for (const char* name : {"a.jpg", "IMG 2026-1.JPG", "李.png"})
            QVERIFY2(Directories::isPlainFileName(name), name);
        // "%2e%2e" is ".." once a URL is decoded, and the newline in "a\n" would slip past a
        // pattern that ends in $.
        for (const char* name :
             {"", "..", ".cookies", "../a", "a/b", "a\\b", "%2e%2e", "a?b", "a#b", "c:a", "a\n"})
            QVERIFY2(!Directories::isPlainFileName(name), name);
    }
};

QTEST_MAIN(HttpTest)
#include "HttpTest.moc"
