// What one client can send the service on a connection of its own, and what it must not get away with.

#include "tests/service/School.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

namespace {

constexpr char Banners[] = "GET /advertisement_banner/advertisement.asp HTTP/1.1\r\nHost: school\r\n\r\n";

/// A raw connection to the service from a loopback address of its own choosing.
class Client : public QTcpSocket {
public:
    Client(const ServiceProcess& service, const QString& source = {})
    {
        if (!source.isEmpty() && !bind(QHostAddress(source)))
            qFatal("Cannot send from %s", qPrintable(source));
        connectToHost("127.0.0.1", QUrl(service.address()).port());
        waitForConnected();
    }

    void send(const QByteArray& bytes)
    {
        write(bytes);
        while (bytesToWrite() > 0 && waitForBytesWritten()) {
        }
    }

    /// All that comes until the service closes the connection, or the time is up.
    QByteArray answers(int waitMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (state() == ConnectedState && clock.elapsed() < waitMs)
            waitForReadyRead(50);
        return readAll();
    }

    /// The status of the first answer, or 0 when none came in time.
    int status(int waitMs = 5000)
    {
        if (!canReadLine() && !waitForReadyRead(waitMs))
            return 0;
        return readLine().split(' ').value(1).toInt();
    }
};

int statusOf(const ServiceProcess& service, const QByteArray& request, int waitMs = 5000)
{
    Client client(service);
    client.send(request);
    return client.status(waitMs);
}

QByteArray photoUpload(const QByteArray& cookie, const QByteArray& body)
{
    return "POST /userphoto/save.asp HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=B\r\nCookie: "
           + cookie + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

class ServiceConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_service.start()); }

    void longOrManyHeaderFieldsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("status");
        QTest::newRow("ordinary") << QByteArray("Cookie: theme=1\r\n") << 200;
        // Beyond what a field of the parser can hold at all.
        QTest::newRow("long value") << "X-Note: " + QByteArray(70'000, 'a') + "\r\n" << 431;
        QTest::newRow("long cookie") << "Cookie: a=" + QByteArray(65'534, 'b') + "\r\n" << 431;
        QTest::newRow("all together too long")
            << QByteArray("X-Note: " + QByteArray(1000, 'c') + "\r\n").repeated(40) << 431;
        QTest::newRow("many empty") << QByteArray("X:\r\n").repeated(250'000) << 431;
        QTest::newRow("empty name") << QByteArray(": a\r\n") << 400;
    }

    void longOrManyHeaderFieldsAreRefused()
    {
        QFETCH(QByteArray, fields);
        QFETCH(int, status);
        Client client(m_service);
        client.send("GET /advertisement_banner/advertisement.asp HTTP/1.1\r\nHost: school\r\n" + fields
                    + "\r\n");
        QCOMPARE(client.status(), status);
        if (status != 200)
            QVERIFY(client.waitForDisconnected());
        QCOMPARE(statusOf(m_service, Banners), 200);
    }

    void fieldsBeyondTheParserEndOnlyTheirRequest()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--header-fields-kib", "256"}));
        QCOMPARE(statusOf(service, "GET / HTTP/1.1\r\nCookie: a=" + QByteArray(70'000, 'b') + "\r\n\r\n"),
                 431);
        QCOMPARE(statusOf(service, Banners), 200);
    }

    void multipartBodiesAreReadInOnePass()
    {
        constexpr int Uploads = 4;
        School school;
        const QByteArray cookie = school.zoe.signIn(school.zoe.email).cookie.split(';').first();
        std::list<Client> uploads;
        for (int i = 0; i < Uploads; ++i)
            uploads.emplace_back(school.service)
                .send(photoUpload(cookie, QByteArray("--B\r\n\r\n").repeated(150'000)));

        QCOMPARE(statusOf(school.service, Banners, 2000), 200);
        for (Client& upload : uploads)
            QCOMPARE(upload.status(2000), 400);
    }

    void largeBodiesAreReadOnlyForASignedInUser()
    {
        School school;
        const QByteArray cookie = school.zoe.signIn(school.zoe.email).cookie.split(';').first();
        const QByteArray header =
            photoUpload("theme=1", QByteArray(1 << 20, 'x')).split('\n').mid(0, 4).join('\n');
        // Only the header is sent: the refusal must not wait for the body.
        QCOMPARE(statusOf(school.service, header + "\n\r\n", 2000), 403);
        QCOMPARE(statusOf(school.service, photoUpload(cookie, QByteArray(100'000, 'x')), 2000), 400);
    }

    void memoryIsCountedAsItArrives()
    {
        constexpr int Promises = 20;
        School school({"--request-mib", "8"});
        const QByteArray cookie = school.zoe.signIn(school.zoe.email).cookie.split(';').first();
        const QByteArray promise = photoUpload(cookie, QByteArray(1 << 20, 'x')).left(300);
        std::list<Client> promising;
        for (int i = 0; i < Promises; ++i)
            promising.emplace_back(school.service).send(promise);
        // Each new piece of the bodies is counted anew.
        for (Client& client : promising)
            client.send("xyz");
        // A request as large as all that was stated still fits.
        Client other(school.service, "127.0.0.2");
        other.send("GET /?" + QByteArray(1000 << 10, 'x') + " HTTP/1.1\r\n\r\n");
        QCOMPARE(other.status(2000), 404);
    }

    void oneAddressTakesOnlyItsShareOfMemory()
    {
        constexpr int Connections = 10;
        School school({"--request-mib", "8", "--request-mib-per-address", "2"});
        const QByteArray almostAll = "GET /?" + QByteArray(1000 << 10, 'x');
        std::list<Client> large;
        for (int i = 0; i < Connections; ++i)
            large.emplace_back(school.service, "127.0.0.3").send(almostAll);
        QList<int> statuses;
        for (Client& client : large)
            statuses.append(client.status(500));
        QVERIFY2(statuses.contains(0) && statuses.contains(503),
                 qPrintable(QString::number(statuses.count(503))));

        Client other(school.service, "127.0.0.2");
        other.send(almostAll + " HTTP/1.1\r\n\r\n");
        QCOMPARE(other.status(2000), 404);
    }

    void aFewAddressesCannotTakeEveryConnection()
    {
        constexpr int PerAddress = 10;
        constexpr int Others = 5;
        const QStringList heavy = {"127.0.0.3", "127.0.0.4", "127.0.0.5"};
        ServiceProcess service;
        QVERIFY(service.start({"--connections", QString::number(PerAddress * heavy.size()),
                               "--connections-per-address", QString::number(PerAddress)}));
        std::list<Client> trickling;
        for (const QString& address : heavy) {
            for (int i = 0; i < PerAddress; ++i) {
                Client& client = trickling.emplace_back(service, address);
                client.send(Banners);
                QCOMPARE(client.status(), 200);
                client.readAll();
                client.send("GET /advertisement_banner/");
            }
        }

        std::list<Client> others;
        for (int i = 0; i < Others; ++i) {
            Client& client = others.emplace_back(service, "127.0.0." + QString::number(10 + i));
            client.send(Banners);
            QCOMPARE(client.status(2000), 200);
        }
        QTRY_COMPARE(std::ranges::count(trickling, QTcpSocket::ConnectedState, &Client::state),
                     PerAddress * heavy.size() - Others);
        // Reopened as soon as one is closed, a heavy address gets no more than the others.
        Client reopened(service, heavy.first());
        reopened.send(Banners);
        QCOMPARE(reopened.status(2000), 503);
    }

    void headersMustArriveSoon()
    {
        School school({"--header-seconds", "1"});
        Client slow(school.service);
        QElapsedTimer clock;
        clock.start();
        while (slow.state() == QTcpSocket::ConnectedState && clock.elapsed() < 5000) {
            slow.send("G");
            slow.waitForDisconnected(200);
        }
        QCOMPARE(slow.state(), QTcpSocket::UnconnectedState);
        QVERIFY(clock.elapsed() < 3000);
    }

    void signInsWaitApartFromOtherRequests()
    {
        constexpr int SignIns = 250;
        constexpr int AnswerThreads = 128;
        ServiceProcess service;
        QVERIFY(service.start(
            {"--password-guesses-per-address", "10000", "--password-guesses-per-account", "10000"}));
        // The first burst is slow for everyone alike while the service first takes its memory.
        for (const bool isWarm : {false, true}) {
            std::list<Client> guesses;
            for (int i = 0; i < SignIns; ++i) {
                guesses.emplace_back(service).send(
                    "GET /DorvSelf/newUserInfo2.asp?action=signin2_new&email=nobody" + QByteArray::number(i)
                    + "%40home.example&password=guess&accessusername=k HTTP/1.1\r\n\r\n");
            }
            QCOMPARE(statusOf(service, Banners, 30'000), 200);

            // Had the banner waited for a thread that answers, all those would have been hashed first.
            int hashedBefore = 0;
            for (Client& guess : guesses)
                hashedBefore += guess.waitForReadyRead(0) && guess.peek(12) == "HTTP/1.1 200";
            for (Client& guess : guesses)
                QVERIFY(QList<int>({200, 503}).contains(guess.status(30'000)));
            if (isWarm)
                QVERIFY2(hashedBefore < AnswerThreads - 28, qPrintable(QString::number(hashedBefore)));
        }
    }

    void guessesAtOnceStayWithinTheirLimits_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QByteArray>("variables");
        QTest::addColumn<int>("allowed");
        QTest::newRow("wrong passwords")
            << "--password-guesses-per-address" << QByteArray("action=signin2_new") << -101;
        QTest::newRow("registrations")
            << "--registrations-per-address"
            << QByteArray("action=signup_new&firstname=Kim&lastname=Lo&reg_type=student&statusok=null") << 0;
    }

    void guessesAtOnceStayWithinTheirLimits()
    {
        QFETCH(QString, limit);
        QFETCH(QByteArray, variables);
        QFETCH(int, allowed);
        constexpr int Limit = 5;
        constexpr int AtOnce = 20;
        ServiceProcess service;
        QVERIFY(service.start({limit, QString::number(Limit)}));
        std::list<Client> guesses;
        for (int i = 0; i < AtOnce; ++i) {
            guesses.emplace_back(service).send(
                "GET /DorvSelf/newUserInfo2.asp?" + variables + "&email=kim" + QByteArray::number(i)
                + "%40home.example&password=pw&accessusername=k HTTP/1.1\r\n\r\n");
        }
        QMap<int, int> states;
        for (Client& guess : guesses) {
            QCOMPARE(guess.status(30'000), 200);
            while (guess.bytesAvailable() < 2 && guess.waitForReadyRead(1000)) {
            }
            ++states[QJsonDocument::fromJson(guess.readAll().split('\n').constLast())["state"].toInt()];
        }
        QCOMPARE(states, (QMap<int, int>{{allowed, Limit}, {-102, AtOnce - Limit}}));
    }

    void bodiesOfUnknownCodingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("coding");
        QTest::newRow("identity") << QByteArray("identity");
        QTest::newRow("unknown") << QByteArray("xchunked");
        QTest::newRow("chunked, then another") << QByteArray("chunked, identity");
    }

    void bodiesOfUnknownCodingsAreRefused()
    {
        QFETCH(QByteArray, coding);
        ServiceProcess service;
        QVERIFY(service.start());
        // Read as a request without a body, this body would be answered as the next request.
        Client client(service);
        client.send(
            "GET /advertisement_banner/advertisement.asp HTTP/1.1\r\nHost: school\r\nTransfer-Encoding: "
            + coding + "\r\n\r\n" + Banners);
        const QByteArray answers = client.answers();
        QVERIFY2(answers.startsWith("HTTP/1.1 501"), answers.constData());
        QCOMPARE(answers.count("HTTP/1.1"), 1);
        QCOMPARE(client.state(), QTcpSocket::UnconnectedState);
    }

private:
    ServiceProcess m_service; ///< For the tests that change nothing on it.
};

QTEST_GUILESS_MAIN(ServiceConnectionTest)
#include "ServiceConnectionTest.moc"
