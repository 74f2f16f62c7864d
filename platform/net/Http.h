#pragma once

#include <QNetworkCookie>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class CookieJar;
class QNetworkAccessManager;

using UrlVariables = QList<std::pair<QString, QString>>;

/// The HTTP client. One exists at a time and owns every request, so an answer outlives the screen that asked.
/// Destroying it abandons the requests that are out. It never logs a query: one may hold a password.
class Http {
public:
    /// The body of the answer; nothing after an I/O failure, which includes an error status and 30 s of
    /// silence.
    using Answer = std::optional<QByteArray>;
    /// Called exactly once, and never from within the call that sent the request.
    using Handler = std::function<void(const Answer&)>;

    Http();
    ~Http();
    Q_DISABLE_COPY_MOVE(Http)

    /// The page's address with the variables, form-encoded, as its query.
    static QUrl address(const QString& page, const UrlVariables& variables = {});

    static void get(const QUrl& address, Handler handler);
    /// The same with these cookies in place of the stored ones, which its answer leaves as they are.
    static void get(const QUrl& address, const QList<QNetworkCookie>& cookies, Handler handler);
    static void post(const QUrl& address, const UrlVariables& variables, Handler handler);
    /// Posts a file as the one part of a form. False, with no callback, when the file cannot be read.
    static bool upload(const QUrl& address, const QString& field, const QString& filePath,
                       const QByteArray& contentType, Handler handler);

    static QList<QNetworkCookie> cookiesFor(const QUrl& address);
    /// Forgets all cookies. Requests that were sent already keep theirs.
    static void dropCookies();

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    CookieJar* m_cookies;
};
