#include "service/teaching/Statuses.h"

#include "service/wire/Json.h"
#include "service/wire/Receipt.h"
#include "service/wire/Text.h"

namespace service {
namespace {

bool isLightId(std::string_view id)
{
    constexpr size_t Longest = 32;
    return id.starts_with("CL_") && id.size() <= Longest && isAlphanumeric(id, "_");
}

} // namespace

Response uploadStatuses(const Call& call)
{
    const Session& teacher = call.requireUser();
    if (!teacher.isTeacher)
        throw Refusal(Status::Forbidden, "Only a teacher marks lessons.");

    // The device gives up a mark that a receipt leaves out, as one that can never be stored. So marks that
    // may not be stored now, beyond the teacher's hourly allowance or what one request may hold, refuse the
    // whole upload, and the device sends them all again later. It sends a few dozen at a time.
    const auto rows = call.form.rows("username", "id", "process", "classid");
    if (std::ssize(rows) > call.settings.rowsPerRequest)
        throw Refusal(Status::TooLarge, "Too many marks in one upload.");
    const std::string marker = std::to_string(teacher.account);
    Receipt receipt;
    call.database.write([&](Connection& db) {
        int spent = 0;
        for (const auto& [username, light, status, classId] : rows) {
            // A row that can never be stored (a malformed one, or one made without a class, which comes with
            // the class id "NaN") is left out of the receipt rather than holding up the others.
            if (!isLightId(light) || (status != "Yes" && status != "No")
                || call.ownerOf(username) != teacher.account)
                continue;
            if (!call.throttles.statuses.spend(marker)) {
                for (; spent > 0; --spent)
                    call.throttles.statuses.refund(marker);
                throw Refusal(Status::TooManyRequests, "Too many marks: try again later.");
            }
            ++spent;
            if (db.run("INSERT OR REPLACE INTO statuses (class_id, light, status) "
                       "SELECT id, ?, ? FROM classes WHERE id = ? AND teacher_id = ?",
                       light, status, toId(classId).value_or(0), teacher.account))
                receipt.add({light, classId});
        }
    });
    return receipt.response();
}

Response downloadStatuses(const Call& call)
{
    const std::string& username = call.form.raw("username");
    const std::string& prefix = call.form.raw("id");
    if (username == Call::GuestName)
        return jsonAnswer({{"mylesson", Json::array()}});

    const Id account = call.requireUser(username).account;
    Response response{.type = "application/json"};
    call.database.read([&](Connection& db) {
        // This is the one long answer that every device asks for, and SQLite writes it several times faster
        // than a tree of JSON values is built.
        response.body =
            db.value<std::string>(
                  "SELECT json_object('mylesson', json_group_array(json_object("
                  "'lessonid', light, 'teachingstatus', CAST(class_id AS TEXT), 'lessonstatus', status))) "
                  "FROM statuses WHERE instr(light, ?2) = 1 AND class_id IN "
                  "(SELECT id FROM classes WHERE teacher_id = ?1 UNION SELECT class_id FROM accounts WHERE "
                  "id = ?1)",
                  account, prefix)
                .value();
    });
    return response;
}

} // namespace service
