#include "service/mail/Mailer.h"

#include "service/Log.h"
#include "service/accounts/Secrets.h"
#include "service/wire/Text.h"

#include <curl/curl.h>

#include <array>
#include <ctime>
#include <fstream>
#include <memory>

namespace service {
namespace {

/// The app gives up after 30 seconds and should hear the outcome before that.
constexpr long TimeoutSeconds = 20;

std::string utcNow(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, gmtime_r(&now, &parts))};
}

/// The text with the line ends and the line length that mail servers insist on.
std::string asMailLines(std::string_view text)
{
    constexpr size_t LongestLine = 900;
    std::string lines;
    size_t length = 0;
    char previous = 0;
    for (const char c : text) {
        const bool isLineEnd = c == '\r' || c == '\n';
        const bool startsCharacter = (c & 0xC0) != 0x80;
        if (isLineEnd ? !(previous == '\r' && c == '\n') : length >= LongestLine && startsCharacter) {
            lines += "\r\n";
            length = 0;
        }
        if (!isLineEnd) {
            lines += c;
            ++length;
        }
        previous = c;
    }
    return lines;
}

bool isOnThisMachine(const std::string& url)
{
    const std::string authority = split(url, "/").at(2);
    const std::string host = split(authority, ":").front();
    return host == "localhost" || host == "127.0.0.1" || authority.starts_with("[::1]");
}

size_t readMessage(char* buffer, size_t size, size_t count, void* source)
{
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t copied = rest.copy(buffer, size * count);
    rest.remove_prefix(copied);
    return copied;
}

} // namespace

Mailer::Mailer(const Settings& settings)
    : m_settings(settings)
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("libcurl could not be started");
}

bool Mailer::send(const Mail& mail) const
{
    try {
        if (m_settings.sendsMail())
            submit(mail.to, compose(mail));
        else
            writeToOutbox(compose(mail));
        return true;
    } catch (const std::exception& error) {
        logLine("the mail '" + mail.subject + "' was not sent: " + error.what());
        return false;
    }
}

std::string Mailer::compose(const Mail& mail) const
{
    const std::string domain = split(m_settings.operatorEmail, "@").back();
    const std::pair<std::string, std::string> headers[] = {
        {"Date", utcNow("%a, %d %b %Y %H:%M:%S +0000")},
        {"From", "Phonics <" + m_settings.operatorEmail + ">"},
        {"To", mail.to},
        {"Subject", mail.subject},
        {"Message-ID", "<" + randomToken() + "@" + domain + ">"},
        {"MIME-Version", "1.0"},
        {"Content-Type", "text/plain; charset=utf-8"},
        {"Content-Transfer-Encoding", "8bit"},
    };
    std::string message;
    for (const auto& [name, value] : headers)
        message.append(name).append(": ").append(value).append("\n");
    return asMailLines(message + "\n" + mail.text + "\n");
}

void Mailer::submit(const std::string& recipient, std::string_view message) const
{
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, recipient.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const auto check = [](CURLcode result) {
        if (result != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(result));
    };
    const auto set = [&](CURLoption option, auto value) {
        check(curl_easy_setopt(curl.get(), option, value));
    };

    set(CURLOPT_URL, m_settings.smtpUrl.c_str());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, TimeoutSeconds);
    // Neither the password nor a reset link crosses a network in the clear.
    set(CURLOPT_USE_SSL, long{isOnThisMachine(m_settings.smtpUrl) ? CURLUSESSL_NONE : CURLUSESSL_ALL});
    if (!m_settings.smtpUser.empty()) {
        set(CURLOPT_USERNAME, m_settings.smtpUser.c_str());
        set(CURLOPT_PASSWORD, m_settings.smtpPassword.c_str());
    }
    set(CURLOPT_MAIL_FROM, m_settings.operatorEmail.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, readMessage);
    set(CURLOPT_READDATA, &message);
    check(curl_easy_perform(curl.get()));
}

void Mailer::writeToOutbox(std::string_view message) const
{
    constexpr size_t SuffixLength = 8;
    const std::filesystem::path outbox = m_settings.dataDir / "outbox";
    std::filesystem::create_directories(outbox);

    const std::string name = utcNow("%Y%m%d-%H%M%S-") + randomToken().substr(0, SuffixLength) + ".eml";
    std::ofstream file(outbox / name, std::ios::binary);
    if (!(file << message << std::flush))
        throw std::runtime_error("cannot write to " + outbox.string());
}

} // namespace service
