#include "tests/service/School.h"

#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class ServiceOperationTest : public QObject {
    Q_OBJECT

private slots:
    void mistakesGetOneLine_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("unknown") << "--colour red" << 2 << "unknown argument '--colour'";
        QTest::newRow("no value") << "--listen" << 2 << "--listen needs a value";
        QTest::newRow("no port") << "--port=70000" << 2 << "--port must be";
        QTest::newRow("links to nowhere") << "--listen 0.0.0.0" << 2 << "needs --public-url";
        QTest::newRow("half of TLS") << "--tls-key key.pem" << 2 << "go together";
        QTest::newRow("password in view")
            << "--smtp-url smtp://me:secret@mail.example" << 2 << "must not hold";
        QTest::newRow("no certificate")
            << "--tls-cert no.pem --tls-key no.pem" << 1 << "cannot use the certificate";
        QTest::newRow("no directory") << "--data-dir /dev/null/data" << 1 << "/dev/null/data";
        QTest::newRow("port in use") << "--port TAKEN" << 1 << "Address already in use";
    }

    void mistakesGetOneLine()
    {
        QFETCH(QString, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, complaint);
        ServiceProcess first, second;
        QVERIFY(first.start());
        QVERIFY(first.address().startsWith("http://127.0.0.1:"));

        QVERIFY(!second.start(arguments.replace("TAKEN", first.address().section(':', -1)).split(' ')));
        QCOMPARE(second.process().exitCode(), exitCode);
        QVERIFY2(second.log().contains(complaint), qPrintable(second.log()));
        QCOMPARE(second.log().count('\n'), 1);
    }

    void servesTls()
    {
        const QTemporaryDir folder;
        const QString certificate = folder.filePath("cert.pem"), key = folder.filePath("key.pem");
        QProcess openssl;
        openssl.startCommand(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -subj /CN=school "
            "-addext subjectAltName=IP:127.0.0.1 -out "
            + certificate + " -keyout " + key);
        QVERIFY(openssl.waitForFinished());
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        QVERIFY(trusting.addCaCertificates(certificate));
        QSslConfiguration::setDefaultConfiguration(trusting);

        ServiceProcess service;
        QVERIFY(service.start({"--tls-cert", certificate, "--tls-key", key}));
        QVERIFY(service.address().startsWith("https://"));
        Device zoe(service);
        QCOMPARE(zoe.signUp("zoe@home.example", "Zoe Neil").state(), 0);
        QVERIFY(zoe.signIn("zoe@home.example").cookie.contains("; Secure"));
        QCOMPARE(zoe.statuses(zoe.email), QStringList());
    }

    void bodiesOfUnknownSizeAreNotRead()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        const std::pair<QByteArray, QByteArray> cases[] = {
            {"Transfer-Encoding: chunked", "411"},
            {"Content-Length: 900\r\nContent-Encoding: gzip", "415"},
        };
        for (const auto& [headers, status] : cases) {
            QTcpSocket socket;
            socket.connectToHost("127.0.0.1", QUrl(service.address()).port());
            socket.write("POST /userphoto/save.asp HTTP/1.1\r\n" + headers + "\r\n\r\n");
            QVERIFY(socket.waitForReadyRead());
            QCOMPARE(socket.readLine().split(' ').value(1), status);
        }
    }

    void wholeBacklogsFitInOneRequestLine()
    {
        School school({"--header-kib", "256"});
        const QStringList lessons(1500, "a_song");
        const Variables backlog = school.zoe.plays(lessons);
        qsizetype length = 0;
        for (const auto& [name, value] : backlog.asKeyValueRange())
            length += name.size() + value.size();
        QVERIFY(length > 64 << 10);
        QCOMPARE(school.zoe.get(Device::TeachingPage, backlog).receipt().count('|'), lessons.size() - 1);
        QCOMPARE(school.service.sql("SELECT count(*) FROM plays"), "1500");

        const Answer tooLong =
            school.zoe.get(Device::TeachingPage, school.zoe.plays(QStringList(4000, "a_song")));
        QCOMPARE(tooLong.status, 431);
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
    }

    void unfinishedRequestsShareTheirMemory()
    {
        constexpr int Connections = 5;
        School school({"--request-mib", "4", "--request-seconds", "5"});
        const QByteArray almostAll = "GET /?" + QByteArray(1000 << 10, 'x');
        std::list<QTcpSocket> large;
        for (int i = 0; i < Connections; ++i) {
            QTcpSocket& socket = large.emplace_back();
            socket.connectToHost("127.0.0.1", QUrl(school.service.address()).port());
            socket.write(almostAll);
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten()) {
            }
        }
        QList<QByteArray> answers;
        for (QTcpSocket& socket : large)
            answers.append(socket.waitForReadyRead(1000) ? socket.readLine().split(' ').value(1) : "none");
        QVERIFY2(answers.contains("none") && answers.contains("503"), qPrintable(answers.join(' ')));

        large.clear();
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
    }

    void slowClientsHoldUpNobody()
    {
        constexpr int Cap = 20;
        constexpr int DeadlineMs = 2000;
        School school({"--connections-per-address", QString::number(Cap), "--request-seconds",
                       QString::number(DeadlineMs / 1000)});
        Device& other = school.ben;
        other.source = "127.0.0.2";
        const QHostAddress slowAddress("127.0.0.3");
        const quint16 port = QUrl(school.service.address()).port();

        // Each is answered once, which proves it taken, and then begins its next request and stops.
        std::list<QTcpSocket> trickling;
        for (int i = 0; i < Cap; ++i) {
            QTcpSocket& socket = trickling.emplace_back();
            QVERIFY(socket.bind(slowAddress));
            socket.connectToHost("127.0.0.1", port);
            socket.write("GET /advertisement_banner/advertisement.asp HTTP/1.1\r\nHost: school\r\n\r\n");
            QVERIFY(socket.waitForReadyRead());
            QVERIFY(socket.readAll().startsWith("HTTP/1.1 200"));
            socket.write("GET /DorvSelf/newUserInfo2.asp?action=");
        }

        QTcpSocket refused;
        QVERIFY(refused.bind(slowAddress));
        refused.connectToHost("127.0.0.1", port);
        QVERIFY(refused.waitForReadyRead());
        QCOMPARE(refused.readLine().split(' ').value(1), "503");
        QCOMPARE(other.signIn(other.email).state(), 1);

        // Each byte comes in time for a read, but the request as a whole does not.
        QElapsedTimer clock;
        clock.start();
        QTcpSocket& slowest = trickling.front();
        while (slowest.state() == QTcpSocket::ConnectedState && clock.elapsed() < 3 * DeadlineMs) {
            slowest.write("s");
            slowest.waitForDisconnected(100);
        }
        QCOMPARE(slowest.state(), QTcpSocket::UnconnectedState);
        for (QTcpSocket& socket : trickling)
            QVERIFY(socket.state() == QTcpSocket::UnconnectedState || socket.waitForDisconnected(DeadlineMs));
        Device late(school.service);
        late.source = slowAddress.toString();
        QCOMPARE(late.get("/advertisement_banner/advertisement.asp").status, 200);
    }

    void acknowledgedRowsSurviveAKill()
    {
        constexpr int Uploads = 120;
        const QStringList lessons(10, "a_song");
        School school;
        QStringList acknowledged;
        int nextId = 1;
        for (const int killAfter : {1, 17, 60}) {
            QList<QNetworkReply*> replies;
            for (; replies.size() < Uploads; nextId += lessons.size())
                replies.append(school.zoe.send(Device::TeachingPage, school.zoe.plays(lessons, nextId)));

            for (int i = 0; i < Uploads; ++i) {
                if (i == killAfter)
                    school.service.kill();
                for (const QString& item : Answer::of(replies[i]).receipt().split('|', Qt::SkipEmptyParts))
                    acknowledged.append(item.section(':', 0, 0));
            }
            QVERIFY(school.service.start());
        }

        QVERIFY(acknowledged.size() >= (1 + 17 + 60) * lessons.size());
        QCOMPARE(
            school.service.sql("SELECT count(*) FROM plays WHERE row_id IN (" + acknowledged.join(',') + ")"),
            QString::number(acknowledged.size()));
        QCOMPARE(school.service.sql("SELECT count(*) % 10 FROM plays; PRAGMA integrity_check"), "0 ok");
    }

    void fullDiskAcknowledgesNothingAndIsSurvived()
    {
        // The service inherits this, so a write beyond its file-size limit fails instead of ending it.
        std::signal(SIGXFSZ, SIG_IGN);
        School school;
        const auto limitFiles = [&](rlim_t size) {
            const rlimit limit{size, RLIM_INFINITY};
            return prlimit(static_cast<pid_t>(school.service.process().processId()), RLIMIT_FSIZE, &limit,
                           nullptr);
        };
        const Variables plays = school.zoe.plays({"a_song"});

        QCOMPARE(limitFiles(0), 0);
        const Answer refused = school.zoe.get(Device::TeachingPage, plays);
        QCOMPARE(refused.status, 500);
        QCOMPARE(refused.receipt(), "");
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
        QVERIFY(school.service.log().contains("database"));

        QCOMPARE(limitFiles(RLIM_INFINITY), 0);
        QCOMPARE(school.service.sql("SELECT count(*) FROM plays"), "0");
        QCOMPARE(school.zoe.get(Device::TeachingPage, plays).receipt(), "1:" + school.zoe.email);
    }
};

QTEST_GUILESS_MAIN(ServiceOperationTest)
#include "ServiceOperationTest.moc"
