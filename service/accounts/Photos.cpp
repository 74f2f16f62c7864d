/*
 * Takes in photos, lets a user pick one and serves it to the user's circle. An upload is stored
 * without being shown on the account; choosePhoto then writes its name into accounts.photo and
 * removes the photo it replaces. Uploads that were never chosen are cleared at the next upload, so
 * an account does not pile them up.
 */
#include "service/accounts/Photos.h"

#include "service/wire/Jpeg.h"
#include "service/wire/Json.h"

namespace service {
namespace {

Response rejected(Status status, std::string_view reason)
{
    return jsonAnswer({{"success", "false"}, {"error", reason}}, status);
}

// IS NOT also works when the account has no photo yet: comparing with a null by != would match no
// row, whereas this deletes all the uploads.
void deleteUnchosenPhotos(Connection& db, Id account)
{
    db.run(
        "DELETE FROM photos WHERE account_id = ?1 AND name IS NOT (SELECT photo FROM accounts WHERE id = ?1)",
        account);
}

} // namespace

Response uploadPhoto(const Call& call)
{
    const std::optional<std::string>& jpeg = call.request.upload;
    if (!call.user())
        return rejected(Status::Forbidden, "Sign in first.");
    if (!jpeg)
        return rejected(Status::BadRequest, "The file part 'Filedata' is missing.");
    if (jpeg->size() > LargestPhoto)
        return rejected(Status::TooLarge, "A photo may have 1 MiB at most.");
    if (!isJpeg(*jpeg))
        return rejected(Status::UnsupportedType, "A photo must be a JPEG.");

    const std::string name = randomToken() + ".jpg";
    // The clearing must come before the insert, since the new photo is itself still unchosen and
    // would be deleted with the others.
    call.database.write([&](Connection& db) {
        deleteUnchosenPhotos(db, call.user()->account);
        db.run("INSERT INTO photos (name, account_id, jpeg) VALUES (?, ?, ?)", name, call.user()->account,
               std::as_bytes(std::span(*jpeg)));
    });
    // The app accepts only the text "true".
    return jsonAnswer({{"success", "true"}, {"picturename", name}});
}

Response choosePhoto(const Call& call)
{
    const std::string username = call.form.escapedLine("email");
    const std::string name = call.form.escapedLine("picname");
    if (username == Call::GuestName)
        return stateAnswer(State::NotFound);

    const Id account = call.requireUser(username).account;
    bool isChosen = false;
    call.database.write([&](Connection& db) {
        // A name that belongs to another account, or that a later upload has cleared, leaves
        // isChosen false and changes nothing.
        if (!db.value("SELECT 1 FROM photos WHERE name = ? AND account_id = ?", name, account))
            return;
        // Runs before the update, while the account still names the old photo. Going from a.jpg to
        // b.jpg deletes a.jpg; choosing b.jpg again deletes nothing, thanks to the first
        // condition.
        db.run("DELETE FROM photos WHERE name != ? AND name = (SELECT photo FROM accounts WHERE id = ?)",
               name, account);
        isChosen = db.run("UPDATE accounts SET photo = ? WHERE id = ?", name, account);
    });
    return stateAnswer(isChosen ? State::Success : State::NotFound);
}

Response servePhoto(const Call& call)
{
    const Id viewer = call.requireUser().account;
    std::optional<std::string> jpeg;
    // The path must begin with PhotoFolder: "/userphoto/ab.jpg" looks for "ab.jpg". A viewer
    // without a circle gets a null from the inner query, which equals no circle, so nothing is
    // found.
    call.database.read([&](Connection& db) {
        jpeg = db.value<std::string>("SELECT jpeg FROM photos JOIN circles USING (account_id) WHERE name = ? "
                                     "AND circle_id = (SELECT circle_id FROM circles WHERE account_id = ?)",
                                     call.request.path.substr(PhotoFolder.size()), viewer);
    });
    if (!jpeg)
        throw Refusal(Status::NotFound, "There is no such photo.");
    return {.type = "image/jpeg", .body = std::move(*jpeg)};
}

} // namespace service
