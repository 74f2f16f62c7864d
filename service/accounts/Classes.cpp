#include "service/accounts/Classes.h"

#include "service/wire/Text.h"

#include <set>

namespace service {
namespace {

/// The account that the request names, proved by the cookie of its registration or of a sign-in.
Id requireAccount(const Call& call, bool ofTeacher)
{
    const std::optional<std::string> email = toEmail(call.form.escapedLine("email"));
    if (!call.session || call.session->email != email || call.session->isTeacher != ofTeacher)
        throw Refusal(Status::Forbidden,
                      ofTeacher ? "Only that teacher may do this." : "Only that student may do this.");
    return call.session->account;
}

/// A class id is all it takes to join a class, so ids are drawn at random instead of counted up.
std::set<Id> unusedClassIds(Connection& db, size_t count)
{
    constexpr std::uint32_t Lowest = 100'000'000;
    constexpr std::uint32_t Highest = 999'999'999;
    std::set<Id> ids;
    while (ids.size() < count) {
        const Id id = randomNumber(Lowest, Highest);
        if (!db.value("SELECT 1 FROM classes WHERE id = ?", id))
            ids.insert(id);
    }
    return ids;
}

} // namespace

Json classesOf(Connection& db, Id teacher)
{
    Json classes = Json::array();
    for (const auto& [id, name] :
         db.rows<Id, std::string>("SELECT id, name FROM classes WHERE teacher_id = ? ORDER BY id", teacher)) {
        classes.push_back({{"classid", id},
                           {"schoolid", teacher},
                           {"classname", name},
                           {"teacherid", teacher},
                           {"status", 1}});
    }
    return classes;
}

Response submitClasses(const Call& call)
{
    const Id teacher = requireAccount(call, true);
    std::vector<std::string> names;
    for (const std::string& part : split(call.form.raw("classname"), "::")) {
        if (std::string name = requireLine(part, "classname"); !name.empty())
            names.push_back(std::move(name));
    }
    if (names.empty())
        throw malformed("classname");

    call.database.write([&](Connection& db) {
        // The app lists classes by id, so rising ids keep the order in which they were typed.
        auto name = names.begin();
        for (const Id id : unusedClassIds(db, names.size())) {
            db.run("INSERT INTO classes (id, teacher_id, name) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", id,
                   teacher, *name++);
        }
    });
    return stateAnswer(State::Success);
}

Response searchClasses(const Call& call)
{
    const std::string code = call.form.line("teacherid");
    Response response = stateAnswer(State::NotFound);
    call.database.read([&](Connection& db) {
        if (const std::optional<Id> teacher =
                db.value("SELECT id FROM accounts WHERE teacher_code = ?", code))
            response = stateAnswer(State::Success, {{"myclass", classesOf(db, *teacher)}});
    });
    return response;
}

Response linkClass(const Call& call)
{
    constexpr Id NoneChosen = 0;
    const Id student = requireAccount(call, false);
    const Id classId = call.form.number("classid");
    if (classId == NoneChosen)
        return stateAnswer(State::Success);

    bool isLinked = false;
    call.database.write([&](Connection& db) {
        isLinked =
            db.run("UPDATE accounts SET class_id = ?1 WHERE id = ?2 AND ?1 IN (SELECT id FROM classes)",
                   classId, student);
    });
    return stateAnswer(isLinked ? State::Success : State::NotFound);
}

} // namespace service
