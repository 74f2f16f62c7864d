#include "tests/service/Device.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString Ann = "ann@school.example";

/// A link from a mail.
struct Link {
    explicit Link(const QString& mail)
        : url(QRegularExpression(R"(http\S+)").match(mail).captured())
    {
    }

    int open(Device& browser) const { return browser.get(url.path(), {{"token", token()}}).status; }
    int submit(Device& browser, const QString& password = {}) const
    {
        return browser.post(url.path(), {{"token", token()}, {"password", password}}).status;
    }
    QString token() const { return QUrlQuery(url).queryItemValue("token"); }

    QUrl url;
};

} // namespace

class ServiceMailTest : public QObject {
    Q_OBJECT

    QByteArray nextLine()
    {
        while (!m_smtp->canReadLine() && m_smtp->waitForReadyRead()) {
        }
        return m_smtp->readLine().trimmed();
    }

    /// The text of the next mail, if it went to that address.
    QString mailTo(const QString& address)
    {
        const QJsonDocument mail = QJsonDocument::fromJson(nextLine());
        return mail["to"] == address ? mail["text"].toString() : QString();
    }

    /// Starts the mail server, on the port of the last one if it is to be the same.
    void startMailServer(const QString& port = {})
    {
        const QString script = qEnvironmentVariable("PHONICS_SOURCE_DIR") + "/tests/service/smtp-server.py";
        m_smtp.emplace().start("/usr/bin/python3",
                               port.isEmpty() ? QStringList{script} : QStringList{script, port});
        m_smtpPort = nextLine();
        QVERIFY2(!m_smtpPort.isEmpty(), m_smtp->readAllStandardError());
    }

    bool startService(const QStringList& arguments = {})
    {
        return m_service.emplace().start(QStringList{"--smtp-url", "smtp://127.0.0.1:" + m_smtpPort,
                                                     "--smtp-user", "school", "--operator-email",
                                                     "office@school.example"}
                                         + arguments);
    }

    std::optional<QProcess> m_smtp;
    QString m_smtpPort;
    std::optional<ServiceProcess> m_service;

private slots:
    void init()
    {
        qputenv("PHONICS_SMTP_PASSWORD", "relay-secret");
        startMailServer();
        QVERIFY(startService());
    }

    void cleanup()
    {
        m_service.reset();
        m_smtp->kill();
        m_smtp->waitForFinished();
    }

    void newAccountMustBeVerified()
    {
        Device ann(*m_service), browser(*m_service);
        QCOMPARE(ann.signUp(Ann, "Ann Lee", "annlee").state(), 0);
        const QString welcome = mailTo(Ann);
        QVERIFY(welcome.contains("teacher ID: annlee"));
        QVERIFY(welcome.contains(m_service->address() + '/'));
        QCOMPARE(ann.user("signup_class", {{"email", Ann}, {"classname", "Owls::::::::"}}).state(), 1);
        QCOMPARE(ann.signIn(Ann, "wrong").state(), -101);
        QCOMPARE(ann.signIn(Ann).state(), -103);

        m_service->sql("UPDATE tokens SET expires = unixepoch()");
        QCOMPARE(Link(welcome).submit(browser), 410);
        QCOMPARE(ann.user("resend_verify", {{"email", Ann}})["email"], Ann);
        const Link link(mailTo(Ann));
        QCOMPARE(browser.post("/account/reset", {{"token", link.token()}, {"password", "mine"}}).status, 410);

        QCOMPARE(link.open(browser), 200);
        QCOMPARE(ann.signIn(Ann).state(), -103);
        QCOMPARE(link.submit(browser), 200);
        QCOMPARE(ann.signIn(Ann).state(), 1);
        QCOMPARE(link.open(browser), 410);
    }

    void resetReplacesThePasswordAndEndsOldSessions()
    {
        Device ann(*m_service), browser(*m_service);
        ann.signUp(Ann, "Ann Lee");
        Link(mailTo(Ann)).submit(browser);
        QCOMPARE(ann.signIn(Ann).state(), 1);

        QCOMPARE(browser.user("forgetpassword", {{"email", "Email"}}).state(), -1);
        QCOMPARE(browser.user("forgetpassword", {{"email", Ann}}).state(), 1);
        const Link link(mailTo(Ann));
        QCOMPARE(link.open(browser), 200);
        QCOMPARE(link.submit(browser, ""), 400);
        QCOMPARE(link.submit(browser, "new één"), 200);
        QCOMPARE(link.submit(browser, "second try"), 410);

        QCOMPARE(ann.statuses(Ann), {"403"});
        QCOMPARE(ann.signIn(Ann).state(), -101);
        QCOMPARE(ann.signIn(Ann, "new één").state(), 1);
    }

    void contactMessageReachesTheOperatorWhole()
    {
        Device parent(*m_service);
        const QString longLine(1000, u'é');
        const Variables form{{"sc_email", "mum@home.example"},
                             {"sc_telno", "+60 12"},
                             {"sc_wechat", "Wechat ID"},
                             {"sc_whatsapp", "Whatsapp ID"},
                             {"sc_problem", ""},
                             {"sc_comment", "Help!\r.\nQUIT\r\n" + longLine}};
        QCOMPARE(parent.user("sendcomment", form).state(), 1);
        QCOMPARE(mailTo("office@school.example").remove("\r\n"),
                 "E-mail: mum@home.examplePhone: +60 12Help!.QUIT" + longLine);
        QCOMPARE(m_service->sql("SELECT email FROM messages"), "mum@home.example");
    }

