/*
 * Composes plain-text mails and gets them out, by SMTP through libcurl or as files in the outbox
 * folder. send does this on the caller's thread; deliver puts the composed mail in m_waiting, from
 * where the thread that runs retry takes the one due next, submits it and puts it back with a
 * longer pause if that fails. m_mutex guards that list and its count. Mails wait in memory, not on
 * disk.
 */
#include "service/mail/Mailer.h"

#include "service/Log.h"
#include "service/accounts/Secrets.h"
#include "service/wire/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <memory>

namespace service {
namespace {

/// The app gives up after 30 seconds and should hear the outcome before that.
constexpr long TimeoutSeconds = 20;

/// A waiting mail without a link is given up after this, and the pause between tries grows to the other.
constexpr std::chrono::hours LongestWait(48);
constexpr std::chrono::hours LongestPause(1);

/// Outbox files sort by time, and those with a link carry its end in their name.
constexpr char OutboxTime[] = "%Y%m%d-%H%M%S";
constexpr std::string_view Until = "-until-";

std::string utcTime(const char* format, std::time_t time = std::time(nullptr))
{
    std::tm parts{};
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, gmtime_r(&time, &parts))};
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
        // UTF-8 bytes of the form 10xxxxxx continue a character. A long line is broken just before
        // the next byte that is not one, so it may reach 903 bytes where a four-byte character
        // starts at the 900th.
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

// libcurl calls this for the next bytes to upload. It cuts what it copied off the view behind
// source, and the 0 returned once that is empty ends the mail. The message itself stays whole for
// another try.
size_t readMessage(char* buffer, size_t size, size_t count, void* source)
{
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t copied = rest.copy(buffer, size * count);
    rest.remove_prefix(copied);
    return copied;
}

} // namespace

// Keeps a reference to the settings, which must therefore outlive the mailer. The thread starts
// last, once libcurl is ready for it.
Mailer::Mailer(const Settings& settings)
    : m_settings(settings)
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("libcurl could not be started");
    if (!m_settings.sendsMail())
        deleteExpiredFromOutbox();
    m_retrier = std::jthread([this](const std::stop_token& stop) { retry(stop); });
}

bool Mailer::send(const Mail& mail)
{
    try {
        if (m_settings.sendsMail())
            submit(mail.to, compose(mail));
        else
            writeToOutbox(compose(mail), mail.lifetime);
        return true;
    } catch (const std::exception& error) {
        logLine("the mail '" + mail.subject + "' was not sent: " + error.what());
        return false;
    }
}

void Mailer::deliver(const Mail& mail)
{
    if (!m_settings.sendsMail()) {
        send(mail);
        return;
    }
    // The mail server may take its time, and the request that sent the mail is not to wait for it.
    const Clock::time_point now = Clock::now();
    {
        const std::lock_guard lock(m_mutex);
        // Composed once, so that all tries carry the same Date and Message-ID. A pause of zero
        // marks the mail as not yet tried.
        queue({.to = mail.to,
               .subject = mail.subject,
               .message = compose(mail),
               .queued = now,
               .nextTry = now,
               .givenUp = now + (mail.lifetime.count() ? mail.lifetime : LongestWait),
               .pause = std::chrono::seconds(0)});
    }
    m_queued.notify_one();
}

void Mailer::queue(Waiting mail)
{
    // A mail put back after a failed try keeps its first queued time, so it is dropped before
    // newer ones.
    if (std::ssize(m_waiting) >= m_settings.mailsWaiting) {
        const auto oldest = std::ranges::min_element(m_waiting, {}, &Waiting::queued);
        logLine("the mail '" + oldest->subject + "' was dropped: too many mails wait");
        m_waiting.erase(oldest);
    }
    m_waiting.push_back(std::move(mail));
    ++m_queuedCount;
}

