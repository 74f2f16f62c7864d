/*
 * Stores what devices record: launches, plays, accesses and plans. The three uploads share one
 * path: they split the variables into rows, then in a single write find the owner of each row,
 * skip rows that may not be stored, insert the others and name them in the receipt. The receipt is
 * answered only after write() has returned, so it names nothing that could still be lost. A
 * malformed number throws, which undoes the whole upload and leaves the device without a receipt.
 */
#include "service/teaching/Records.h"

#include "service/store/Schema.h"
#include "service/wire/Json.h"
#include "service/wire/Receipt.h"

namespace service {
namespace {

/// Nothing that could tie a guest's row to a person is kept.
std::string_view unlessGuest(Id owner, std::string_view value)
{
    return owner == GuestId ? std::string_view() : value;
}

// An owner other than the guest needs a signed-in user, since user() is dereferenced here. A
// guest's play has a blank device, recorded_by and location, so only its row id and lesson tell it
// from another guest's.
std::string_view deviceOf(const Call& call, Id owner)
{
    return owner == GuestId ? std::string_view() : call.user()->device;
}

/// An access record carries a display name instead of a user name, or "null" for the guest.
std::optional<Id> ownerOfAccess(const Call& call, const std::string& displayName)
{
    // The signed-in user is compared first, so one whose display name is "null" keeps the record
    // instead of the guest.
    if (call.user() && call.user()->name == displayName)
        return call.user()->account;
    return displayName == "null" ? std::optional(GuestId) : std::nullopt;
}

} // namespace

Response recordLaunch(const Call& call)
{
    const std::string name = call.form.escapedLine("email");
    // Anyone may report, so each address is limited in the new names that it can make the service keep.
    call.database.write([&](Connection& db) {
        if (db.value("SELECT 1 FROM launches WHERE name = ?", name))
            return;
        // A name already stored has returned above, so reporting it again uses nothing of the
        // allowance. A new one is counted only after its INSERT has gone through.
        if (!call.throttles.launches.allows(call.client))
            throw Refusal(Status::TooManyRequests, "Too many reports: try again later.");
        db.run("INSERT INTO launches (name) VALUES (?)", name);
        call.throttles.launches.count(call.client);
    });
    return stateAnswer(State::Success);
}

Response uploadPlays(const Call& call)
{
    const auto rows = call.uploadRows("id", "username", "process", "location", "comid", "time", "stagename");
    Receipt receipt;
    call.database.write([&](Connection& db) {
        for (const auto& [id, username, lesson, location, recordedBy, uses, stage] : rows) {
            const std::optional<Id> owner = call.ownerOf(username);
            if (!owner || !call.mayStore(*owner))
                continue;
            db.run(
                "INSERT INTO plays (account_id, device, row_id, recorded_by, lesson, location, stage, uses) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                *owner, deviceOf(call, *owner), requireCount(id, "id"), unlessGuest(*owner, recordedBy),
                lesson, unlessGuest(*owner, location), stage, requireCount(uses, "time"));
            // A row that was already there is named as well, so a device that lost the first
            // receipt gets its answer this time.
            receipt.add({id, username});
        }
    });
    return receipt.response();
}

Response uploadAccesses(const Call& call)
{
    const auto rows = call.uploadRows("access_id", "access_username", "access_starttime", "access_endtime",
                                      "access_location");
    Receipt receipt;
    call.database.write([&](Connection& db) {
        for (const auto& [id, displayName, started, ticks, location] : rows) {
            const std::optional<Id> owner = ownerOfAccess(call, displayName);
            if (!owner || !call.mayStore(*owner))
                continue;
            // A repeated upload can only lengthen an access: with 2 ticks stored, 5 replaces them
            // along with the location, while 1 or 2 changes nothing. The bare ticks in the WHERE
            // is the stored value.
            db.run("INSERT INTO accesses (account_id, device, row_id, started, ticks, location) "
                   "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
                   "SET ticks = excluded.ticks, location = excluded.location WHERE excluded.ticks > ticks",
                   *owner, deviceOf(call, *owner), requireCount(id, "access_id"), started,
                   requireCount(ticks, "access_endtime"), unlessGuest(*owner, location));
            receipt.add({id});
        }
    });
    return receipt.response();
}

Response uploadPlans(const Call& call)
{
    const auto rows = call.uploadRows("username", "kxlessonids", "codes", "plevel");
    Receipt receipt;
    call.database.write([&](Connection& db) {
        for (const auto& [username, lessons, code, level] : rows) {
            const std::optional<Id> owner = call.ownerOf(username);
            if (!owner || !call.mayStore(*owner))
                continue;
            // The receipt repeats code and level, so both are tested before the INSERT. One that
            // it cannot name refuses the whole upload, whereas a row of another owner is merely
            // skipped.
            if (!Receipt::canName(code) || !Receipt::canName(level))
                throw malformed(Receipt::canName(code) ? "plevel" : "codes");
            db.run("INSERT INTO plans (account_id, lessons, code, level) VALUES (?, ?, ?, ?) ON CONFLICT DO "
                   "NOTHING",
                   *owner, lessons, code, level);
            receipt.add({code, level, username});
        }
    });
    return receipt.response();
}

} // namespace service
