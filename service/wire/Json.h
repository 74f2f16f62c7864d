#pragma once

#include "service/wire/Message.h"

#include <nlohmann/json.hpp>

namespace service {

using Json = nlohmann::json;

/// The `state` of an answer.
enum class State {
    Registered = 0, ///< Success, but the app is not to store the user before the first sign-in.
    Success = 1,
    NotFound = -1,
    WrongCredentials = -101,
    TooManyAttempts = -102,
    Unverified = -103,
    EmailTaken = -201,
    EmailUnusable = -202,
    DetailsMissing = -204, ///< A name or a teacher ID holds nothing but blanks.
};

inline Response jsonAnswer(const Json& value, Status status = Status::Ok)
{
    return {.status = status, .type = "application/json", .body = value.dump()};
}

inline Response stateAnswer(State state, Json members = Json::object())
{
    members["state"] = state;
    return jsonAnswer(members);
}

} // namespace service
