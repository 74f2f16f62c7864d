/*
 * Runs the phonics program as a separate process and checks its exit code and output for help,
 * version and bad arguments. Each data tag is itself the command line.
 */
#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("--help") << 0 << "--documents-dir";
        QTest::newRow("--version") << 0 << "phonics 1.";
        QTest::newRow("--loud") << 2 << "loud";
        QTest::newRow("lesson") << 2 << "lesson";
        QTest::newRow("--service-host") << 2 << "service-host";
        QTest::newRow("--service-host school.example") << 2 << "https://";
        QTest::newRow("--documents-dir /dev/null") << 2 << "folder";
    }

    void answersWithoutADisplay()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, mentions);
        QProcess app;
        // Replaces the whole environment, so no display variable is inherited and the program has
        // to answer before it needs a screen.
        app.setEnvironment({"LC_ALL=C.UTF-8"});
        app.setProcessChannelMode(QProcess::MergedChannels);
        // Blanks split the tag into arguments, so a value containing one cannot be tested here.
        app.start(QCoreApplication::applicationDirPath() + "/phonics",
                  QString(QTest::currentDataTag()).split(' '));
        QVERIFY(app.waitForFinished());
        const QString output = app.readAll();
        QCOMPARE(app.exitCode(), exitCode);
        // A refusal has to be exactly one line, while help may run longer.
        QVERIFY2(output.contains(mentions) && (exitCode == 0 || output.count('\n') == 1), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
