/*
 * Builds the Settings from the command line and one environment variable, and refuses combinations
 * that the service could not work with. Settings::parse first stores each value through tables of
 * pointers, then converts the data directory and port, tidies the public URL and reads the mail
 * password. Checks that span several options come last, so the order of the arguments does not
 * matter to them. A failed check throws std::invalid_argument with a sentence for the operator.
 */
#include "service/Settings.h"

#include "service/wire/Text.h"

#include <cstdlib>
#include <map>

namespace service {
namespace {

// The complaint is put together before the condition is looked at, so its expression must be valid
// in either case.
void require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

bool isUnsetOrHasScheme(const std::string& url, const std::string& scheme)
{
    return url.empty() || url.starts_with(scheme + "://") || url.starts_with(scheme + "s://");
}

} // namespace

// The defaults in parentheses are typed by hand and must be changed together with the initializers
// in Settings. A new option needs a line here as well as an entry in one of the tables of parse.
// Those tables hold neither --help nor --version, so a caller has to deal with these two before
// parsing.
const std::string_view Settings::Usage = R"(Usage: phonics-service --data-dir DIR [OPTION]...
Keeps the accounts, classes and lesson records of the Phonics app.

  --data-dir DIR            where everything is stored; created when missing
  --port N                  the port to listen on (8471); 0 picks a free one
  --listen ADDRESS          the address to listen on (127.0.0.1)
  --tls-cert FILE           serve HTTPS with this certificate chain (PEM)
  --tls-key FILE            and this private key (PEM)
  --public-url URL          the address in mailed links (the one listened on)
  --smtp-url URL            send mail through smtp://HOST:PORT or smtps://HOST:PORT
                            and make new accounts verify their address;
                            without it, mail is written to DIR/outbox
  --smtp-user NAME          sign in there, with the password in PHONICS_SMTP_PASSWORD
  --operator-email ADDRESS  sends all mail and receives contact messages
  --help                    show this text
  --version                 show the version

Limits, each a whole number of at least 1:
  --session-days N                  a sign-in ends after N days unused (30)
  --sessions-per-account N          an account stays signed in on N devices (5)
  --class-guesses-per-account N     class searches and joins that find nothing,
                                    per account and hour (10)
  --class-guesses-per-address N     the same per client address and hour (30)
  --password-guesses-per-account N  wrong passwords for one account from one
                                    address in an hour (10)
  --password-guesses-per-address N  wrong passwords from one address in an hour (100)
  --registrations-per-address N     new accounts per address and hour (300)
  --messages-per-address N          contact messages per address and hour (5)
  --launches-per-address N          first-launch reports of new names per address
                                    and hour (1000)
  --guest-rows-per-address N        records of guests stored per address and hour (5000)
  --statuses-per-account N          lesson marks stored per teacher and hour (5000)
  --rows-per-request N              the rows of one upload that are stored; the device
                                    sends the rest later (2000)
  --link-requests-per-address N     password resets and verification mails asked for
                                    per address and hour, for accounts or not (30)
  --password-checks-waiting N       sign-ins and new passwords that may wait for their
                                    password to be hashed; others are told to try later (500)
  --connections N                   open connections at once (10000)
  --connections-per-address N       open connections at once from one address (1000)
  --request-seconds N               the time for a whole request to arrive (30)
  --header-seconds N                the time for its header to arrive (10)
  --header-kib N                    the size of a request line (1024)
  --header-fields-kib N             the size of a request's header fields together (32)
  --header-fields N                 the number of a request's header fields (100)
  --request-mib N                   the memory that all requests and the answers that
                                    wait for their clients may take at once (512)
  --request-mib-per-address N       the part of it that one address may take (32)
  --mail-retry-seconds N            the pause before a refused mail is tried again,
                                    doubling each time up to an hour (60)
  --mails-waiting N                 refused mails kept to be tried again; beyond, the
                                    oldest is dropped (1000)
)";

