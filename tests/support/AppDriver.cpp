#include "tests/support/AppDriver.h"

#include "core/data/UserServer.h"
#include "ui/start/DorvTeachingApp.h"

#include <QJsonArray>
#include <QTest>

QJsonObject Account::signInAnswer() const
{
    QJsonArray myclass;
    for (const auto& [id, classname] : classes)
        myclass.append(QJsonObject{
            {"classid", id}, {"schoolid", 1}, {"classname", classname}, {"teacherid", 1}, {"status", 1}});
    return {{"state", 1},          {"username", email}, {"point", 500},          {"fb_info", ""},
            {"fb_userid", "1"},    {"fb_name", name},   {"userpic", "none.jpg"}, {"logintype", type},
            {"fullid", teacherId}, {"myclass", myclass}};
}

AppDriver& AppDriver::launch()
{
    restartProcess();
    createStage();
    DorvTeachingApp::show();
    settle();
    return *this;
}

AppDriver& AppDriver::start()
{
    launch();
    UserServer::GetCurrentUserInfo();
    root().gotoAndStop(RootState::Main);
    settle();
    host.forgetRequests();
    return *this;
}

AppDriver& AppDriver::startAs(const Account& account)
{
    host.on("signin2_new", ScriptedHost::Reply::json(account.signInAnswer()));
    UserServer().signin(account.email, "secret", "individual", [](int state) { QCOMPARE(state, 1); });
    settle();
    return start();
}
