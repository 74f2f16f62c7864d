#include "ui/account/SignOutFlow.h"

#include "core/data/Config.h"
#include "core/data/RootState.h"
#include "core/data/UserServer.h"
#include "ui/account/BookScene.h"
#include "ui/records/LessonStatus.h"
#include "ui/records/recordlogintime.h"

AccountCard& SignOutFlow::card() const
{
    return m_scene.userCard();
}

void SignOutFlow::offer()
{
    card().setText("afterregistertxt", {});
    card().turn("signin_text", ButtonsFace::SignedIn);
    card().onPress("signin_text/btnSignout", "OnsignoutClick", [this] { OnsignoutClick(); });
}

void SignOutFlow::OnsignoutClick()
{
    card().turn("signin_text", ButtonsFace::Question);
    card().onPress("signin_text/but_yes", "YesClick", [this] { YesClick(); });
    card().onPress("signin_text/but_no", "NoClick", [this] { offer(); });
}

void SignOutFlow::YesClick()
{
    // The records go out first: signing out deletes them.
    new recordlogintime;
    recordlogintime::uploadrecordtoserver();
    // Marks that do not arrive stay behind for this teacher's next sign-in here.
    LessonStatus::sendPending();
    UserServer().signoutaccount([this](int state) {
        if (state != ServiceState::Success) {
            offer();
            return card().setText("afterregistertxt", "Signing out did not work. Please try again.");
        }
        // Or the next teacher, if without classes, would mark lessons in this one's class.
        Config::currentclassid.reset();
        Clip::root().gotoAndStop(RootState::Start);
    });
}