// Runs until a stop is requested, which also ends both waits early; a transfer under way is
// finished first. The lock is held at the top of each round, so all paths back there must have
// taken it again.
void Mailer::retry(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const size_t queued = m_queuedCount;
        const auto isNewQueued = [&] { return m_queuedCount != queued; };
        const auto next = std::ranges::min_element(m_waiting, {}, &Waiting::nextTry);
        if (next == m_waiting.end()) {
            m_queued.wait(lock, stop, isNewQueued);
            continue;
        }
        // A copy, as the mails may move in memory while others are queued meanwhile.
        if (const Clock::time_point nextTry = next->nextTry; nextTry > Clock::now()) {
            m_queued.wait_until(lock, stop, nextTry, isNewQueued);
            continue;
        }

        // The mail is sent without the lock, so that others may queue meanwhile.
        Waiting mail = std::move(*next);
        // Off the list during the transfer, the mail neither counts towards the limit nor can be
        // dropped for a newer one.
        m_waiting.erase(next);
        lock.unlock();
        const bool isFirstTry = mail.pause.count() == 0;
        try {
            submit(mail.to, mail.message);
            if (!isFirstTry)
                logLine("the mail '" + mail.subject + "' was sent after all");
            lock.lock();
            continue;
        } catch (const std::exception& error) {
            // With mailRetrySeconds at 60 the pauses are 60, 120, 240, 480, 960, 1920 and then
            // 3600 seconds, as 3840 is over LongestPause.
            mail.pause = isFirstTry ? std::chrono::seconds(m_settings.mailRetrySeconds)
                                    : std::min(2 * mail.pause, std::chrono::seconds(LongestPause));
            mail.nextTry = Clock::now() + mail.pause;
            // With those pauses, a mail whose link works for 3600 seconds is tried after 0, 60,
            // 180, 420, 900 and 1860 seconds, not counting the transfers. The next try would come
            // at 3780, so the mail is given up at 1860.
            const bool isWorthIt = mail.nextTry < mail.givenUp;
            logLine("the mail '" + mail.subject + "' was not sent: " + error.what()
                    + (isWorthIt
                           ? "; it waits, to be tried again in " + std::to_string(mail.pause.count()) + " s"
                           : "; given up"));
            lock.lock();
            if (isWorthIt)
                queue(std::move(mail));
        }
    }
}

std::string Mailer::compose(const Mail& mail) const
{
    const std::string domain = split(m_settings.operatorEmail, "@").back();
    const std::pair<std::string, std::string> headers[] = {
        {"Date", utcTime("%a, %d %b %Y %H:%M:%S +0000")},
        {"From", "Phonics <" + m_settings.operatorEmail + ">"},
        {"To", mail.to},
        {"Subject", mail.subject},
        {"Message-ID", "<" + randomToken() + "@" + domain + ">"},
        {"MIME-Version", "1.0"},
        {"Content-Type", "text/plain; charset=utf-8"},
        {"Content-Transfer-Encoding", "8bit"},
    };
    // Plain line ends will do here, since asMailLines turns them into CR LF. A line end inside a
    // value would start another header.
    std::string message;
    for (const auto& [name, value] : headers)
        message.append(name).append(": ").append(value).append("\n");
    return asMailLines(message + "\n" + mail.text + "\n");
}

void Mailer::submit(const std::string& recipient, std::string_view message) const
{
    // libcurl keeps a pointer to this list and does not copy it. Declared before the handle, it is
    // freed after it.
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

void Mailer::writeToOutbox(std::string_view message, std::chrono::seconds lifetime) const
{
    constexpr size_t SuffixLength = 8;
    const std::filesystem::path outbox = m_settings.dataDir / "outbox";
    std::filesystem::create_directories(outbox);
    deleteExpiredFromOutbox();

    std::string name = utcTime(OutboxTime) + "-" + randomToken().substr(0, SuffixLength);
    if (lifetime.count())
        name += std::string(Until) + utcTime(OutboxTime, std::time(nullptr) + lifetime.count());
    name += ".eml";
    std::ofstream file(outbox / name, std::ios::binary);
    // Flushed here because a write error, such as a full disk, would go unnoticed in the
    // destructor.
    if (!(file << message << std::flush))
        throw std::runtime_error("cannot write to " + outbox.string());
}

void Mailer::deleteExpiredFromOutbox() const
{
    const std::string now = utcTime(OutboxTime);
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_settings.dataDir / "outbox", error)) {
        const std::string name = entry.path().filename().string();
        // Both times have 15 characters, from the year down to the second, so comparing them as
        // text puts the earlier one first. Names without the mark are kept.
        if (const size_t until = name.find(Until);
            until != std::string::npos && name.substr(until + Until.size(), now.size()) < now)
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace service
