/*
 * Checks the built-in table of modules: that its ids are distinct and that items whose names
 * follow no simple pattern keep their panel, handler and path. Both tests read Modules and need
 * neither a stage nor a database.
 */
#include "core/data/Modules.h"

#include <QSet>
#include <QTest>

class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLessonAndLightIsDistinct()
    {
        // A set swallows repeats, so two equal ids make its size fall short of the expected count.
        QSet<QString> records, handlers, lights;
        qsizetype buttons = 0;
        for (const Module& module : Modules::all()) {
            buttons += module.items.size();
            lights.insert(module.lightId);
            for (const QString& id : module.itemLightIds)
                lights.insert(id);
            // Unwired items take part in the check for distinct names but not in the button count,
            // which explains 438 against 436.
            for (const LessonItem& item : module.items + module.unwiredItems) {
                // Lower case makes names that differ in case alone count as the same.
                records.insert(item.recordName().toLower());
                handlers.insert(item.handler);
            }
        }
        QCOMPARE(Modules::all().size(), 51);
        QCOMPARE(buttons, 436);
        QCOMPARE(records.size(), 438);
        QCOMPARE(handlers.size(), 438);
        QCOMPARE(lights.size(), 488);
    }

    void irregularItems_data()
    {
        QTest::addColumn<QString>("expected");
        // The row name is the module code and the button, split at the blank, so neither may
        // contain one. The expected text is panel, handler and path.
        QTest::newRow("1AM1K Song") << "ButtonK B3Ksong_func intro/bronze3_ccd1.swf";
        QTest::newRow("1AM1D TB1") << "ButtonD B1DTB1_func lesson/TB_D.swf";
        QTest::newRow("1AM1D Quiz2") << "ButtonD B1Dquiz2_func lesson/d_reading_c.swf";
        QTest::newRow("1AM1E Quiz2") << "ButtonE B1Equiz2_func test/e_reading_c.swf";
        QTest::newRow("1AM1Z WB1") << "ButtonZ B5ZWB1_func lesson/WB_Z.swf";
        QTest::newRow("1BM10 QuizSRQ") << "BronzeB5Buttons B5QuizSRQ_func intro/bronze-intro-10-1.swf";
        QTest::newRow("2AM2 Intro") << "TwoSButtons S2Btn1_func lesson/silver2dd.swf";
        QTest::newRow("2AM3 Song1") << "ThreeSButtons S3Btn4_func intro/s3_song1.swf";
        QTest::newRow("2AM3 WB1") << "ThreeSButtons S3Btn8_func test/classic_silver_pg14.swf";
        QTest::newRow("2BM9 Vocab") << "NineSButtons S9Btn2_func intro/blending_ng.swf";
        // The numbers need not agree: Btn2 has the handler G1Btn9_func, so a handler cannot be
        // worked out from its button.
        QTest::newRow("3AM1 Btn2") << "OneGButtons G1Btn9_func lesson/gold1b_wordlist.swf";
        QTest::newRow("3AM2 Btn14") << "TwoGButtons G2Btn15_func test/classic_gold1_pg11.swf";
        QTest::newRow("3AM5 Btn1") << "FiveGButtons G5Btn11_func lesson/gold5b.swf";
        QTest::newRow("3BM7 Song") << "SevenGButtons G7Btn4_func lesson/gold7song.swf";
        QTest::newRow("3BM8 Activity") << "EightGButtons G8Btn6_func test/gold8_v2_1.swf";
    }

    void irregularItems()
    {
        QFETCH(QString, expected);
        const QStringList key = QString(QTest::currentDataTag()).split(' ');
        const Module* module = Modules::withCode(key[0]);
        // A failed QVERIFY leaves the function, so the null pointer is not used below. The check
        // on end() does the same for the item.
        QVERIFY(module);
        // Compares the button member of each item and looks through the wired items only.
        const auto item = std::ranges::find(module->items, key[1], &LessonItem::button);
        QVERIFY(item != module->items.end());
        QCOMPARE(QStringList({module->panel, item->handler, item->path}).join(' '), expected);
    }
};

// The table needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ModulesTest)
#include "ModulesTest.moc"
