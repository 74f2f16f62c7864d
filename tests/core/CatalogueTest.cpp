/*
 * Checks how the catalogue controllers build the tree of courses, books, syllabi and lessons from
 * the database, and how UserServer's study plans are stored. init() gives each test a new Sandbox
 * with the same few rows and then loads the current user, so no test sees another's results. The
 * tests add rows through m_device and read the tree again.
 */
#include "core/controller/CatalogueControllers.h"
#include "core/data/UserServer.h"
#include "tests/support/Sandbox.h"

#include <QTest>

#include <cmath>

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The sandbox has to exist before the database is opened, and the user is read last, after
        // the rows are in.
        m_device.emplace();
        QVERIFY(
            Sqlite(Config::dbPath)
                .ExecuteSqlArray(
                    {"DELETE FROM TeachingCourse", "DELETE FROM TeachingBook", "DELETE FROM TeachingSyllabus",
                     "DELETE FROM TeachingLesson", "DELETE FROM kx_lesson",
                     "INSERT INTO TeachingCourse (id, subjectid, grade, status, sortno) VALUES (1, 50, 1, 1, "
                     "2), (2, 50, 1, 1, 1), (3, 50, 0, 1, 0), (4, 50, 1, 0, 0)",
                     "INSERT INTO TeachingBook (id, courseid, sortno) VALUES (10, 1, 2), (11, 1, 1)",
                     "INSERT INTO TeachingSyllabus (id, bookid, title) VALUES (20, 10, 'Unit 12'), (21, 11, "
                     "'Review ')",
                     "INSERT INTO kx_lesson (id, lesson_file, code, plevel) VALUES (101, 'a.swf', 'A', 1), "
                     "(102, 'b.swf', 'B', 2)",
                     "INSERT INTO TeachingLesson (id, syllabusid, type, label, sortno, status, kxLessonID) "
                     "VALUES "
                     "(1, 20, 'LESSON', 'a', 0, 1, 101), (2, 20, 'INTRO', 'a', 3, 3, 102), (3, 20, 'INTRO', "
                     "'b', 2, 1, 101), "
                     "(4, 20, 'INTRO', 'a', 1, 1, 101), (5, 20, 'INTRO', 'a', 4, 2, 101), (6, 20, 'INTRO', "
                     "'a', 5, 1, 999), (7, 21, 'TEST', 'a', 0, 2, 101)"}));
        UserServer::GetCurrentUserInfo();
    }

    void cleanup() { m_device.reset(); }

    void aSubjectComesWithItsShownTree()
    {
        QVERIFY(!SubjectController::getInstance().getItem(1));
        const SubjectModel subject = SubjectController::getInstance().getItem(50).value();
        // Course 3 has grade 0 and course 4 status 0, so both are left out. Course 2 comes first
        // because its sortno is 1 against 2.
        QCOMPARE(subject.courseList.size(), 2);
        QCOMPARE(subject.courseList[0].id, 2);
        const QList<BookModel> books = subject.courseList[1].bookList;
        // The one lesson of book 11 has status 2 and is hidden, yet its syllabus stays in the
        // tree.
        QVERIFY(books[0].syllabusList[0].lessonTypeList.isEmpty());

        QStringList outline;
        for (const LessonTypeModel& type : books[1].syllabusList[0].lessonTypeList) {
            for (const LessonGroupModel& group : type.groupList) {
                outline.append(type.title + ' ' + group.title);
                for (const LessonModel& lesson : group.lessonList)
                    outline.last() += QString(" %1:%2").arg(lesson.id).arg(lesson.lesson_file);
            }
        }
        // Lesson 5 is missing for its status 2, and lesson 6 because kx_lesson has no row 999.
        // Lessons 4 and 2 share group a although lesson 3 of group b sorts between them.
        QCOMPARE(outline, QStringList({"INTRO a 4:a.swf 2:b.swf", "INTRO b 3:a.swf", "LESSON a 1:a.swf"}));
    }

    void resultsOfTheCurrentUserMarkTheTree()
    {
        // Fetches the course anew on each call, so every insert shows in the next check.
        const auto course = [] { return CourseController::getInstance().getItem(1).value(); };
        const QString insert = "INSERT INTO UserResult (username, bookid, lessonid) VALUES ";
        m_device->execute(insert + "('someone', 11, 7)");
        QCOMPARE(course().maxBookId, 0);

        m_device->execute(insert + "('Press Here', 10, 4)");
        QCOMPARE(
            QList<double>({double(course().maxBookId), double(course().maxLessonId), course().syllabusSort}),
            QList<double>({10, 4, 2}));
        // Books are in sortno order: index 0 is book 11 and index 1 is book 10, the one with a
        // result.
        QVERIFY(!course().bookList[0].isResult && course().bookList[1].isResult);
        const auto lessons = LessonController::getInstance().getLessonTypeList(20)[0].groupList[0].lessonList;
        QVERIFY(lessons[0].isResult && !lessons[1].isResult);

        m_device->execute(insert + "('Press Here', 11, 7)");
        // The later result belongs to book 11, whose syllabus title "Review " holds no number.
        QVERIFY(std::isnan(course().syllabusSort));
    }

    void aStudyPlanIsRecordedOncePerUser()
    {
        // Lesson 99 does not exist and is dropped. Lessons 4 and 2 stand for 101 and 102, and the
        // row takes code B and level 2 from 102.
        UserServer().insertStudyLog("4|99|2|");
        // Leads to the same lessons for the same user, so no row is added; "ann" then gets a row
        // of her own.
        UserServer().insertStudyLog("4|2|");
        Config::CurrentUser->username = "ann";
        UserServer().insertStudyLog("4|2|");
        // Lesson 6 points to 999, which has no kx_lesson row, so the id is stored with NULL for
        // code and level.
        UserServer().insertStudyLog("6|");
        QCOMPARE(m_device->rows("SELECT * FROM kx_class_plans"),
                 QStringList({"0|B|2|101,102|Press Here|0", "0|B|2|101,102|ann|0", "0|NULL|NULL|999|ann|0"}));
    }

    void thereIsOneOfEachController() { QVERIFY_THROWS_EXCEPTION(std::logic_error, BookController()); }

private:
    // Optional, so that init() can build a sandbox for each test and cleanup() can end it.
    std::optional<Sandbox> m_device;
};

QTEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
