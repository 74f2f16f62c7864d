/*
 * Reads the teaching catalogue from SQLite and builds it as a tree: a subject holds its courses, a
 * course its books, a book its syllabi, and a syllabus its lessons grouped by type and label. A
 * public getter runs one query, and the `fillModel` of that level then calls the getter of the
 * level below with the new id. The open connection is handed down with that call, so one
 * connection serves the whole tree. Courses, books and lessons also pick up the current user's
 * results on the way, which costs further queries per row, so loading from the top is the
 * expensive case.
 */
#include "core/controller/CatalogueControllers.h"

#include "core/Wire.h"

#include <algorithm>

namespace {

// These fragments end in a space because the getters append their own WHERE, AND or LIMIT clause.
// The alias `pack` is the name under which `fillModel` looks the column up.
const QString selectSubjects =
    "SELECT id, grades, package AS pack, title_en, title_jt, title_ft FROM TeachingSubject ";
// Already has its WHERE clause, so callers must go on with AND.
const QString selectCourses =
    "SELECT id, grade, package AS pack, title_en, title_jt, title_ft, description, icon "
    "FROM TeachingCourse WHERE grade > 0 AND status = 1 ";
const QString selectBooks = "SELECT id, courseid, title, description, icon, book FROM TeachingBook ";
const QString selectSyllabi = "SELECT id, bookid, icon, description FROM TeachingSyllabus ";

Sqlite::Parameters ofCurrentUser(qint64 id)
{
    // With no current user the name is an empty variant. Bound as SQL NULL it equals no username,
    // so the queries that use it find no results.
    return {{":id", id},
            {":user", Config::CurrentUser ? QVariant(Config::CurrentUser->username) : QVariant()}};
}

bool hasResult(const QString& column, qint64 id, Sqlite& db)
{
    // A placeholder can stand for a value but not for a column name, so the column is pasted into
    // the SQL. It must stay a constant from the code, as in the two callers, and never come from
    // data.
    const QString sql =
        "SELECT count(*) AS value FROM UserResult WHERE username = :user AND " + column + " = :id";
    return db.SelectValue(sql, ofCurrentUser(id)).toLongLong() > 0;
}

/// The entry with that title, appended when there is none. A missing title is not the empty one.
template <typename Entry>
Entry& entryTitled(QList<Entry>& entries, const QString& title)
{
    // QString treats a null and an empty text as equal, so the extra isNull comparison is what
    // keeps a missing title in an entry of its own.
    const auto found = std::ranges::find_if(entries, [&title](const Entry& entry) {
        return entry.title == title && entry.title.isNull() == title.isNull();
    });
    // The reference points into the list and holds only until the list next grows, so use it at
    // once and do not keep it.
    return found != entries.end() ? *found : entries.emplaceBack(Entry{title});
}

} // namespace

std::optional<SubjectModel> SubjectController::getItem(qint64 id, Sqlite* db)
{
    return getItemBySql(selectSubjects + "WHERE id = :id", {{":id", id}}, db);
}

QList<SubjectModel> SubjectController::getList(Sqlite* db)
{
    // Replaces the kept `list` on every call, while `getItem` leaves it alone.
    list = getListBySql(selectSubjects + "LIMIT 17", {}, db);
    return list;
}

SubjectModel SubjectController::fillModel(const Sqlite::Row& row, Sqlite& db)
{
    const qint64 id = row["id"].toLongLong();
    // Passing `&db` on matters: with a null pointer the level below would open a connection of its
    // own for each row.
    return {.id = id,
            .pack = row["pack"].toString(),
            .title_en = row["title_en"].toString(),
            .title_jt = row["title_jt"].toString(),
            .title_ft = row["title_ft"].toString(),
            .grades = row["grades"].toString(),
            .courseList = CourseController::getInstance().getList(id, &db)};
}

std::optional<CourseModel> CourseController::getItem(qint64 id, Sqlite* db)
{
    return getItemBySql(selectCourses + "AND id = :id", {{":id", id}}, db);
}

QList<CourseModel> CourseController::getList(qint64 subjectId, Sqlite* db)
{
    return getListBySql(selectCourses + "AND subjectid = :id ORDER BY sortno", {{":id", subjectId}}, db);
}

CourseController::Position CourseController::GetMaxBookAndLesson(qint64 courseId, Sqlite& db)
{
    // The latest result is the one with the highest UserResult id, not the one in the highest book
    // or lesson. The left joins keep a result whose lesson or syllabus row is gone; its title is
    // then null, but the book and lesson ids still come back.
    const auto latest = db.SelectRow(
        "SELECT r.bookid, r.lessonid, s.title FROM UserResult r "
        "LEFT JOIN TeachingLesson l ON l.id = r.lessonid LEFT JOIN TeachingSyllabus s ON s.id = l.syllabusid "
        "WHERE r.username = :user AND r.bookid IN (SELECT id FROM TeachingBook WHERE courseid = :id) "
        "ORDER BY r.id DESC LIMIT 1",
        ofCurrentUser(courseId));
    // A course without results gives zeros for both ids and for the syllabus number.
    if (!latest)
        return {};
    // The syllabus number is the last character of the title, so it is a single digit. A title
    // ending in "Unit 3" gives 3, one ending in a letter gives not-a-number, and a missing or
    // empty title gives 0.
    const QString last = latest->value("title").toString().right(1);
    return {latest->value("bookid").toLongLong(), latest->value("lessonid").toLongLong(),
            last.isEmpty() || last[0].isDigit() ? Wire::toNumber(last) : qQNaN()};
}

