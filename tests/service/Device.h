#pragma once

#include "tests/service/ServiceProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using Variables = QMap<QString, QString>;

struct Answer {
    /// Waits for the reply. Without an answer, the status is 0.
    static Answer of(QNetworkReply* reply);

    QJsonValue operator[](const QString& member) const { return QJsonDocument::fromJson(body)[member]; }

    /// The member `state` of a successful answer, else the HTTP status.
    int state() const;

    /// The items of a plain-text answer, read as the app reads them.
    QString receipt() const { return QString::fromUtf8(body).section('=', 1, 1); }

    int status = 0;
    QByteArray body;
    QByteArray cookie;
};

/// A tablet as the service sees it: it speaks the app's wire and keeps its own cookies.
class Device {
public:
    static constexpr char Password[] = "s3cret & %41+é?=#";
    static constexpr char UserPage[] = "/DorvSelf/newUserInfo2.asp";
    static constexpr char TeachingPage[] = "/ZUPRA_v3/teaching_apps_service_new.asp";

    explicit Device(const ServiceProcess& service);

    QNetworkReply* send(const QString& path, const Variables& variables);
    Answer get(const QString& path, const Variables& variables = {});
    Answer post(const QString& path, const Variables& variables);

    /// A user-service request with all its variables, those not given being unset.
    Answer user(const QString& action, const Variables& variables);
    Answer teaching(const QString& action, Variables variables);

    /// Registers a student, or a teacher when a teacher ID is given.
    Answer signUp(const QString& address, const QString& name, const QString& teacherId = {});
    Answer signIn(const QString& address, const QString& password = Password);
    Answer uploadPhoto(const QByteArray& bytes);

    /// Uploads one lesson status.
    Answer mark(const QString& light, const QString& classId, const QString& status = "Yes");

    /// The downloaded statuses as "light:class:status" in order, or else the HTTP status.
    QStringList statuses(const QString& username);

    /// The variables of a play-record upload with one row for each lesson, the row ids counting up.
    Variables plays(const QStringList& lessons, int firstId = 1) const;

    QString email; ///< Of the last sign-in.
    QString key;
    QNetworkAccessManager network;
    /// The loopback address from which its GET requests come, such as "127.0.0.2"; empty for the usual one.
    QString source;

private:
    QNetworkRequest request(const QString& target) const;
    Answer getFromSource(const QString& target);

    const ServiceProcess& m_service;
    QByteArray m_cookie; ///< Of the requests from the source.
};

/// The values of one member in a list of objects.
QStringList column(const QJsonValue& list, const QString& member);

/// A photo as the app's camera widget makes it.
QByteArray jpegPhoto();
