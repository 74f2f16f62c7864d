#pragma once

#include "service/Throttle.h"
#include "service/accounts/Secrets.h"
#include "service/accounts/Sessions.h"
#include "service/mail/Mailer.h"
#include "service/wire/Form.h"

namespace service {

/// One request with all that its handler needs. The user names in a request prove nothing: the questions
/// below check them against its cookie.
struct Call {
    static constexpr std::string_view GuestName = "Press Here";

    /// The signed-in account, or null.
    const Session* user() const;

    /// The signed-in account; without one, the request is refused.
    const Session& requireUser() const;

    /// The same, and it must be the one of that user name.
    const Session& requireUser(std::string_view username) const;

    /// The account under which a row of that user name is stored: the signed-in one or the guests'. Nothing
    /// for anybody else's row, which is to wait on the device for its owner.
    std::optional<Id> ownerOf(std::string_view username) const;

    /// The rows of an upload, as many as one request may have stored; the device sends the rest again.
    template <typename... Names>
    auto uploadRows(const Names&... names) const
    {
        auto rows = form.rows(names...);
        if (std::ssize(rows) > settings.rowsPerRequest)
            rows.resize(settings.rowsPerRequest);
        return rows;
    }

    /// Whether a row of that owner may be stored now: anyone may upload as a guest, so the rows of guests
    /// are limited per address.
    bool mayStore(Id owner) const;

    const Settings& settings;
    Database& database;
    Passwords& passwords;
    Mailer& mailer;
    Throttles& throttles;

    const Request& request;
    const Form& form;
    std::optional<Session> session;
    std::string client; ///< The part of the client's address by which it is throttled.
};

} // namespace service
