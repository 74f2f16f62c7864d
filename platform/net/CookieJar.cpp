#include "platform/net/CookieJar.h"

#include <QFile>
#include <QNetworkCookie>
#include <QSaveFile>

CookieJar::CookieJar(QString path)
    : m_path(std::move(path))
{
    QList<QNetworkCookie> cookies;
    QFile file(m_path);
    if (file.open(QFile::ReadOnly)) {
        while (!file.atEnd())
            cookies += QNetworkCookie::parseCookies(file.readLine().trimmed());
    }
    setAllCookies(cookies);
}

bool CookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url)
{
    const bool added = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    save();
    return added;
}

void CookieJar::clear()
{
    setAllCookies({});
    QFile::remove(m_path);
}

void CookieJar::save() const
{
    QSaveFile file(m_path);
    if (file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        for (const QNetworkCookie& cookie : allCookies())
            file.write(cookie.toRawForm() + '\n');
        if (file.commit())
            return;
    }
    qWarning("The cookies cannot be stored: %s", qPrintable(file.errorString()));
}
