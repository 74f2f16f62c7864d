/*
 * Keeps the points of accounts and ranks a circle. The two balance columns of accounts are written
 * on two paths: recordBalance() overwrites them with the device's figures, while uploadUsage()
 * subtracts from them and adds the same amount to point_usage by stage. listRanking() reads those
 * sums back, next to the number of plays that uploadPlays() has stored.
 */
#include "service/teaching/Points.h"

#include "service/accounts/Photos.h"
#include "service/wire/Json.h"
#include "service/wire/Receipt.h"

namespace service {

Response recordBalance(const Call& call)
{
    const std::string& username = call.form.raw("username");
    const Number points = call.form.number("kxpoint");
    const Number unsettled = call.form.number("kxsubpoint");
    if (username != Call::GuestName) {
        const Id account = call.requireUser(username).account;
        call.database.write([&](Connection& db) {
            db.run("UPDATE accounts SET points = ?, unsettled_points = ? WHERE id = ?", points, unsettled,
                   account);
        });
    }
    return stateAnswer(State::Success);
}

Response uploadUsage(const Call& call)
{
    const std::string& username = call.form.raw("username");
    const std::string row = std::to_string(call.form.number("id"));
    const std::string stage = call.form.line("stagename");
    const Number used = call.form.raw("time") == "null" ? 0 : requireCount(call.form.raw("time"), "time");

    Receipt receipt;
    if (const std::optional<Id> owner = call.ownerOf(username)) {
        call.database.write([&](Connection& db) {
            // With 1000 points and 30 unsettled, a use of 50 leaves 950 and 0, as max() stops at
            // zero. Both statements share one write, so balance and usage change together or not
            // at all.
            db.run(
                "UPDATE accounts SET points = points - ?1, unsettled_points = max(unsettled_points - ?1, 0) "
                "WHERE id = ?2",
                used, *owner);
            db.run("INSERT INTO point_usage (account_id, stage, points) VALUES (?, ?, ?) "
                   "ON CONFLICT DO UPDATE SET points = points + excluded.points",
                   *owner, stage, used);
        });
        receipt.add({row, username});
    }
    return receipt.response();
}

Response listRanking(const Call& call)
{
    const std::string stage = call.form.line("stagename");
    Json entries = Json::array();
    if (const Session* user = call.user()) {
        call.database.read([&](Connection& db) {
            // The view has a row for an account without a class too: account 12 then gets circle
            // 12, while a pupil of teacher 7 gets 7.
            const Id circle =
                db.value("SELECT circle_id FROM circles WHERE account_id = ?", user->account).value();
            // Neither point_usage nor plays has a column id, so the bare id in the subqueries is
            // that of accounts; adding such a column there would change the result. The stage
            // narrows only the points, not the plays: 5 plays with 10 points rank above 3 plays
            // with 90.
            for (const auto& [name, photo, used, played] : db.rows<std::string, std::string, Number, Number>(
                     "SELECT name, coalesce(photo, ?3), "
                     "(SELECT sum(points) FROM point_usage WHERE account_id = id AND ?2 IN (stage, 'All')) "
                     "AS used, "
                     "(SELECT count(*) FROM plays WHERE account_id = id) AS played FROM accounts "
                     "WHERE id = ?1 OR class_id IN (SELECT id FROM classes WHERE teacher_id = ?1) "
                     "ORDER BY played DESC, used DESC, name COLLATE NOCASE LIMIT 10",
                     circle, stage, NoPhoto)) {
                entries.push_back({{"name", name},
                                   {"time", std::to_string(used)},
                                   {"detailclick", std::to_string(played)},
                                   {"userpic", photo}});
            }
        });
    }
    return stateAnswer(State::Success, {{"reportstring", entries}});
}

} // namespace service
