#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace service {

/// How the operator started the service.
struct Settings {
    static constexpr int DefaultPort = 8471;
    static const std::string_view Usage;

    /// Reads the arguments and the environment. A mistake throws std::invalid_argument.
    static Settings parse(std::span<const std::string_view> arguments);

    bool servesTls() const { return !certificate.empty(); }
    bool sendsMail() const { return !smtpUrl.empty(); }

    std::filesystem::path dataDir;
    std::string listen = "127.0.0.1";
    int port = DefaultPort;
    std::string certificate;
    std::string key;
    std::string publicUrl; ///< Where mailed links lead. A request's Host header is never trusted for that.

    std::string smtpUrl;
    std::string smtpUser;
    std::string smtpPassword;
    std::string operatorEmail = "phonics@localhost";

    size_t passwordMemory = 64 << 20; ///< The bytes that hashing one password takes.
};

} // namespace service
