#include "platform/net/Http.h"

#include "platform/PendingWork.h"
#include "platform/device/Directories.h"
#include "platform/net/CookieJar.h"
#include "platform/stage/Clock.h"

#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace {

constexpr auto longestSilence = 30s;

Http* current = nullptr;

QByteArray formEncoded(const UrlVariables& variables)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : variables)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

/// Follows one reply to its end.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply* reply, Http::Handler handler)
        : QObject(reply)
        , m_reply(reply)
        , m_handler(std::move(handler))
        , m_silence(this, [reply] { reply->abort(); })
    {
        const auto heard = [this] { m_silence.startOnce(longestSilence); };
        heard();
        connect(reply, &QNetworkReply::downloadProgress, this, heard);
        connect(reply, &QNetworkReply::uploadProgress, this, heard);
        connect(reply, &QNetworkReply::finished, this, &Exchange::finish);
    }

private:
    void finish()
    {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_silence.stop();

        // The reply's own error text quotes the whole address.
        const QString page = m_reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        if (const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            status.isValid())
            qDebug("%s: status %d", qPrintable(page), status.toInt());
        if (m_reply->error() == QNetworkReply::NoError)
            return m_handler(m_reply->readAll());
        qDebug("%s: no answer (%s)", qPrintable(page),
               QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error()));
        m_handler(std::nullopt);
    }

    QNetworkReply* m_reply;
    Http::Handler m_handler;
    Timer m_silence;
    PendingWork m_pending;
};

} // namespace

Http::Http()
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_cookies(new CookieJar(Directories::privateStorage().filePath(".cookies")))
{
    m_manager->setCookieJar(m_cookies);
    current = this;
}

Http::~Http()
{
    for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>())
        reply->disconnect();
    current = nullptr;
}

QUrl Http::address(const QString& page, const UrlVariables& variables)
{
    QUrl url(page);
    if (!variables.isEmpty())
        url.setQuery(QString::fromLatin1(formEncoded(variables)), QUrl::StrictMode);
    return url;
}

void Http::get(const QUrl& address, Handler handler)
{
    new Exchange(current->m_manager->get(QNetworkRequest(address)), std::move(handler));
}

void Http::get(const QUrl& address, const QList<QNetworkCookie>& cookies, Handler handler)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!cookies.isEmpty())
        request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    new Exchange(current->m_manager->get(request), std::move(handler));
}

void Http::post(const QUrl& address, const UrlVariables& variables, Handler handler)
{
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    new Exchange(current->m_manager->post(request, formEncoded(variables)), std::move(handler));
}

bool Http::upload(const QUrl& address, const QString& field, const QString& filePath,
                  const QByteArray& contentType, Handler handler)
{
    QFile file(filePath);
    if (!file.open(QFile::ReadOnly))
        return false;

    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader,
        QString(R"(form-data; name="%1"; filename="%2")").arg(field, QFileInfo(filePath).fileName()));
    part.setBody(file.readAll());

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(part);
    QNetworkReply* reply = current->m_manager->post(QNetworkRequest(address), form);
    form->setParent(reply);
    new Exchange(reply, std::move(handler));
    return true;
}

QList<QNetworkCookie> Http::cookiesFor(const QUrl& address)
{
    return current->m_cookies->cookiesForUrl(address);
}

void Http::dropCookies()
{
    current->m_cookies->clear();
}
