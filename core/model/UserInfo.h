#pragma once

#include <QString>

#include <optional>

/// The user of this device: someone who signed in, or the guest.
struct UserInfo {
    static constexpr auto guestName = "Press Here";

    QString username;
    qint64 point = 0;               ///< The balance: the stored points less those used.
    std::optional<QString> fb_name; ///< The display name; the guest has none.
    QString fb_userid;
    QString userpic; ///< The photo's file name in the photo folder.
    QString acctype;

    bool isGuest() const { return username == guestName; }
    bool isTeacher() const { return acctype == "teacher"; }
    bool isStudent() const { return acctype == "student"; }
};
