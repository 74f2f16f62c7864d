#include "core/script/UserServerScript.h"

#include "platform/stage/Lifetime.h"

void UserServerScript::signup(const QString& password, const QString& email, const QString& firstName,
                              const QString& lastName, const QString& statusok, const QString& role,
                              const QString& teacherId, const QJSValue& callback)
{
    m_server.signup(password, email, firstName, lastName, statusok, role, teacherId, stateCaller(callback));
}

void UserServerScript::signin(const QString& email, const QString& password, const QString& studentType,
                              const QJSValue& callback)
{
    m_server.signin(email, password, studentType, stateCaller(callback));
}

void UserServerScript::signup_class(const QString& email, const QString& teacherId, const QString& classNames,
                                    const QJSValue& callback)
{
    m_server.signup_class(email, teacherId, classNames, stateCaller(callback));
}

void UserServerScript::searchschoolclass(const QString& teacherId, const QJSValue& callback)
{
    m_server.searchschoolclass(teacherId, [call = caller(callback)](const std::optional<QString>& answer) {
        call({answer ? QJSValue(*answer) : QJSValue(int(ServiceState::NoAnswer))});
    });
}

void UserServerScript::updatestudentclass(const QString& email, const QString& classId,
                                          const QJSValue& callback)
{
    m_server.updatestudentclass(email, classId, stateCaller(callback));
}

void UserServerScript::forgetpassword(const QString& email, const QJSValue& callback)
{
    m_server.forgetpassword(email, emailCaller(callback));
}

void UserServerScript::resend_verify(const QString& email, const QJSValue& callback)
{
    m_server.resend_verify(email, emailCaller(callback));
}

void UserServerScript::contactus(const QString& email, const QString& phone, const QString& wechat,
                                 const QString& whatsapp, const QString& problem, const QString& comment,
                                 const QJSValue& callback)
{
    m_server.contactus(email, phone, wechat, whatsapp, problem, comment, stateCaller(callback));
}

void UserServerScript::update_picture(const QString& username, const QString& photoName,
                                      const QJSValue& callback)
{
    m_server.update_picture(username, photoName, stateCaller(callback));
}

void UserServerScript::firsttimelaunch(const QString& name, const QJSValue& callback)
{
    m_server.firsttimelaunch(name, stateCaller(callback));
}

void UserServerScript::signoutaccount(const QJSValue& callback)
{
    m_server.signoutaccount(stateCaller(callback));
}

void UserServerScript::addUserPoint1000(const QJSValue& callback)
{
    m_server.addUserPoint1000([call = caller(callback)] { call({}); });
}

std::function<void(const QJSValueList&)> UserServerScript::caller(const QJSValue& callback)
{
    return whileLive(this, [callback](const QJSValueList& arguments) {
        if (const QJSValue result = callback.call(arguments); result.isError())
            qWarning("%s", qPrintable(result.toString()));
    });
}

UserServer::Callback UserServerScript::stateCaller(const QJSValue& callback)
{
    return [call = caller(callback)](int state) { call({state}); };
}

UserServer::EmailCallback UserServerScript::emailCaller(const QJSValue& callback)
{
    return [call = caller(callback)](int state, const std::optional<QString>& email) {
        call(email ? QJSValueList{state, *email} : QJSValueList{state});
    };
}
