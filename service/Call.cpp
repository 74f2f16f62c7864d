/*
 * Settles whom a request acts for by its session; a name it sends is only compared with that.
 */
#include "service/Call.h"

#include "service/store/Schema.h"
#include "service/wire/Text.h"

namespace service {

const Session* Call::user() const
{
    return session && session->isSignedIn ? &*session : nullptr;
}

const Session& Call::requireUser() const
{
    if (!user())
        throw Refusal(Status::Forbidden, "Sign in first.");
    return *user();
}

const Session& Call::requireUser(std::string_view username) const
{
    if (requireUser().email != toEmail(username))
        throw Refusal(Status::Forbidden, "That is not your account.");
    return *user();
}

std::optional<Id> Call::ownerOf(std::string_view username) const
{
    // Comes first, so a signed-in user can also store rows as the guest.
    if (username == GuestName)
        return GuestId;
    if (user() && user()->email == toEmail(username))
        return user()->account;
    return std::nullopt;
}

bool Call::mayStore(Id owner) const
{
    // Only guest rows draw on the client's allowance, and asking already spends, so ask once per
    // row.
    return owner != GuestId || throttles.guestRows.spend(client);
}

} // namespace service
