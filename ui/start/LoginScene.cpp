#include "ui/start/LoginScene.h"

#include "core/controller/CatalogueControllers.h"
#include "core/data/RootState.h"
#include "core/data/UserServer.h"
#include "platform/device/Directories.h"
#include "platform/device/Geolocation.h"
#include "platform/stage/Library.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"
#include "ui/start/DeviceReport.h"
#include "ui/start/KeyboardTargets.h"

#include <QSaveFile>

using namespace std::chrono_literals;

namespace {

constexpr auto startDelay = 5000ms;
constexpr auto locationInterval = 3000ms;
constexpr qint64 phonicsSubject = 50;

constexpr QPointF userCardPlace{558, 249};
constexpr QPointF formPlace{400, 69};
constexpr QPointF parkedLeft{-306, -306};
constexpr QPointF parkedRight{1024, -400};

constexpr qreal keyboardShown = 190;
constexpr qreal keyboardParked = 1000;

constexpr int noMessage = 1;
constexpr int badgeWithUser = 2;

/// Calls back once, even when the screen that started it is gone by then.
class Countdown : public QObject {
public:
    Countdown(Clock::Duration delay, std::function<void()> callback)
        : QObject(&Stage::instance())
        , m_timer(this, [this, callback = std::move(callback)] {
            deleteLater();
            callback();
        })
    {
        m_timer.startOnce(delay);
    }

private:
    Timer m_timer;
};

} // namespace

/// The sign-in card and the registration card differ only in this.
struct LoginScene::Form {
    Card card;
    const char*
        button; ///< The name of both the root's button that opens the card and the card's submit button.
    const char* openHandler;
    const char* submitHandler;
    const char* submitKey;
    int submitMessage;
    const char* cancelHandler;
    const char* cancelKey;
};

const LoginScene::Form LoginScene::forms[]{
    {Card::Registration, "btnReg", "OnBtnRegClick", "onRegBtnClick", "regBtn_but", 4, "onRegCancelBtnClick",
     "regCancel_but"},
    {Card::SignIn, "btnLogin", "OnBtnLoginClick", "onLoginClick", "loginBtn_but", 3, "onLoginCancelClick",
     "logincancelBtn_but"},
};

void LoginScene::init()
{
    myCustomKeyboard = addChild(Library::create("Start/Keyboard", {{"name", "myCustomKeyboard"}}));
    placeKeyboard(keyboardParked);
    copydatabase();
    loadUser();
    initBtn();
    listenForLocation();
}

void LoginScene::copydatabase()
{
    QFile shipped(Directories::install().filePath(Config::dbPath));
    if (!shipped.exists())
        qWarning("DB Not Found");
    const QFileInfo target(Directories::documents().filePath(Config::dbPath));
    if (target.exists())
        return;

    qDebug("copy database");
    if (!shipped.open(QFile::ReadOnly))
        return qWarning("The database cannot be copied: %s", qPrintable(shipped.errorString()));
    target.dir().mkpath(".");
    // A journal that outlived its database would be played back into the new one.
    QFile::remove(target.filePath() + "-journal");
    // The copy gets its name only once it is whole.
    QSaveFile copy(target.filePath());
    if (!copy.open(QFile::WriteOnly) || copy.write(shipped.readAll()) != shipped.size() || !copy.commit())
        qWarning("The database cannot be copied: %s", qPrintable(copy.errorString()));
}

void LoginScene::loadUser()
{
    userlog = UserServer::GetCurrentUserInfo();
    if (!userlog) {
        qWarning("No user can be read from %s: it is missing or damaged",
                 qPrintable(Directories::documents().filePath(Config::dbPath)));
        cardClip(Card::SignIn).setPosition(parkedRight);
        cardClip(Card::User).setPosition(userCardPlace);
        return;
    }
    cardClip(Card::User).child<TextField>("card/txtname")->setText(Config::CurrentUser->username);
    cardClip(Card::User).child("loginjack")->gotoAndStop(badgeWithUser);
}

