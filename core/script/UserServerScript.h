/*
 * Lets QML call the account and point requests of one `UserServer`, which each instance owns.
 * Slots that take a `QJSValue` report through that script function; the private helpers turn it
 * into the C++ function types used for callbacks. The inline slots only forward their arguments,
 * and all but one of them give the movie nothing back.
 */
#pragma once

#include "core/data/UserServer.h"

#include <QQmlEngine>

/// `UserServer` as lesson movies know it. A callback is a function; it is dropped when its movie is gone.
class UserServerScript : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserServer)

public:
    using QObject::QObject;

public slots:
    // All the texts are plain strings, so a movie that swaps two of them gets no type error; the
    // order here is the contract.
    void signup(const QString& password, const QString& email, const QString& firstName,
                const QString& lastName, const QString& statusok, const QString& role,
                const QString& teacherId, const QJSValue& callback);
    void signin(const QString& email, const QString& password, const QString& studentType,
                const QJSValue& callback);
    void signup_class(const QString& email, const QString& teacherId, const QString& classNames,
                      const QJSValue& callback);
    void searchschoolclass(const QString& teacherId, const QJSValue& callback);
    void updatestudentclass(const QString& email, const QString& classId, const QJSValue& callback);
    void forgetpassword(const QString& email, const QJSValue& callback);
    void resend_verify(const QString& email, const QJSValue& callback);
    void contactus(const QString& email, const QString& phone, const QString& wechat, const QString& whatsapp,
                   const QString& problem, const QString& comment, const QJSValue& callback);
    void update_picture(const QString& username, const QString& photoName, const QJSValue& callback);
    void firsttimelaunch(const QString& name, const QJSValue& callback);
    void signoutaccount(const QJSValue& callback);
    void addUserPoint1000(const QJSValue& callback);

    // The call is static, so the answer comes at once and does not depend on `m_server`.
    bool GetCurrentUserInfo() { return UserServer::GetCurrentUserInfo(); }
    void RecordPointUsage() { m_server.RecordPointUsage(); }
    void subUserPoint() { m_server.subUserPoint(); }
    void addUserPoint100() { m_server.addUserPoint100(); }
    void addUserPoint500() { m_server.addUserPoint500(); }
    void subUserPoint10() { m_server.subUserPoint10(); }
    void insertStudyLog(const QString& lessonIds) { m_server.insertStudyLog(lessonIds); }
    void RecordFirstLauch(const QString& name, int status) { m_server.RecordFirstLauch(name, status); }

private:
    // The arguments travel as one list, so a single function type serves callbacks with different
    // numbers of arguments.
    std::function<void(const QJSValueList&)> caller(const QJSValue& callback);
    UserServer::Callback stateCaller(const QJSValue& callback);
    UserServer::EmailCallback emailCaller(const QJSValue& callback);

    // Held by value, it lives exactly as long as this object.
    UserServer m_server;
};
