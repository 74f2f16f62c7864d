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

/// A class id is all it takes to join a class, so ids are drawn at random from all that the app can hold.
std::set<Id> unusedClassIds(Connection& db, size_t count)
{
    std::set<Id> ids;
    while (ids.size() < count) {
        const Id id = randomNumber(1, LargestId);
        if (!db.value("SELECT 1 FROM classes WHERE id = ?", id))
            ids.insert(id);
    }
    return ids;
}

/// The names of a class submit, which are joined by "::". An odd colon in a run of them belongs to the name
/// before it, or to the one after it when there is none before, so that "Year 3:" stays one class.
std::vector<std::string> classNames(std::string_view joined)
{
    std::vector<std::string> names(1);
    for (size_t i = 0; i < joined.size();) {
        if (joined[i] != ':') {
            names.back() += joined[i++];
            continue;
        }
        const size_t run = std::min(joined.find_first_not_of(':', i), joined.size()) - i;
        const bool hasOdd = run % 2 == 1;
        const bool startsNext = hasOdd && trimmed(names.back()).empty();
        if (hasOdd && !startsNext)
            names.back() += ':';
        names.resize(names.size() + run / 2);
        if (startsNext)
            names.back() += ':';
        i += run;
    }
    return names;
}

/// Searches and joins that find nothing are counted, and once there were too many, nothing more is looked
/// up: the answer is the same as for a miss, so that it tells a guesser nothing.
struct Guesser {
    explicit Guesser(const Call& call)
        : m_call(call)
        , m_account(call.session ? std::to_string(call.session->account) : std::string())
    {
    }

    bool mayGuess() const
    {
        return (m_account.empty() || m_call.throttles.classGuessesByAccount.allows(m_account))
               && m_call.throttles.classGuessesByAddress.allows(m_call.client);
    }

    void missed() const
    {
        if (!m_account.empty())
            m_call.throttles.classGuessesByAccount.count(m_account);
        m_call.throttles.classGuessesByAddress.count(m_call.client);
    }

private:
    const Call& m_call;
    const std::string m_account;
};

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
    for (const std::string& part : classNames(call.form.raw("classname"))) {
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
    const Guesser guesser(call);
    if (!guesser.mayGuess())
        return stateAnswer(State::NotFound);

    std::optional<Json> classes;
    call.database.read([&](Connection& db) {
        if (const std::optional<Id> teacher =
                db.value("SELECT id FROM accounts WHERE teacher_code = ?", code))
            classes = classesOf(db, *teacher);
    });
    if (!classes) {
        guesser.missed();
        return stateAnswer(State::NotFound);
    }
    return stateAnswer(State::Success, {{"myclass", *classes}});
}

Response linkClass(const Call& call)
{
    constexpr Id NoneChosen = 0;
    const Id student = requireAccount(call, false);
    const std::string& chosen = call.form.raw("classid");
    if (chosen.empty() || chosen.find_first_not_of("0123456789") != std::string::npos)
        throw malformed("classid");
    if (chosen == std::to_string(NoneChosen))
        return stateAnswer(State::Success);
    const Guesser guesser(call);
    if (!guesser.mayGuess())
        return stateAnswer(State::NotFound);

    bool isLinked = false;
    if (const std::optional<Id> classId = toId(chosen)) {
        call.database.write([&](Connection& db) {
            isLinked =
                db.run("UPDATE accounts SET class_id = ?1 WHERE id = ?2 AND ?1 IN (SELECT id FROM classes)",
                       *classId, student);
        });
    }
    if (!isLinked)
        guesser.missed();
    return stateAnswer(isLinked ? State::Success : State::NotFound);
}

} // namespace service
