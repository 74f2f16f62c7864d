/*
 * Drives the sign-in form and the faces around it: refusals, password reset, resending the
 * verification mail and the contact form. Each test starts the app anew, scripts the host's
 * answers by action name and checks messages, frames, stored rows and sent fields. The number of
 * the frame shown by SignInError tells which explanation the user sees. Held replies show what
 * happens when an answer arrives after the user has moved on.
 */
#include "platform/stage/TextField.h"
#include "tests/account/AccountDriver.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QTest>

namespace {
const QString offline = "Check your connection and try again.";
}

/// The sign-in form, and the help that hangs off it.
class SignInTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app.emplace().start(); }
    void cleanup() { m_app.reset(); }

    void placeholdersGiveWayToAPressOrTabAndCountAsEmpty()
    {
        AccountDriver& app = *m_app;
        // Collects what the two fields show, so that a label's presence or absence can be compared
        // in one go.
        const auto fields = [&app] { return app.texts(login + "username") + app.texts(login + "password"); };
        app.openSignIn();
        app.tap(login + "username");
        // The press removes the e-mail label; after the Tab the cursor is in the password field,
        // and the labels swap.
        QCOMPARE(fields(), {"Password"});
        app.key(Qt::Key_Tab);
        QCOMPARE(fields(), {"Email"});
        app.tap(login + "btnLogin");
        QCOMPARE(app.message(login + "EmailError"), "Required");
        QCOMPARE(app.message(login + "PasswordError"), "Required.");

        // What remains after the Backspace is "Password", the same text as the label. It must
        // count as typed input and not be taken for an empty field.
        app.type("Password1").key(Qt::Key_Backspace);
        QVERIFY(!fields().contains("Password"));
        app.type("2").key(Qt::Key_Return);
        QCOMPARE(app.message(login + "PasswordError"), "");
        // The password error is gone, but the e-mail is still empty, so Return sends nothing.
        QVERIFY(app.host.requests().isEmpty());

        // Tab leads from the password back to the e-mail. The blanks around the name are kept and
        // sent escaped as %20, not trimmed.
        app.key(Qt::Key_Tab).type(" ann ").key(Qt::Key_Return);
        QCOMPARE(app.host.lastRequest()["email"], "%20ann%20");
        QCOMPARE(app.host.lastRequest()["password"], "Password2");

        app.tap(login + "btnCancel");
        app.openSignIn();
        // No field has the cursor after reopening, so typing goes nowhere and both labels stay.
        app.type("stray");
        QCOMPARE(fields(), QStringList({"Email", "Password"}));
        QCOMPARE(app.message(login + "SignInError"), "");
    }

    void aRefusalIsExplained_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("state");
        // An unknown e-mail and a wrong password share frame 2, so the message does not tell which
        // was wrong. An unexpected state and a lost connection share frame 4.
        QTest::newRow("e-mail") << Reply::state(-101) << 2;
        QTest::newRow("password") << Reply::state(-102) << 2;
        QTest::newRow("unverified") << Reply::state(-103) << 3;
        QTest::newRow("other") << Reply::state(0) << 4;
        QTest::newRow("no answer") << Reply::loss() << 4;
    }

    void aRefusalIsExplained()
    {
        QFETCH(Reply, reply);
        m_app->signIn(reply);
        QTEST(m_app->frame(login + "SignInError"), "state");
        QCOMPARE(m_app->cards(), {"cardLogin2"});
    }

    void aTeacherGetsHerNameHerPointsAndHerClassesLights()
    {
        AccountDriver& app = *m_app;
        app.advance(1s);
        // The mark is in the database before the sign-in and belongs to class 5. Its light on
        // frame 2 afterwards shows that stored marks are used, as no download has been scripted.
        app.execute("INSERT INTO UnlockLesson (lessonid, lessonstatus, teachingstatus) "
                    "VALUES ('CL_1A_M1_B', 'Yes', '5')");
        Account zoe = teacher;
        // The apostrophe, the accent and the Chinese character have to pass through JSON, the SQL
        // statements and the display unchanged.
        zoe.name = "Zoë O'Neil 李";
        app.tap("loginsignup");
        app.signIn(Reply::json(zoe.signInAnswer()));

        QCOMPARE(app.cards(), {"cardUser2"});
        QCOMPARE(app.text(user + "card/txtname"), zoe.name);
        QCOMPARE(app.text("userpoint"), "500");
        QCOMPARE(app.text("teacherid"), "Teacher ID: annlee");
        QCOMPARE(app.text("classset/classname"), "Sunflower");
        QCOMPARE(app.frame("menuMC/scrollMenu/CL_1A_M1_B"), 2);
        QVERIFY(app.texts("bottommessage").isEmpty());
        QCOMPARE(app.host.requests("download_lesson_ploven").size(), 1);
        QCOMPARE(app.rows("SELECT username FROM UserLoginAccessInfo"), {zoe.name});
        app.tap(user + "closebut");
        QCOMPARE(app.texts("loginsignup"), {"+ " + zoe.name});

        QCOMPARE(app.text(login + "password"), "");
        QVERIFY(!app.log.mentions("s3cret"));
        // Starts one level above the database's directory and includes hidden files and
        // subdirectories, so the text must not turn up in a journal or settings file either.
        const QString documents = QFileInfo(app.databasePath()).dir().filePath("..");
        for (QDirIterator files(documents, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QFile::ReadOnly) && !file.readAll().contains("s3cret"));
        }
    }

    void aTeachersMarksShowOnceTheyHaveArrived()
    {
        AccountDriver& app = *m_app;
        const QString light = "menuMC/scrollMenu/CL_1A_M1_C";
        // The host sends the class as a number, while the row inserted in the test above holds it
        // as text; both have to light the lamp.
        const QJsonObject mark{{"lessonid", "CL_1A_M1_C"}, {"teachingstatus", 5}, {"lessonstatus", "Yes"}};
        app.host.on("download_lesson_ploven", Reply::json({{"mylesson", QJsonArray{mark}}}));
        app.host.hold("download_lesson_ploven");
        app.tap("loginsignup");
        app.signIn(Reply::json(teacher.signInAnswer()));
        // Until the held download arrives the light stays on frame 1, though the sign-in itself is
        // complete.
        QCOMPARE(app.frame(light), 1);
        app.host.release();
        app.settle();
        QCOMPARE(app.frame(light), 2);
    }

    void aPasswordResetSaysWhatBecameOfIt()
    {
        AccountDriver& app = *m_app;
        app.openSignIn();
        // Pressing the field removes its label but leaves it empty, so the reset asks for an
        // address instead of sending one.
        app.tap(login + "username").tap(login + "btnforgotpassword");
        QCOMPARE(app.frame(login + "SignInError"), 6);
        QVERIFY(app.host.requests().isEmpty());

        app.type("ann");
        // Accepted, unknown address and no answer lead to frames 5, 7 and 4. The same button must
        // work again after each outcome.
        for (const auto& [reply, state] :
             {std::pair{Reply::state(1), 5}, {Reply::state(-101), 7}, {Reply::loss(), 4}}) {
            app.host.on("forgetpassword", reply);
            app.tap(login + "btnforgotpassword");
            QCOMPARE(app.frame(login + "SignInError"), state);
        }
        QCOMPARE(app.host.lastRequest()["email"], "ann");
    }

    void onlyAResendThatArrivedClosesTheCard()
    {
        AccountDriver& app = *m_app;
        app.signIn(Reply::state(-103));
        // Declining just clears the message; signing in again below brings the same refusal back.
        app.tap(login + "SignInError/butno1");
        QCOMPARE(app.message(login + "SignInError"), "");

        app.tap(login + "btnLogin").tap(login + "SignInError/butverifyemail");
        QCOMPARE(app.message(login + "SignInError"), offline);

        // Without an address the resend is stopped in the form, which is why the count further
        // down is 2: the failed request and the accepted one.
        app.tap(login + "btnLogin").fill(login + "username", "").tap(login + "SignInError/butverifyemail");
        QCOMPARE(app.message(login + "EmailError"), "Required");

        app.host.on("resend_verify", Reply::state(1));
        // Typed without pressing the field first, so the cursor must still be in the e-mail field
        // after the error.
        app.type("ann").tap(login + "SignInError/butverifyemail");
        QCOMPARE(app.host.requests("resend_verify").size(), 2);
        QCOMPARE(app.cards(), {"cardUser2"});
    }

    void theContactFormKeepsItsTextUntilItHasArrived()
    {
        AccountDriver& app = *m_app;
        app.signIn(Reply::state(-102));
        app.tap(login + "SignInError/ContactUs");
        QCOMPARE(app.message(login + "SubmitError"), "* Your email entry is compulsory.");
        app.tap(login + "btnSubmit");
        QCOMPARE(app.message(login + "SubmitError"), "Please enter your email address.");

        // Return moves on to the next field in the single-line entries, but in the comment it
        // starts a new line, as the text "Help" and "please!" shows.
        app.fill(login + "email", "ann").key(Qt::Key_Return);
        QVERIFY(app.at<TextField>(login + "phone").hasInputFocus());
        app.fill(login + "wechat", "we").fill(login + "Comment", "Help").key(Qt::Key_Return).type("please!");
        QVERIFY(app.host.requests("sendcomment").isEmpty());
        app.tap(login + "btnSubmit");
        QCOMPARE(app.message(login + "SubmitError"), offline);

        app.host.on("sendcomment", Reply::state(1));
        // Sends again without retyping, so the failure before must have left every entry in place.
        app.tap(login + "btnSubmit");
        QStringList sent;
        for (const char* name :
             {"sc_email", "sc_telno", "sc_wechat", "sc_whatsapp", "sc_problem", "sc_comment"})
            sent.append(app.host.lastRequest()[name]);
        // Fields left alone go out with their labels as values, here the phone and WhatsApp
        // entries, and the problem is empty.
        QCOMPARE(sent.join('|'), "ann|Phone Number|we|Whatsapp ID||Help\nplease!");
        QCOMPARE(app.message(login + "SubmitError"), "We will contact you shortly.");
        // Emptied, it shows its labels again.
        for (const auto& [field, label] : {std::pair{"email", "Email"},
                                           {"phone", "Phone Number"},
                                           {"whatsapp", "Whatsapp ID"},
                                           {"wechat", "Wechat ID"},
                                           {"Comment", "Leave your comment here."}})
            QCOMPARE(app.text(login + field), label);

        // Back on the sign-in form, its own button must respond, and it finds the e-mail missing.
        app.tap(login + "btnCancel99").tap(login + "btnLogin");
        QCOMPARE(app.message(login + "EmailError"), "Required");
    }

    void anAnswerForAnotherFaceLeavesEveryButtonAlive()
    {
        AccountDriver& app = *m_app;
        app.signIn(Reply::state(-102));
        app.host.hold();
        // The reset is asked for on one face and answered on another; the same is then done with
        // the contact form and the name button.
        app.tap(login + "btnforgotpassword").tap(login + "SignInError/ContactUs");
        app.host.release();
        app.fill(login + "email", "ann");
        app.host.hold();
        app.tap(login + "btnSubmit").tap("loginsignup");
        app.host.release();

        // The refusal is still scripted, so signing in offers the contact form again. Each tap
        // relies on the one before, and a button left disabled by a late answer would break the
        // chain before cardUser2.
        app.tap(login + "btnLogin").tap(login + "SignInError/ContactUs").tap(login + "btnCancel99");
        app.tap(login + "btnCancel");
        QCOMPARE(app.cards(), {"cardUser2"});
    }

    void anAnswerAfterTheScreenWasLeftIsOnlyStored()
    {
        AccountDriver& app = *m_app;
        app.host.hold("signin2_new");
        app.signIn(Reply::json(teacher.signInAnswer()));
        // The sign-in is unanswered when the root leaves the screen. Its answer must still be
        // stored, but must not start the lesson download that a visible sign-in brings.
        app.root().gotoAndStop(RootState::Start);
        app.host.release();
        app.settle();
        QCOMPARE(app.rows("SELECT username FROM UserInfo"), {teacher.email});
        QVERIFY(app.host.requests("download_lesson_ploven").isEmpty());
    }

private:
    std::optional<AccountDriver> m_app;
};

QTEST_MAIN(SignInTest)
#include "SignInTest.moc"
