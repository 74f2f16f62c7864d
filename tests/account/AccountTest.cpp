/*
 * Drives the whole app through the main screen with a scripted service, and checks what the user
 * sees, what is stored and what is sent. Each test builds its own AccountDriver, starts it as a
 * guest or as a given account, and then taps its way by clip paths. Most checks come in pairs: a
 * thing must vanish and come back, or work a second time as it did the first.
 */
#include "core/data/Config.h"
#include "tests/account/AccountDriver.h"

#include <QTest>

/// The looks of the main screen, the name button and signing out.
class AccountTest : public QObject {
    Q_OBJECT

private slots:
    void theGuestsCardStandsOpenBesideTheMenu()
    {
        AccountDriver app;
        app.start().advance(1s);
        QCOMPARE(app.cards(), {"cardUser2"});
        QVERIFY(!app.canTap(user + "closebut"));
        QCOMPARE(app.frame("loginsignup"), 2);
        QCOMPARE(app.text("userpoint"), "1000");
        QVERIFY(!app.texts("bottommessage").isEmpty());
        QVERIFY(!app.at("bottommessage").isPlaying());
        QVERIFY(!app.find("bookBtnBottom"));
    }

    void aFormOverAPanelShowsOnlyItsOwnCloseButton()
    {
        AccountDriver app;
        const QString panelExit = "menuMC/scrollMenu/ButtonA/Exit";
        app.start().tap("menuMC/scrollMenu/ButtonA_Btn");
        // The panel's button has to be usable first, or its absence under the forms would prove
        // nothing.
        QVERIFY(app.canTap(panelExit));
        app.openSignIn();
        QVERIFY(!app.canTap(panelExit) && app.canTap(login + "btnCancel"));
        app.tap(login + "btnCancel").tap(user + "signin_text/but_signup");
        QVERIFY(!app.canTap(panelExit) && app.canTap(reg + "btnCancel"));
        // With the last form gone, the panel must get its button back.
        app.tap(reg + "btnCancel");
        QVERIFY(app.canTap(panelExit));
    }

    void aSignedInUserIsNamed_data()
    {
        QTest::addColumn<Account>("account");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("chooser");
        QTest::newRow("teacher") << teacher << "Teacher ID: annlee"
                                 << "Sunflower";
        QTest::newRow("student") << student << "Student"
                                 << "annlee";
    }

    void aSignedInUserIsNamed()
    {
        QFETCH(Account, account);
        AccountDriver app;
        app.startAs(account).advance(1s);
        // QTEST compares with the named column of the current data row.
        QTEST(app.text("teacherid"), "line");
        QTEST(app.text("classset/classname"), "chooser");
        QVERIFY(app.cards().isEmpty());
        QVERIFY(app.texts("bottommessage").isEmpty());

        // The second round shows that closing the card leaves the name button ready to open it
        // again.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(app.texts("loginsignup"), {"+ " + account.name});
            // Drops the sounds played so far, so that the list below holds just those of the two
            // taps. One "zoom3" for two taps means that the second tap, on a card already open,
            // does nothing audible.
            app.devices.played.clear();
            app.tap("loginsignup").tap("loginsignup");
            QCOMPARE(app.devices.played, {"zoom3"});
            QCOMPARE(app.text(user + "card/txtname"), account.name);
            app.tap(user + "closebut");
            QVERIFY(app.cards().isEmpty());
        }
    }

    void withoutAUserTheCardsStillWork()
    {
        AccountDriver app;
        // The row goes before the launch, so the app comes up with no user at all, not even the
        // guest. The test then jumps straight to the main screen.
        app.execute("DELETE FROM UserInfo");
        app.launch().root().gotoAndStop(RootState::Main);
        app.advance(1s);
        app.tap("loginsignup").tap(user + "signin_text/but_signup").tap(reg + "btnCancel");
        app.signIn(Reply::json(student.signInAnswer()));
        QCOMPARE(app.text(user + "card/txtname"), student.name);
    }

    void oneFormNeverCoversTheOther()
    {
        AccountDriver app;
        // The name button brings the user card up beside an open registration form. Opening the
        // sign-in form from there must put both away.
        app.start().tap(user + "signin_text/but_signup").tap("loginsignup");
        QCOMPARE(app.cards(), QStringList({"cardUser2", "cardReg2"}));
        app.openSignIn();
        QCOMPARE(app.cards(), {"cardLogin2"});
    }

    void theFirstAdditionBringsOneBottomBar()
    {
        AccountDriver app;
        // Counted before the first addition. Two clips are added to the scene, yet the root may
        // gain one child only, so the second addition must not bring another bar.
        const qsizetype before = app.start().root().childClips().size();
        for (int added = 0; added < 2; ++added)
            app.at("mainScene").addChild(std::make_unique<Clip>());
        QCOMPARE(app.root().childClips().size(), before + 1);
        QCOMPARE(app.at("bookBtnBottom").position(), QPointF(109, 508));
    }

    void signingOutSendsTheRecordsAndLeavesNothingOfTheTeacher()
    {
        AccountDriver app;
        app.start();
        app.signIn(Reply::json(teacher.signInAnswer()));
        // Answering no must leave the teacher signed in, with the class still chosen.
        app.tap(user + "signin_text/btnSignout").tap(user + "signin_text/but_no");
        QCOMPARE(Config::currentclassid, "5");
        // Lets a minute pass and then forgets the requests made up to here, so that the two
        // counted below come from signing out.
        app.advance(1min);
        app.host.forgetRequests();

        app.signOut();
        QCOMPARE(app.state(), RootState::Start);
        QCOMPARE(app.host.requests("uploadresult_accessrecord").size(), 2);
        // The guest's row has taken the place of the teacher's, with the same 1000 points that a
        // guest starts with.
        QCOMPARE(app.rows("SELECT username, point FROM UserInfo"), {"Press Here|1000"});
        QVERIFY(!Config::currentclassid);
    }

    void aFailedSignOutSaysSoAndCanBeRepeated()
    {
        AccountDriver app;
        app.startAs(teacher).tap("loginsignup");
        // Makes storing a row in UserInfo fail, and with it the sign-out.
        app.failWrites("INSERT ON UserInfo");
        for (int attempt = 0; attempt < 2; ++attempt) {
            app.signOut();
            QCOMPARE(app.state(), RootState::Main);
            QVERIFY(app.texts("cardUser2").contains("Signing out did not work. Please try again."));
        }
        // The teacher's row and class must outlast both failed attempts, or the user would be left
        // half signed out.
        QCOMPARE(app.rows("SELECT username FROM UserInfo"), {teacher.email});
        QCOMPARE(Config::currentclassid, "5");
    }
};

QTEST_MAIN(AccountTest)
#include "AccountTest.moc"
