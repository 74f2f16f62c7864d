/*
 * Compares the built course, as the app's own controllers, database and expansion file show it,
 * with the paths that Modules lists. One test walks the catalogue from the subject down to the
 * single lesson, one looks at the rows for the lights, and one opens each movie through the index.
 * allPaths is the yardstick for the first and the last.
 */
#include "core/controller/CatalogueControllers.h"
#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "lessons/pack/Install.h"
#include "lessons/tools/Files.h"
#include "platform/device/Directories.h"
#include "platform/movie/Envelope.h"
#include "tests/support/Sandbox.h"

#include <QImageReader>
#include <QTest>

namespace {

// Sorted, to be compared with the keys of a map and with rows in order of name. A path listed
// twice stays twice and would make those comparisons fail.
QStringList allPaths()
{
    QStringList paths;
    for (const Module& module : Modules::all()) {
        for (const LessonItem& item : module.items + module.unwiredItems)
            paths.append(item.path);
    }
    paths.sort();
    return paths;
}

// Reads the size without decoding the whole picture. A file that is missing or unreadable gives an
// invalid size, so each comparison also proves that the picture is there.
QSize sizeOf(const QString& picture)
{
    return QImageReader(Directories::install().filePath("res/" + picture)).size();
}

} // namespace

/// What the build has made, as the app reads it.
class ShippedCourseTest : public QObject {
    Q_OBJECT

private slots:
    void theCatalogueFitsTheCarouselAndLeadsToEveryMovie()
    {
        const Sandbox device;
        Config::CurrentUser = UserInfo{UserInfo::guestName};
        const std::optional<SubjectModel> subject = SubjectController::getInstance().getItem(50);
        QVERIFY(subject);

        QStringList courses;
        QList<SyllabusModel> syllabi;
        for (const CourseModel& course : subject->courseList) {
            // Id, title and number of books, as in "39 Bronze 10". Three courses of ten books with
            // four syllabi each make 120 syllabi to walk through below.
            courses.append(
                QString("%1 %2 %3").arg(course.id).arg(course.title_en).arg(course.bookList.size()));
            for (const BookModel& book : course.bookList) {
                QCOMPARE(sizeOf("book/" + book.icon), QSize(1000, 775));
                QCOMPARE(book.syllabusList.size(), 4);
                syllabi += book.syllabusList;
            }
        }
        QCOMPARE(courses, QStringList({"39 Bronze 10", "40 Silver 10", "41 Gold 10"}));

        QMap<QString, QString> tabs;
        for (const SyllabusModel& syllabus : std::as_const(syllabi)) {
            QCOMPARE(sizeOf("book/" + syllabus.icon), QSize(345, 345));
            QVERIFY(!syllabus.lessonTypeList.isEmpty());
            for (const LessonTypeModel& type : syllabus.lessonTypeList) {
                for (const LessonGroupModel& group : type.groupList) {
                    for (const LessonModel& lesson : group.lessonList) {
                        QCOMPARE(sizeOf("icon/" + lesson.lesson_icon), QSize(125, 125));
                        // A path that is met again counts once and keeps the title met last.
                        tabs.insert(lesson.lesson_file, type.title);
                    }
                }
            }
        }
        QCOMPARE(tabs.keys(), allPaths());
        QCOMPARE(tabs.value("intro/gold3_ee.swf"), "INTRO");
        QCOMPARE(tabs.value("lesson/gold3b.swf"), "LESSON");
        // It lies in the folder "lesson" but belongs under TEST, so the folder alone does not
        // decide the tab.
        QCOMPARE(tabs.value("lesson/a_reading_b.swf"), "TEST");
    }

    void everyLightHasItsBaseRow()
    {
        // A single row means that all entries share the same two statuses, and equal counts mean
        // that no lesson has two entries.
        QCOMPARE(Sandbox().rows("SELECT count(*), count(DISTINCT lessonid), teachingstatus, lessonstatus "
                                "FROM UnlockLesson GROUP BY teachingstatus, lessonstatus"),
                 QStringList("488|488||No"));
    }

    void theIndexFindsASoundMovieOfItsOwnForEveryPath()
    {
        const Sandbox device;
        const QByteArray movies = Files::read(shippedExpansionFile(Directories::install()));
        QVERIFY(movies.size() < 100 * 1024 * 1024);

        QStringList paths;
        QSet<QByteArray> checksums;
        for (const QString& row : device.rows("SELECT name, begin, size FROM LessonFileList ORDER BY name")) {
            const QStringList columns = row.split('|');
            // `mid` stops at the end of the file without complaint, so a range that runs past it
            // reaches the envelope cut short.
            const auto envelope =
                Envelope::open(movies.mid(columns[1].toLongLong(), columns[2].toLongLong()));
            QVERIFY2(envelope, qPrintable(row));
            paths.append(columns[0]);
            checksums.insert(envelope->checksum);
        }
        QCOMPARE(paths, allPaths());
        // As many checksums as paths: no two paths lead to the same movie.
        QCOMPARE(checksums.size(), paths.size());
    }
};

QTEST_MAIN(ShippedCourseTest)
#include "ShippedCourseTest.moc"