// Options that are not given keep the defaults of the struct. When one is given twice, the later
// value replaces the earlier.
Settings Settings::parse(std::span<const std::string_view> arguments)
{
    constexpr int HighestPort = 65535;

    Settings settings;
    std::string dataDir;
    // Port and data directory are read as text, because the table below holds pointers to strings.
    // Starting from the default port as text lets an absent option take the same path as a given
    // one.
    std::string port = std::to_string(settings.port);
    // The pointers lead into local variables of this call, so the tables must not outlive it. An
    // option belongs in exactly one table, as the loop looks in the limits first.
    const std::map<std::string_view, std::string*> options = {
        {"--data-dir", &dataDir},
        {"--port", &port},
        {"--listen", &settings.listen},
        {"--tls-cert", &settings.certificate},
        {"--tls-key", &settings.key},
        {"--public-url", &settings.publicUrl},
        {"--smtp-url", &settings.smtpUrl},
        {"--smtp-user", &settings.smtpUser},
        {"--operator-email", &settings.operatorEmail},
    };
    // Whatever is listed here is held to the rule of being at least 1. A setting for which 0 has a
    // meaning, such as the port, belongs in the table above.
    const std::map<std::string_view, int*> limits = {
        {"--session-days", &settings.sessionDays},
        {"--sessions-per-account", &settings.sessionsPerAccount},
        {"--class-guesses-per-account", &settings.classGuessesPerAccount},
        {"--class-guesses-per-address", &settings.classGuessesPerAddress},
        {"--password-guesses-per-account", &settings.passwordGuessesPerAccount},
        {"--password-guesses-per-address", &settings.passwordGuessesPerAddress},
        {"--registrations-per-address", &settings.registrationsPerAddress},
        {"--messages-per-address", &settings.messagesPerAddress},
        {"--launches-per-address", &settings.launchesPerAddress},
        {"--link-requests-per-address", &settings.linkRequestsPerAddress},
        {"--guest-rows-per-address", &settings.guestRowsPerAddress},
        {"--statuses-per-account", &settings.statusesPerAccount},
        {"--rows-per-request", &settings.rowsPerRequest},
        {"--password-checks-waiting", &settings.passwordChecksWaiting},
        {"--connections", &settings.connections},
        {"--connections-per-address", &settings.connectionsPerAddress},
        {"--request-seconds", &settings.requestSeconds},
        {"--header-seconds", &settings.headerSeconds},
        {"--header-kib", &settings.headerKib},
        {"--header-fields-kib", &settings.headerFieldsKib},
        {"--header-fields", &settings.headerFields},
        {"--request-mib", &settings.requestMib},
        {"--request-mib-per-address", &settings.requestMibPerAddress},
        {"--mail-retry-seconds", &settings.mailRetrySeconds},
        {"--mails-waiting", &settings.mailsWaiting},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const size_t equals = arguments[i].find('=');
        const std::string name(arguments[i].substr(0, equals));
        require(options.contains(name) || limits.contains(name), "unknown argument '" + name + "'");

        // "--port=80" carries its value along, while "--port 80" takes the next argument and moves
        // the index past it. If "--port" is the last argument, the value stays empty and is
        // refused below.
        std::string_view value;
        if (equals != std::string_view::npos)
            value = arguments[i].substr(equals + 1);
        else if (++i < arguments.size())
            value = arguments[i];
        // Since "--tls-cert=" is refused as well, an empty string in the settings means that the
        // option was not given. servesTls and sendsMail rely on that.
        require(!value.empty(), name + " needs a value");
        if (limits.contains(name)) {
            const std::optional<std::int64_t> number = toNumber(value);
            require(number && *number >= 1, name + " must be a whole number of at least 1");
            *limits.at(name) = static_cast<int>(*number);
        } else {
            *options.at(name) = value;
        }
    }

    settings.dataDir = dataDir;
    // Text that is no number becomes -1, which the range check below refuses, so one message
    // covers both mistakes.
    settings.port = static_cast<int>(toNumber(port).value_or(-1));
    while (settings.publicUrl.ends_with('/'))
        settings.publicUrl.pop_back();
    // Arguments can show up in the process list, so the password has no option. getenv returns
    // null for an unset variable, which leaves the password empty.
    if (const char* password = std::getenv("PHONICS_SMTP_PASSWORD"))
        settings.smtpPassword = password;

    // The first check that fails is the one reported.
    require(!dataDir.empty(), "--data-dir is required");
    require(settings.port >= 0 && settings.port <= HighestPort, "--port must be a number from 0 to 65535");
    // Both or neither must be given. servesTls looks at the certificate alone, and this check
    // ensures that a key comes with it.
    require(settings.certificate.empty() == settings.key.empty(), "--tls-cert and --tls-key go together");
    require(isUnsetOrHasScheme(settings.publicUrl, "http"),
            "--public-url must start with http:// or https://");
    // Mailed links must lead somewhere: an address that stands for every interface is no place to go.
    require(!settings.publicUrl.empty() || (settings.listen != "0.0.0.0" && settings.listen != "::"),
            "--listen " + settings.listen + " needs --public-url, the address that mailed links name");
    require(isUnsetOrHasScheme(settings.smtpUrl, "smtp"), "--smtp-url must start with smtp:// or smtps://");
    require(settings.smtpUrl.find('@') == std::string::npos,
            "--smtp-url must not hold a user or a password: use --smtp-user and PHONICS_SMTP_PASSWORD");
    // A password without a user name is accepted.
    require(settings.smtpUser.empty() || !settings.smtpPassword.empty(),
            "--smtp-user needs a password in PHONICS_SMTP_PASSWORD");
    // The default address passes through this check too, so a new default must also satisfy
    // toEmail.
    require(toEmail(settings.operatorEmail).has_value(), "--operator-email must be an e-mail address");
    return settings;
}

} // namespace service
