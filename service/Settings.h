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

    // The limits that keep one client from spoiling the service for others. All are at least 1.
    int sessionDays = 30;                ///< A sign-in ends after so many days unused.
    int sessionsPerAccount = 5;          ///< The devices on which an account stays signed in.
    int classGuessesPerAccount = 10;     ///< Class searches and joins an hour that find nothing, per account.
    int classGuessesPerAddress = 30;     ///< The same per client address, over all accounts.
    int passwordGuessesPerAccount = 10;  ///< Wrong passwords an hour for one account from one address.
    int passwordGuessesPerAddress = 100; ///< Wrong passwords an hour from one address, over all accounts.
    int registrationsPerAddress = 300;   ///< New accounts an hour.
    int messagesPerAddress = 5;          ///< Contact messages an hour.
    int launchesPerAddress = 1000;       ///< First-launch reports of new devices or names an hour.
    int guestRowsPerAddress = 5000;      ///< Records of guests stored an hour.
    int statusesPerAccount = 5000;       ///< Lesson marks stored an hour for one teacher.
    int rowsPerRequest = 2000;           ///< The rows of one upload that are stored; the rest wait.
    int linkRequestsPerAddress = 30;     ///< Password resets and verification mails asked for an hour.
    int passwordChecksWaiting = 500;     ///< Sign-ins and new passwords that may wait for a hash at once.
    int connections = 10'000;            ///< Open connections at once.
    int connectionsPerAddress = 1000;    ///< Open connections at once from one client address.
    int requestSeconds = 30;             ///< The time in which a whole request must have arrived.
    int headerSeconds = 10;              ///< The same for its request line and header fields.
    int headerKib = 1024;                ///< The size of a request line, which may carry a whole backlog.
    int headerFieldsKib = 32;            ///< The size of the header fields together.
    int headerFields = 100;              ///< The number of header fields.
    int requestMib = 512;                ///< The memory that all requests and answers may take at once.
    int requestMibPerAddress = 32;       ///< The part of it that those of one client address may take.
    int mailsWaiting = 1000;             ///< Refused mails kept to be tried again.
    int mailRetrySeconds =
        60; ///< The first pause before a refused mail is tried again; each is twice as long.
};

} // namespace service
