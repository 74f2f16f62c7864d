#pragma once

#include <QNetworkCookieJar>

/// Keeps cookies between runs, in a file that only the user can read.
class CookieJar : public QNetworkCookieJar {
public:
    explicit CookieJar(QString path);

    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override;
    void clear();

private:
    void save() const;

    QString m_path;
};