    void mailThatCannotLeaveIsNotReportedAsSent()
    {
        m_smtp->kill();
        m_smtp->waitForFinished();
        Device ann(*m_service);
        QCOMPARE(ann.signUp(Ann, "Ann Lee").state(), 0);
        for (int attempt = 0; attempt < 7; ++attempt)
            QCOMPARE(ann.user("forgetpassword", {{"email", Ann}}).status, 503);
        QVERIFY(m_service->log().contains("was not sent"));
        QVERIFY(!m_service->log().contains("relay-secret"));
    }

    void refusedMailWaitsAndIsTriedAgain()
    {
        QVERIFY(startService({"--mail-retry-seconds", "1"}));
        m_smtp->kill();
        m_smtp->waitForFinished();
        Device parent(*m_service);
        QCOMPARE(
            parent.user("sendcomment", {{"sc_email", "mum@home.example"}, {"sc_comment", "Help!"}}).state(),
            1);
        QTRY_VERIFY(m_service->log().contains("waits"));

        startMailServer(m_smtpPort);
        QVERIFY(mailTo("office@school.example").contains("Help!"));
        QTRY_VERIFY(m_service->log().contains("was sent after all"));
    }

    void slowMailServerHoldsUpNoAnswer()
    {
        // It takes the connection and never says a word.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        m_smtpPort = QString::number(silent.serverPort());
        QVERIFY(startService());
        Device parent(*m_service);
        Variables message{{"action", "sendcomment"}, {"sc_email", "mum@home.example"}};
        for (const char* name : {"sc_telno", "sc_wechat", "sc_whatsapp", "sc_problem", "sc_comment"})
            message[name] = "Help!";
        QNetworkReply* const reply = parent.send(Device::UserPage, message);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
        QCOMPARE(Answer::of(reply).state(), 1);
    }

    void onlySoManyMailsWait()
    {
        constexpr int Messages = 4;
        QVERIFY(startService({"--mails-waiting", "2"}));
        m_smtp->kill();
        m_smtp->waitForFinished();
        Device parent(*m_service);
        for (int message = 0; message < Messages; ++message)
            QCOMPARE(parent.user("sendcomment", {{"sc_email", "mum@home.example"}, {"sc_comment", "Help!"}})
                         .state(),
                     1);
        QTRY_COMPARE(m_service->log().count("was dropped: too many mails wait"), Messages - 2);
        QCOMPARE(m_service->sql("SELECT count(*) FROM messages"), QString::number(Messages));
    }

    void withoutAServerMailGoesToTheOutbox()
    {
        QVERIFY(m_service.emplace().start({"--public-url", "https://phonics.school.example/"}));
        Device ann(*m_service);
        ann.signUp(Ann, "Ann Lee");
        QCOMPARE(ann.signIn(Ann).state(), 1);
        for (int attempt = 0; attempt < 7; ++attempt)
            QCOMPARE(ann.user("forgetpassword", {{"email", Ann}}).state(), 1);

        const QDir outbox(m_service->dataDir() + "/outbox");
        int resets = 0;
        for (const QFileInfo& info : outbox.entryInfoList(QDir::Files)) {
            QFile mail(info.filePath());
            QVERIFY(mail.open(QFile::ReadOnly));
            resets += mail.readAll().contains("https://phonics.school.example/account/reset?token=");
        }
        QCOMPARE(resets, 5);

        // A link that no longer works is not kept lying about.
        const QString expired = "20260101-080000-0123abcd-until-20260101-090000.eml";
        QVERIFY(
            QFile::copy(outbox.entryInfoList(QDir::Files).constLast().filePath(), outbox.filePath(expired)));
        QCOMPARE(m_service->stop(), 0);
        QVERIFY(m_service->start());
        QVERIFY(!outbox.exists(expired));
        QCOMPARE(outbox.entryList(QDir::Files).size(), 1 + 5);
    }

    void askingForLinksIsLimitedPerAddress()
    {
        constexpr int Allowed = 30;
        QVERIFY(m_service.emplace().start());
        Device ann(*m_service), stranger(*m_service);
        ann.signUp(Ann, "Ann Lee");
        stranger.source = "127.0.0.2";
        // Each answer tells whether the address has an account, so a stranger learns that only so often.
        const auto ask = [&](Device& device, int lookup) {
            const bool isAnn = lookup % 3 != 0;
            return device
                .user(lookup % 2 ? "forgetpassword" : "resend_verify",
                      {{"email", isAnn ? Ann : "zoe@home.example"}})
                .state();
        };
        for (int lookup = 0; lookup < Allowed; ++lookup)
            QCOMPARE(ask(stranger, lookup), lookup % 3 != 0 ? 1 : -1);
        for (int lookup = 0; lookup < 3; ++lookup)
            QCOMPARE(ask(stranger, lookup), -102);
        QCOMPARE(ask(ann, 1), 1);
    }
};

QTEST_GUILESS_MAIN(ServiceMailTest)
#include "ServiceMailTest.moc"
