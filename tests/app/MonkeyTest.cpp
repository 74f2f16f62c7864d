/*
 * Runs random actions on a single app and stops every 500 steps to check that a lesson can be
 * reached and that UserInfo holds one row. The database's integrity is checked at the end.
 */
#include "tests/app/Monkey.h"

#include <QTest>

/// PHONICS_MONKEY_STEPS and PHONICS_MONKEY_SEED ask for a longer or another run.
class MonkeyTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void whateverIsDoneALessonCanStillBeReached()
    {
        constexpr int stepsBetweenChecks = 500;
        // Text that is not a number becomes 0, which makes the loop do nothing. The default of
        // 3000 gives six checks, at 500, 1000 and so on.
        const int steps = qEnvironmentVariable("PHONICS_MONKEY_STEPS", "3000").toInt();
        AppDriver app;
        Monkey monkey(app.launch(), qEnvironmentVariable("PHONICS_MONKEY_SEED", "1").toUInt());
        for (int step = 1; step <= steps && !QTest::currentTestFailed(); ++step) {
            monkey.act();
            if (step % stepsBetweenChecks != 0)
                continue;
            QVERIFY2(monkey.reachLesson(),
                     qPrintable(QString("Stuck after step %1: ").arg(step) + app.texts().join(", ")));
            QCOMPARE(app.rows("SELECT count(*) FROM UserInfo"), {"1"});
        }
        QCOMPARE(app.rows("PRAGMA integrity_check"), {"ok"});
        qInfo("%lld requests, %lld sign-ins, %lld sounds", app.host.requests().size(),
              app.host.requests("signin2_new").size(), app.devices.played.size());
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
