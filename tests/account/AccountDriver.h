#pragma once

#include "tests/support/AppDriver.h"

using Reply = ScriptedHost::Reply;

// The main screen's cards, as the beginnings of paths.
inline const QString user = "cardUser2/";
inline const QString login = "cardLogin2/";
inline const QString reg = "cardReg2/";

inline const QString password = "s3cret & more";

/// The app, with the ways to its account forms.
class AccountDriver : public AppDriver {
public:
    using AppDriver::AppDriver;

    /// The names of the cards that can be seen.
    QStringList cards() const
    {
        QStringList shown{"cardUser2", "cardLogin2", "cardReg2"};
        shown.removeIf([this](const QString& card) { return texts(card).isEmpty(); });
        return shown;
    }

    /// What a message clip says.
    QString message(const QString& path) const { return texts(path).value(0); }

    void openSignIn() { tap(user + "signin_text/but_signin"); }

    /// From the user card up to the service's reply.
    void signIn(const Reply& reply)
    {
        host.on("signin2_new", reply);
        openSignIn();
        fill(login + "username", "ann@school.example")
            .fill(login + "password", password)
            .tap(login + "btnLogin");
    }

    void signOut() { tap(user + "signin_text/btnSignout").tap(user + "signin_text/but_yes"); }

    /// From the user card to the type page.
    void enterDetails()
    {
        tap(user + "signin_text/but_signup");
        fill(reg + "firstname", "Zoë O'Neil").fill(reg + "lastname", "李");
        fill(reg + "username", "zoe@school.example").fill(reg + "password", password).tap(reg + "butnext");
    }

    void registerTeacher(const Reply& reply = Reply::state(0))
    {
        host.on("signup_new", reply);
        enterDetails();
        tap(reg + "typechoose/chooseone").fill(reg + "teacherid", "zoe").tap(reg + "btnReg");
    }

    void registerStudent()
    {
        host.on("signup_new", Reply::state(0));
        enterDetails();
        // A teacher id typed before the choice goes nowhere.
        fill(reg + "teacherid", "ignored").tap(reg + "typechoose/choosetwo").tap(reg + "btnReg");
    }
};
