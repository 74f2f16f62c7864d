/*
 * Makes two rows for each chosen path, one with sound and one without, and plays them all on a
 * single LessonPlayer. A menu has its entries tapped one after the other; any other movie goes
 * through playStep until it is finished. The checks in the helpers only leave the helper when they
 * fail, so the loop over the steps also asks whether the test has failed. Counts and lists that
 * outlast a movie are cleared or measured before the next one loads.
 */
#include "core/data/Modules.h"
#include "tests/lessons/LessonPlayer.h"

#include <QTest>

/// Plays every movie of the course to its end, with sound and on a device without it. PHONICS_SHARE="2/8"
/// plays every eighth, starting with the second; PHONICS_SCREENSHOTS names a folder that gets a picture of
/// each step as it begins and as it ends.
class PlayTest : public QObject {
    Q_OBJECT

    void inspect(const QString& moment)
    {
        const QStringList faults = m_player.layoutFaults();
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString("step %1: %2").arg(m_player.step()).arg(faults.join(", "))));
        if (const QString folder = qEnvironmentVariable("PHONICS_SCREENSHOTS"); !folder.isEmpty()) {
            // The row "lesson/gold3b.swf without sound" at step 3 gives
            // "gold3b-without-sound-03-begins.png".
            const QString tag = QTest::currentDataTag();
            const QString name = QFileInfo(tag.section(' ', 0, 0)).completeBaseName()
                                 + (tag.contains(' ') ? "-without-sound" : "");
            m_player.screenshot()
                .copy(m_player.activity().boundingRect().toRect())
                .save(QString("%1/%2-%3-%4.png")
                          .arg(folder, name)
                          .arg(m_player.step(), 2, 10, QChar('0'))
                          .arg(moment));
        }
    }

    /// A miss is answered, and neither wins the step nor ends it.
    void miss(const QQuickItem& choice)
    {
        const int before = m_player.step();
        // Cleared first, so that a "wrong" found below can only come from this tap.
        m_player.devices.played.clear();
        m_player.tapItem(choice);
        m_player.listen();
        QVERIFY2(m_player.devices.played.contains("wrong"),
                 qPrintable(QString("Step %1 ignores a miss").arg(before)));
        QVERIFY(m_player.step() == before && !m_player.is("praising") && !m_player.is("finished"));
    }

    void playStep()
    {
        constexpr int mostActions = 60;
        const int current = m_player.step();
        m_player.listen();
        // The step may pass by itself while its sounds play. The caller then starts afresh with
        // the new one.
        if (m_player.step() != current || m_player.is("finished"))
            return;
        inspect("begins");
        bool missed = false;
        for (int actions = 0; m_player.step() == current && !m_player.is("finished"); ++actions) {
            // Looked for before each action, since wrong choices may appear late in a step. The
            // exchange is reached only when there is one, so a step gets one miss at most.
            if (const QList<QQuickItem*> wrong = m_player.unwanted();
                !wrong.isEmpty() && !std::exchange(missed, true))
                miss(*wrong.first());
            // A step fails both when nothing right is left to do and when sixty actions have not
            // ended it.
            QVERIFY2(actions < mostActions && m_player.act(),
                     qPrintable(QString("Step %1 is stuck").arg(current)));
            if (m_player.is("praising")) {
                // Half a second into the praise, before listen() below lets the movie move on.
                m_player.advance(500ms);
                inspect("ends");
            }
            m_player.listen();
        }
    }

    void playMenu(const Module& module, const QString& path)
    {
        m_player.listen();
        inspect("begins");
        QStringList offered;
        // The entries must ask for the module's other items in the module's own order. One that
        // asks for nothing adds no path of its own, and the lists differ.
        for (const QQuickItem* entry : m_player.wanted()) {
            m_player.tapItem(*entry);
            offered.append(m_player.requestedMovie());
        }
        QStringList others;
        for (const LessonItem& item : module.items) {
            if (item.path != path)
                others.append(item.path);
        }
        QCOMPARE(offered, others);
    }

    LessonPlayer m_player;

private slots:
    void playsToItsEnd_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sound");
        const QStringList share = qEnvironmentVariable("PHONICS_SHARE", "1/1").split('/');
        for (int index = 0; const Module& module : Modules::all()) {
            for (const LessonItem& item : module.items + module.unwiredItems) {
                // With "2/8" the indexes 1, 9, 17 and so on are kept; "1/1" keeps them all.
                // Skipped items count too, across all modules.
                if (index++ % share.last().toInt() + 1 != share.first().toInt())
                    continue;
                QTest::newRow(qPrintable(item.path)) << module.code << item.path << true;
                QTest::newRow(qPrintable(item.path + " without sound")) << module.code << item.path << false;
            }
        }
    }

    void playsToItsEnd()
    {
        QFETCH(QString, code);
        QFETCH(QString, path);
        QFETCH(bool, sound);
        m_player.devices.hasSound = sound;
        // The log runs on from row to row, so only the lines after this count belong to this
        // movie.
        const qsizetype logged = m_player.log.lines().size();
        // The fixed seed gives a path the same pointer in both its rows and when the test is run
        // again.
        m_player.pointer = qHash(path, 0) % 2 ? StageDriver::Pointer::Finger : StageDriver::Pointer::Mouse;
        m_player.devices.played.clear();
        QVERIFY(m_player.load(path));
        // Holds for a device without sound too: what was to be played is still noted.
        QVERIFY2(!m_player.devices.played.isEmpty(), "It starts without a spoken instruction");

        if (path.contains("_actmenu") || path.contains("_all.")) {
            playMenu(*Modules::withCode(code), path);
        } else {
            while (!m_player.is("finished") && !QTest::currentTestFailed())
                playStep();
            if (QTest::currentTestFailed())
                return;
            m_player.listen();
            QVERIFY(m_player.devices.played.contains("cheer"));
            inspect("finale");
        }
        QCOMPARE(m_player.log.lines().sliced(logged), QStringList());
    }
};

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
