#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace service {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Gone = 410,
    LengthRequired = 411,
    TooLarge = 413,
    UnsupportedType = 415,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

/// What the service needs of an HTTP request.
struct Request {
    std::string method;
    std::string path;
    std::string variables;             ///< The query of a GET or the body of a POST, still form-encoded.
    std::string cookies;               ///< The Cookie header.
    std::string address;               ///< The client's, as the connection shows it.
    std::optional<std::string> upload; ///< The file part of a multipart body.
};

struct Response {
    Status status = Status::Ok;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
    std::string cookie; ///< The Set-Cookie header, if any.
};

/// Ends a request with an error status and a line that says why. The write that it interrupts is undone.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason)
        : std::runtime_error(reason)
        , status(status)
    {
    }

    Status status;
};

} // namespace service
