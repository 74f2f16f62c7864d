/*
 * Builds the page on which a teacher sees the classes, their pupils and the lessons marked done.
 * namedReport() and ownReport() only settle whose report it is; reportOf() turns away everyone but
 * teachers and then puts the page together class by class. For each class, pupilTable() counts the
 * plays, while progressOf() sorts the stored lights into sections and modules for lessonsDone() to
 * list and add up. The pieces are Html values that are nested into one another and become a
 * response in page().
 */
#include "service/teaching/Report.h"

#include "service/accounts/Photos.h"
#include "service/wire/Html.h"
#include "service/wire/Text.h"

#include <map>
#include <regex>

namespace service {
namespace {

/// What is marked done of one letter or book.
struct Progress {
    Number lessons = 0;
    bool isFinished = false;
};

/// A module's number and, for a letter, the letter: in this order they sort as in the lesson menu.
using ModuleKey = std::pair<Number, std::string>;

/// By section, such as "1A", and module.
using ClassProgress = std::map<std::string, std::map<ModuleKey, Progress>>;

std::string counted(Number count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Turns "1A" into "Bronze A". The section must begin with 1, 2 or 3, or at() throws; the pattern
// in progressOf() lets no other through.
std::string sectionName(const std::string& section)
{
    static const std::map<char, std::string> levels = {{'1', "Bronze "}, {'2', "Silver "}, {'3', "Gold "}};
    return levels.at(section.front()) + section.back();
}

// Takes each lit id apart: CL_1A_M3_B_2 adds one lesson to letter B of module 3 in section 1A, and
// CL_1A_M3 marks module 3 itself as finished. Lights with the status No are not read, so a module
// with nothing marked does not appear at all.
ClassProgress progressOf(Connection& db, Id classId)
{
    // A light without a lesson number at its end stands for the whole module.
    static const std::regex lightId(R"(CL_([1-3][AB])_M(\d+)(?:_([A-Z]))?(_\d+)?)");
    // The values are the group numbers of the pattern, where 0 is the whole match. A new capturing
    // group in the pattern shifts them.
    enum Group { Section = 1, Module, Letter, Lesson };

    ClassProgress sections;
    for (const auto& [light] :
         db.rows<std::string>("SELECT light FROM statuses WHERE class_id = ? AND status = 'Yes'", classId)) {
        std::smatch match;
        // uploadStatuses() accepts ids of a looser form than this pattern, so a stored light may
        // not fit; it is passed over here.
        if (!std::regex_match(light, match, lightId))
            continue;
        // The first light of a module creates its entry. Without a letter the key holds an empty
        // string, which sorts ahead of the letters of the same module number.
        Progress& progress =
            sections[match[Section]][{toNumber(match.str(Module)).value_or(0), match[Letter]}];
        if (match[Lesson].matched)
            ++progress.lessons;
        else
            progress.isFinished = true;
    }
    return sections;
}

Html moduleItem(const ModuleKey& module, const Progress& progress)
{
    const auto& [number, letter] = module;
    const std::string name = letter.empty() ? "Module " + std::to_string(number) : "Letter " + letter;
    const std::string lessons = progress.lessons ? " · " + counted(progress.lessons, "lesson") : "";
    return progress.isFinished ? Html(R"(<li class="finished">✓ <b>{}</b>{}</li>)", name, lessons)
                               : Html("<li><b>{}</b>{}</li>", name, lessons);
}

// Adds up the totals while it builds the lists, because the heading that shows them comes first on
// the page. A finished letter counts as a module, and a finished module that also has 4 lessons
// marked adds 1 to the one total and 4 to the other.
Html lessonsDone(const ClassProgress& sections)
{
    Html lists;
    Number finished = 0, lessons = 0;
    for (const auto& [section, modules] : sections) {
        Html items;
        for (const auto& [module, progress] : modules) {
            items += moduleItem(module, progress);
            finished += progress.isFinished ? 1 : 0;
            lessons += progress.lessons;
        }
        lists += Html(R"(<p class="quiet">{}</p><ul>{}</ul>)", sectionName(section), items);
    }
    if (sections.empty())
        lists = Html(R"(<p class="quiet">Tap the light beside a lesson to mark it done.</p>)");
    // A letter or a module marked done as a whole is counted apart from the lessons marked one by one.
    return Html("<h3>Marked done: {} and {}</h3>{}", counted(finished, "module"), counted(lessons, "lesson"),
                lists);
}

Html pupilTable(Connection& db, Id classId)
{
    // The LEFT JOIN keeps pupils who have played nothing: their lesson is NULL, which count()
    // ignores, so they show 0 and 0. One lesson played three times and another played once give 4
    // and 2.
    const auto pupils = db.rows<std::string, std::string, Number, Number>(
        "SELECT name, photo, count(lesson), count(DISTINCT lesson) FROM accounts "
        "LEFT JOIN plays ON account_id = id WHERE class_id = ? GROUP BY id ORDER BY name COLLATE NOCASE",
        classId);
    // Thanks to GROUP BY, a class without pupils yields no row at all, rather than a single row of
    // zeros.
    if (pupils.empty())
        return Html(
            R"(<h3>No pupils yet</h3><p class="quiet">They join with your teacher ID when they register.</p>)");

    Html rows;
    for (const auto& [name, photo, played, different] : pupils) {
        // The empty span has the same class as a picture, so the style gives it the same size and
        // the names stay aligned.
        const Html picture = photo.empty()
                                 ? Html(R"(<span class="photo"></span>)")
                                 : Html(R"(<img class="photo" src="{}{}" alt="">)", PhotoFolder, photo);
        rows += Html(R"(<tr><th scope="row"><span class="pupil">{}{}</span></th><td>{}</td><td>{}</td></tr>)",
                     picture, name, played, different);
    }
    return Html("<table><thead><tr><th>{}</th><th>Lessons played</th><th>Different lessons</th></tr></thead>"
                "<tbody>{}</tbody></table>",
                counted(std::ssize(pupils), "pupil"), rows);
}

Response reportOf(const Call& call, const Session* user)
{
    // Not an error status: the app would take that for a page that is still loading.
    if (!user || !user->isTeacher)
        return noticePage("Reports are for teachers",
                          "Sign in as a teacher to see how your classes are getting on.");

    Html body;
    // All queries of the page run in one read, so the class list, the pupils and the marks come
    // from the same snapshot, even while uploads go on.
    call.database.read([&](Connection& db) {
        body = Html(
            R"(<h1>Class report</h1><p class="quiet">{} · Teacher ID: <b>{}</b></p>)", user->name,
            db.value<std::string>("SELECT teacher_code FROM accounts WHERE id = ?", user->account).value());
        const auto classes = db.rows<Id, std::string>(
            "SELECT id, name FROM classes WHERE teacher_id = ? ORDER BY id", user->account);
        for (const auto& [id, name] : classes) {
            body += Html("<section><h2>{}</h2>{}{}</section>", name, pupilTable(db, id),
                         lessonsDone(progressOf(db, id)));
        }
        if (classes.empty())
            body += Html("<section><p>You have no classes.</p></section>");
    });
    body += Html("<footer>A pupil's lessons are counted once the pupil has opened the ranking.</footer>");
    return body.page("Class report");
}

} // namespace

Response namedReport(const Call& call)
{
    const std::string& username = call.form.raw("schoolid");
    if (!call.ownerOf(username))
        return noticePage("Please sign in again", "This report is only shown to its own teacher.",
                          Status::Forbidden);
    // A request in the guest's name gets the notice for non-teachers, even when a teacher is
    // signed in.
    return reportOf(call, username == Call::GuestName ? nullptr : call.user());
}

Response ownReport(const Call& call)
{
    return reportOf(call, call.user());
}

} // namespace service
