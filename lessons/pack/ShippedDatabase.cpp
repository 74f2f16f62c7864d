/*
 * The database is built in memory from the schema script, filled table by table and returned as
 * bytes. The catalogue is walked from shelf to book to syllabus to entry, and each row carries the
 * id of its parent, which ties the levels together. The rows of the catalogue do not depend on the
 * movies handed in: a build with a part of the movies still lists each lesson, and just the file
 * list is shorter.
 */
#include "lessons/pack/ShippedDatabase.h"

#include "lessons/pack/Catalogue.h"
#include "lessons/pack/Database.h"

#include <array>

using namespace Catalogue;

namespace {

constexpr int shown = 1;

void addEntry(Database& database, const Book& book, const Syllabus& syllabus, const Entry& entry)
{
    // An entry of a letter module is announced by its own label, and one of another module by the
    // title of its book; the caption follows after a colon.
    const QString guide = (entry.module->isLetter() ? entry.label : book.title) + ": " + entry.item->caption;
    database.insert("kx_lesson", {{"id", entry.id},
                                  {"lesson_file", entry.item->path},
                                  {"lesson_guide", guide},
                                  {"lesson_guide_jt", guide},
                                  {"lesson_guide_ft", guide},
                                  {"lesson_icon", entry.icon},
                                  {"code", entry.module->code},
                                  {"plevel", int(entry.module->section->level)}});
    // This row has the same id as the one in kx_lesson and points to it through kxLessonID. The id
    // also serves as the sort number, so the entries have to be numbered in the order in which
    // they should appear.
    database.insert("TeachingLesson", {{"id", entry.id},
                                       {"description", entry.item->caption},
                                       {"label", entry.label},
                                       {"type", entry.type},
                                       {"kxLessonID", entry.id},
                                       {"syllabusid", syllabus.id},
                                       {"status", shown},
                                       {"sortno", entry.id}});
}

void addBook(Database& database, const Shelf& shelf, const Book& book)
{
    // The number of the first module stands for the whole book, in its code and in its sort order:
    // number 7 gives "M7". A book therefore needs at least one module.
    const int number = book.modules.first()->number;
    database.insert("TeachingBook", {{"id", book.id},
                                     {"courseid", shelf.courseId},
                                     {"title", book.title},
                                     {"description", book.title},
                                     {"icon", book.cover},
                                     {"book", QString("M%1").arg(number)},
                                     {"sortno", number}});
    // Units are counted from 1 within each book, so the third syllabus is "Unit 3" with sort
    // number 3, whatever its id.
    for (int place = 1; const Syllabus& syllabus : book.syllabi) {
        database.insert("TeachingSyllabus", {{"id", syllabus.id},
                                             {"bookid", book.id},
                                             {"icon", syllabus.icon},
                                             {"description", syllabus.caption},
                                             {"title", QString("Unit %1").arg(place)},
                                             {"sortno", place}});
        for (const Entry& entry : syllabus.entries)
            addEntry(database, book, syllabus, entry);
        ++place;
    }
}

void addShelf(Database& database, const Shelf& shelf)
{
    static constexpr std::array simplified{"铜级", "银级", "金级"};
    static constexpr std::array traditional{"銅級", "銀級", "金級"};
    // Levels count from 1, since the titles are looked up at grade - 1: level 2 gives "银级" and
    // "銀級". A level outside 1 to 3 makes `at` throw instead of reading past the array. A new level
    // needs a title in both arrays.
    const int grade = int(shelf.section->level);
    database.insert("TeachingCourse", {{"id", shelf.courseId},
                                       {"grade", grade},
                                       {"package", "Classic"},
                                       {"title_en", shelf.section->levelWord()},
                                       {"title_jt", simplified.at(grade - 1)},
                                       {"title_ft", traditional.at(grade - 1)},
                                       {"description", "Classic " + shelf.section->levelWord()},
                                       {"icon", shelf.books.first().cover},
                                       {"status", shown},
                                       {"subjectid", subjectId},
                                       {"sortno", grade}});
    for (const Book& book : shelf.books)
        addBook(database, shelf, book);
}

} // namespace

QByteArray makeShippedDatabase(const QByteArray& schema, const QList<MovieRange>& movies)
{
    Database database(":memory:");
    // The script has to run before the first insertion, because it makes the tables.
    database.runScript(schema);
    for (const Shelf& shelf : shelves())
        addShelf(database, shelf);
    // The offsets are stored as they come, so they fit just the expansion file that was packed
    // along with them.
    for (const MovieRange& movie : movies)
        database.insert("LessonFileList",
                        {{"name", movie.path}, {"begin", movie.begin}, {"size", movie.size}});
    for (const Module& module : Modules::all()) {
        // A module has one light of its own and one for each item, and each of them gets a row
        // that starts out as "No".
        for (const QString& light : QStringList(module.lightId) + module.itemLightIds)
            database.insert("UnlockLesson",
                            {{"lessonid", light}, {"teachingstatus", ""}, {"lessonstatus", "No"}});
    }
    return database.toBytes();
}
