/*
 * Signs eight devices in to one account that may hold five sessions and checks which tokens are
 * left. It calls issueSignIn on a Database of its own, without a running service.
 */
#include "service/accounts/Secrets.h"
#include "service/accounts/Sessions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace service;

class ServiceSessionsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignInPastTheLimitEndsTheOldestEvenWithinOneSecond()
    {
        QTemporaryDir directory;
        Database database(directory.filePath("service.sqlite").toStdString());
        const Settings settings{.sessionsPerAccount = 5};

        // Eight tablets sign in one after another, far quicker than the clock's seconds.
        std::vector<std::string> hashes;
        database.write([&](Connection& db) {
            const Id account = *db.value("INSERT INTO accounts (email, password_hash, name, verified) VALUES "
                                         "('zoe@home.example', '', 'Zoe', 1) RETURNING id");
            for (int tablet = 0; tablet < 8; ++tablet) {
                const std::string device = "tablet " + std::to_string(tablet);
                hashes.push_back(tokenHash(issueSignIn(db, account, device, {}, settings)));
            }
        });

        QString kept;
        database.read([&](Connection& db) {
            // Each token adds 1 while it is stored and 0 once it has ended, in the order of
            // sign-in. Of 8 tokens, 5 may stay, so the first 3 must go even if their times are
            // equal.
            for (const std::string& hash : hashes)
                kept += QString::number(*db.value("SELECT count(*) FROM tokens WHERE hash = ?", hash));
        });
        QCOMPARE(kept, "00011111");
    }
};

QTEST_GUILESS_MAIN(ServiceSessionsTest)
#include "ServiceSessionsTest.moc"
