// Gives the input to the app as the host's answer. Its first byte chooses what the app asks for. Whatever
// comes back, the device must be left with exactly one user.

#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "tests/support/AppDriver.h"
#include "ui/account/BookScene.h"
#include "ui/account/PhotoFolder.h"
#include "ui/browse/BannerArea.h"
#include "ui/records/Refresh.h"
#include "ui/records/recordlogintime.h"

#include <QGuiApplication>

namespace {

int argc = 1;
char name[] = "AnswerFuzzer";
char* argv[] = {name, nullptr};

// Left standing when the fuzzing engine ends the process, which it does from within.
QGuiApplication* application = nullptr;
AppDriver* app = nullptr;

AppDriver& runningApp()
{
    if (!app) {
        application = new QGuiApplication(argc, argv);
        app = &(new AppDriver)->startAs(teacher);
    }
    return *app;
}

void ask(AppDriver& app, char question)
{
    switch (question) {
    case 'i':
        return UserServer().signin("e", "p", "individual", [](int) { UserServer::GetCurrentUserInfo(); });
    case 'u':
        return UserServer().signup("p", "e", "f", "l", "", "student", "", [](int) {});
    case 'c':
        app.at<BookScene>("mainScene").link.initBtn_linkteacher("e");
        return app.at("cardReg2/seachclass").activate();
    case 'd':
        return Refresh::getresults();
    case 'r':
        UserServer().subUserPoint();
        app.execute("INSERT OR REPLACE INTO ResultRecord (id, username, status) VALUES (1, 'ann', 0)");
        return app.at("standing/standing_button").activate();
    case 'a':
        app.execute("INSERT OR REPLACE INTO UserLoginAccessInfo (id, starttime, status) VALUES (1, '', 0)");
        return recordlogintime::uploadrecordtoserver();
    case 's':
        UserServer().insertStudyLog("1|");
        return app.at("uploadbutton").activate();
    case 'p':
        return PhotoFolder::upload(app.screenshot().copy(0, 0, 8, 8), [](const QString&) {});
    default:
        return app.at<BannerArea>("sidebar/advertmv").fetchBanners();
    }
}

} // namespace

/// A replay ends the app before the process, as a test does, so that the leak checker sees what the app left.
extern "C" void phonicsFuzzerEnd()
{
    delete app;
    delete application;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    AppDriver& app = runningApp();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const ScriptedHost::Reply reply{QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1)};
    app.host.otherwise([reply](const ScriptedHost::Request&) { return reply; });
    app.host.on("signin2_new", reply);
    ask(app, char(data[0]));
    app.settle();
    app.host.forgetRequests();
    if (app.rows("SELECT id FROM UserInfo").size() != 1)
        std::abort();
    return 0;
}