CourseModel CourseController::fillModel(const Sqlite::Row& row, Sqlite& db)
{
    const qint64 id = row["id"].toLongLong();
    const Position last = GetMaxBookAndLesson(id, db);
    return {.id = id,
            .pack = row["pack"].toString(),
            .title_en = row["title_en"].toString(),
            .title_jt = row["title_jt"].toString(),
            .title_ft = row["title_ft"].toString(),
            .grade = row["grade"].toLongLong(),
            .icon = row["icon"].toString(),
            .description = row["description"].toString(),
            .bookList = BookController::getInstance().getList(id, &db),
            .maxBookId = last.bookId,
            .maxLessonId = last.lessonId,
            .syllabusSort = last.syllabusNumber};
}

std::optional<BookModel> BookController::getItem(qint64 id, Sqlite* db)
{
    return getItemBySql(selectBooks + "WHERE id = :id", {{":id", id}}, db);
}

QList<BookModel> BookController::getList(qint64 courseId, Sqlite* db)
{
    return getListBySql(selectBooks + "WHERE courseid = :id ORDER BY sortno", {{":id", courseId}}, db);
}

bool BookController::GetResultById(qint64 bookId, Sqlite& db)
{
    return hasResult("bookid", bookId, db);
}

BookModel BookController::fillModel(const Sqlite::Row& row, Sqlite& db)
{
    const qint64 id = row["id"].toLongLong();
    return {.id = id,
            .description = row["description"].toString(),
            .title = row["title"].toString(),
            .icon = row["icon"].toString(),
            .book = row["book"].toString(),
            .courseid = row["courseid"].toLongLong(),
            .syllabusList = SyllabusController::getInstance().getList(id, &db),
            .isResult = GetResultById(id, db)};
}

std::optional<SyllabusModel> SyllabusController::getItem(qint64 id, Sqlite* db)
{
    return getItemBySql(selectSyllabi + "WHERE id = :id", {{":id", id}}, db);
}

QList<SyllabusModel> SyllabusController::getList(qint64 bookId, Sqlite* db)
{
    return getListBySql(selectSyllabi + "WHERE bookid = :id ORDER BY sortno", {{":id", bookId}}, db);
}

SyllabusModel SyllabusController::fillModel(const Sqlite::Row& row, Sqlite& db)
{
    const qint64 id = row["id"].toLongLong();
    return {.id = id,
            .bookid = row["bookid"].toLongLong(),
            .description = row["description"].toString(),
            .icon = row["icon"].toString(),
            .lessonTypeList = LessonController::getInstance().getLessonTypeList(id, &db)};
}

QList<LessonTypeModel> LessonController::getLessonTypeList(qint64 syllabusId, Sqlite* db)
{
    // The inner join drops lessons that have no kx_lesson row. Sorting by type first puts the
    // types in order, and sortno then decides which label of a type is met first.
    const QList<LessonModel> lessons = getListBySql(
        "SELECT l.id, l.syllabusid, l.type, l.label, l.kxLessonID, l.uPlintLessonID, l.description, "
        "k.lesson_icon, k.lesson_guide, k.lesson_guide_jt, k.lesson_guide_ft, k.lesson_file "
        "FROM TeachingLesson l JOIN kx_lesson k ON k.id = l.kxLessonID "
        "WHERE l.syllabusid = :id AND l.status IN (1, 3) ORDER BY l.type, l.sortno",
        {{":id", syllabusId}}, db);

    QList<LessonTypeModel> types;
    // The inner call finds or adds the type, the outer one the label group within it. Lessons
    // labelled x, y, x under one type give two groups: x with the first and third lesson, y with
    // the second.
    for (const LessonModel& lesson : lessons)
        entryTitled(entryTitled(types, lesson.type).groupList, lesson.label).lessonList.append(lesson);
    return types;
}

bool LessonController::GetIsResult(qint64 lessonId, Sqlite& db)
{
    return hasResult("lessonid", lessonId, db);
}

LessonModel LessonController::fillModel(const Sqlite::Row& row, Sqlite& db)
{
    const qint64 id = row["id"].toLongLong();
    return {.id = id,
            .syllabusid = row["syllabusid"].toLongLong(),
            .type = row["type"].toString(),
            .label = row["label"].toString(),
            .kxLessonID = row["kxLessonID"].toLongLong(),
            .lesson_icon = row["lesson_icon"].toString(),
            .description = row["description"].toString(),
            .lesson_guide_jt = row["lesson_guide_jt"].toString(),
            .lesson_guide_ft = row["lesson_guide_ft"].toString(),
            .lesson_guide = row["lesson_guide"].toString(),
            .lesson_file = row["lesson_file"].toString(),
            .isResult = GetIsResult(id, db)};
}
