/*
 * Runs whole user journeys against service processes started for each test. The first test passes
 * a teacher's mark to a pupil through one service. The second walks an in-process app and the
 * installed program side by side, each with a service of its own, and then reads the installed
 * program's service to see what arrived there.
 */
#include "tests/app/Walk.h"
#include "core/data/Config.h"
#include "tests/service/ServiceProcess.h"

#include <QTest>

namespace {

const QString menu = "menuMC/scrollMenu/";

bool isLit(const Walk& walk, const QString& light)
{
    return walk.app.frame(menu + light) == 2;
}

} // namespace

/// The real app against the real service.
class WalkTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void aMarkReachesAPupilOnAnotherDevice()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        const Account zoe{"zoe@home.example", "Zoë O'Neil 李", "student", teacher.teacherId};

        // This walk is a temporary, so the teacher's app is gone at the end of the statement,
        // before the pupil's is made.
        Walk(service.address())
            .registerTeacher(teacher)
            .signIn(teacher)
            .tap("classset")
            .tap(menu + "CL_1A_M1_C");

        Walk pupil(service.address());
        pupil.registerStudent(zoe, 1).signIn(zoe).tap("Refresh").wait(3s);
        QVERIFY(isLit(pupil, "CL_1A_M1_C") && !isLit(pupil, "CL_1A_M1_B"));

        // She is still signed in after a restart, and her lesson counts in the ranking.
        pupil.app.start();
        pupil.tap(menu + "ButtonC_Btn")
            .tap(menu + "ButtonC/Quiz1")
            .tap("closeMC/close_btn")
            .tap("standing/standing_button");
        // The name has an apostrophe and a Chinese character, and has to come back from the
        // service unchanged.
        QCOMPARE(QStringList({pupil.app.text("standing/text_0"), pupil.app.text("standing/time_0"),
                              pupil.app.text("standing/dtime_0")}),
                 QStringList({zoe.name, "1", "1"}));
        // The tables are joined without a condition, so a single line also proves that each holds
        // exactly one row.
        QCOMPARE(pupil.app.rows("SELECT point, sub_point, status FROM UserInfo, ResultRecord"), {"999|0|1"});
    }

    void theInstalledAppServesAGuestATeacherAndAPupil()
    {
        ServiceProcess ownService, service;
        // Every step is made twice, once in each app. With a shared service the same teacher would
        // be registered twice and the counts below would mix both apps.
        QVERIFY(ownService.start() && service.start());
        InstalledApp installed(service.address());
        Walk walk(ownService.address(), &installed);

        walk.tap(menu + "ButtonS_Btn")
            .tap(menu + "ButtonS/Quiz2", Walk::Moving)
            .tap("closeMC/close_btn")
            .tap(menu + "ButtonS/Exit");
        QCOMPARE(walk.app.text("userpoint"), "999");

        walk.registerTeacher(teacher)
            .signIn(teacher)
            .tap(menu + "CL_1A_M1_A")
            .tap("classset")
            .tap(menu + "CL_1A_M1_B");
        walk.tap(menu + "ButtonB_Btn")
            .tap(menu + "ButtonB/CL_1A_M1_B_2")
            .tap(menu + "ButtonB/Sing", Walk::Moving);
        walk.tap("closeMC/close_btn").tap(menu + "ButtonB/Exit");
        walk.tap("standing/standing_button").tap("standing/closebut");
        walk.tap("reportframe/frdrag");
        // This polls only the app in the test process. The wait of no length that follows compares
        // it with the twin again before the next tap.
        QTRY_VERIFY_WITH_TIMEOUT(!walk.app.find("load_fr"), 60'000);
        walk.wait(0s).tap("reportframe/frdrag").signOut();
        // The installed program sends in its own time, so the database is asked until the rows are
        // there.
        QTRY_COMPARE(service.sql("SELECT count(*), count(DISTINCT class_id) FROM statuses"), "3 2");
        QTRY_COMPARE(service.sql("SELECT count(*) FROM plays"), "1");

        walk.registerStudent(student, 1).signIn(student).tap("Refresh").wait(3s);
        QVERIFY(isLit(walk, "CL_1A_M1_B") && !isLit(walk, "CL_1A_M1_A"));

        walk.tap("courseList/silver").wait(2s).drag({560, 240}, {420, 250});
        walk.tapAt({560, 240}).tapAt({650, 310});
        QCOMPARE(walk.app.state(), RootState::Syllabus);
        walk.tap("LESSON/clickarea");
        // The lesson's name is not fixed here: the first child of the class showiconbut is taken
        // and its name completes the path.
        const QList<Clip*> list = walk.app.at("LESSON/dgbg").childClips();
        const auto lesson =
            std::ranges::find_if(list, [](const Clip* clip) { return clip->inherits("showiconbut"); });
        QVERIFY(lesson != list.end());
        walk.tap("LESSON/dgbg/" + (*lesson)->name(), Walk::Moving);
        QVERIFY(walk.app.find("movie"));
        walk.tap("closeMC/close_btn").tap("lessonBack").tap("uploadbutton");
        QTRY_COMPARE(service.sql("SELECT count(*) FROM plans"), "1");

        QVERIFY(installed.isRunning());
        // QML warnings give their place as "file.qml:line", so ".qml:" stands for any of them, and
        // "horse" is part of Walk::password, which must not be logged.
        QVERIFY2(!installed.log().contains(".qml:") && !installed.log().contains("horse"), installed.log());
    }
};

QTEST_MAIN(WalkTest)
#include "WalkTest.moc"