void LoginScene::initBtn()
{
    initBtn2();
    for (const Form& form : forms)
        wireForm(form);
    cardClip(Card::User).child("card")->on(Input::Click, "onLoginAction", [this] { onLoginAction(); });

    for (const KeyboardTarget& target : keyboardTargets) {
        auto* field = root().child<TextField>(target.field);
        field->on(Input::Click, target.handler, [this, &target, field] {
            Config::menuButtonClick = target.key;
            placeKeyboard(keyboardShown);
            field->setText({});
            field->takeInputFocus();
        });
    }
    startTimer();
}

void LoginScene::initBtn2()
{
    for (const Form& form : forms) {
        root().child(form.button)->on(Input::Click, form.openHandler, [this, &form] {
            switchAnim(cardStatus == form.card ? Card::User : form.card);
        });
    }
}

void LoginScene::initBtn_remove()
{
    for (const Form& form : forms)
        root().child(form.button)->off(Input::Click, form.openHandler);
}

void LoginScene::wireForm(const Form& form)
{
    Clip& card = cardClip(form.card);
    card.child(form.button)->on(Input::Click, form.submitHandler, [this, &form, &card] {
        Config::menuButtonClick = form.submitKey;
        placeKeyboard(keyboardParked);
        card.child("message")->gotoAndStop(form.submitMessage);
    });
    card.child("btnCancel")->on(Input::Click, form.cancelHandler, [this, &form, &card] {
        Config::menuButtonClick = form.cancelKey;
        card.child("message")->gotoAndStop(noMessage);
        switchAnim(Card::User);
    });
}

void LoginScene::startTimer()
{
    new Countdown(startDelay, [scene = QPointer(this)] {
        // Records need the device key, however early the user left this screen.
        if (isLive(scene))
            scene->startplaynextpage();
        else
            DeviceReport::collect().send();
    });
}

void LoginScene::listenForLocation()
{
    // It outlives this screen. One that is still waiting from an earlier visit has the same work to do.
    Stage& stage = Stage::instance();
    constexpr auto name = "firstFix";
    delete stage.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    auto* firstFix = new QObject(&stage);
    firstFix->setObjectName(name);

    const auto onGeoUpdate = [firstFix](double latitude, double longitude) {
        Config::storeLocation(latitude, longitude);
        firstFix->deleteLater();
    };
    qDebug(Geolocation::subscribe(*firstFix, locationInterval, onGeoUpdate) ? "GPS supported"
                                                                            : "GPS not supported");
}

void LoginScene::startplaynextpage()
{
    const DeviceReport report = DeviceReport::collect();
    root().child<TextField>("networkdetect")->setText(report.listing);
    report.send();
    if (!userlog)
        return;
    UserServer().RecordPointUsage();
    Config::SubjectID = phonicsSubject;
    getCurrentSubject();
    root().gotoAndStop(RootState::Main);
}

void LoginScene::getCurrentSubject()
{
    Config::CurrentSubject = SubjectController::getInstance().getItem(Config::SubjectID);
}

void LoginScene::onLoginAction()
{
    if (!userlog)
        return;
    UserServer().RecordPointUsage();
    root().gotoAndStop(RootState::Packages);
}

void LoginScene::switchAnim(Card front)
{
    placeKeyboard(keyboardParked);
    initBtn_remove();
    // Of the two cards that change places, the one that leaves goes to the form's side.
    const Card form = cardStatus == Card::User ? front : cardStatus;
    cardClip(cardStatus).setPosition(form == Card::Registration ? parkedLeft : parkedRight);
    cardClip(front).setPosition(front == Card::User ? userCardPlace : formPlace);
    cardStatus = front;
    initBtn2();
}

void LoginScene::placeKeyboard(qreal y)
{
    myCustomKeyboard->setPosition({-10, y});
    myCustomKeyboard->setDisplayWidth(1000);
    myCustomKeyboard->setDisplayHeight(180);
}

Clip& LoginScene::cardClip(Card card)
{
    static constexpr std::array names{"cardUser", "cardReg", "cardLogin"};
    return *root().child(names.at(static_cast<size_t>(card)));
}
