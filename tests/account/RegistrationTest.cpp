/*
 * Walks through registration as a teacher and as a student: the details, the choice of type, then
 * the teacher's classes page or the student's class search. Each test drives a newly started app
 * and reads the messages on screen and the requests that reached the scripted host. Several tests
 * hold an answer, move to another page and then release it, to prove that a late answer cannot
 * disturb the page now showing. A request with no registered reply fails like a lost connection,
 * which keeps the page open for another try.
 */
#include "core/Wire.h"
#include "tests/account/AccountDriver.h"

#include <QTest>

namespace {

const QString closingText = "An email has been sent to your email, please validate your account.";

// A class search is answered in the same form as a sign-in, so an account with nothing but classes
// serves as the reply.
Reply found(const QList<std::pair<int, QString>>& classes)
{
    return Reply::json(Account{.classes = classes}.signInAnswer());
}

} // namespace

class RegistrationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_app.emplace().start(); }
    void cleanup() { m_app.reset(); }

    void everyMissingEntryIsAskedFor()
    {
        AccountDriver& app = *m_app;
        app.tap(user + "signin_text/but_signup").tap(reg + "butnext");
        QCOMPARE(app.texts("cardReg2").count("Required"), 4);
        QVERIFY(!app.canTap(reg + "repassword"));
        // Two Tabs go from the first name past the last name to the e-mail field. Two of the four
        // entries are then filled, and Return checks the form again.
        app.tap(reg + "firstname")
            .type("Zoe")
            .key(Qt::Key_Tab)
            .key(Qt::Key_Tab)
            .type("zoe")
            .key(Qt::Key_Return);
        QCOMPARE(app.texts("cardReg2").count("Required"), 2);
        QCOMPARE(app.message(reg + "LastNameError"), "Required");

        app.tap(reg + "btnCancel");
        app.enterDetails();
        app.tap(reg + "btnReg");
        QCOMPARE(app.message(reg + "ChooseError"), "Required");
        // Pressing the ID field after it was filled, then the question mark, leaves no ID, so
        // REGISTER reports it missing. Choosing a type has meanwhile cleared the other message.
        app.tap(reg + "typechoose/chooseone").fill(reg + "teacherid", "zoe").tap(reg + "teacherid");
        app.tap(reg + "QuestionMark").tap(reg + "btnReg");
        QCOMPARE(app.message(reg + "TeacherIDError"), "Required");
        QCOMPARE(app.message(reg + "ChooseError"), "");
        QVERIFY(app.host.requests().isEmpty());

        // Coming back to the details by the name button rather than by Back keeps what was typed.
        app.fill(reg + "teacherid", "zoe").tap("loginsignup").tap(reg + "butnext");
        QCOMPARE(app.text(reg + "teacherid"), "zoe");
    }

    void entriesSurviveBackAFailureAndATakenEmail()
    {
        AccountDriver& app = *m_app;
        app.enterDetails();
        app.tap(reg + "typechoose/chooseone").fill(reg + "teacherid", "first").tap(reg + "softwareupgrade");
        app.tap(reg + "btnCancel2").tap(reg + "butnext");
        // Holding the request keeps the Loading message up long enough to be seen. No reply is
        // registered yet, so after the release the attempt fails.
        app.host.hold();
        app.tap(reg + "btnReg");
        QCOMPARE(app.message(reg + "RegisterError"), "Loading");
        app.host.release();
        app.settle();
        QCOMPARE(app.message(reg + "RegisterError"), "Check your connection and try again.");
        // The last value is ",cemail" because the box was ticked before going back and forth.
        QCOMPARE(registration(), "Zoë O'Neil|李|zoe@school.example|teacher|first|,cemail");
        QCOMPARE(app.host.lastRequest()["password"], password);

        app.host.on("signup_new", Reply::state(-202));
        // This second tap unticks the box, so the comparison at the end expects an empty last
        // value after "second".
        app.fill(reg + "teacherid", "second").tap(reg + "softwareupgrade").tap(reg + "btnReg");
        QCOMPARE(app.message(reg + "EmailError"), "Email not available, try another.");
        // Only the e-mail is replaced; the other values have to come through the refusal
        // untouched.
        app.fill(reg + "username", "other").tap(reg + "butnext").tap(reg + "btnReg");
        QCOMPARE(registration(), "Zoë O'Neil|李|other|teacher|second|");
    }

    void aTeacherNamesClassesAndARefusalLosesNone()
    {
        AccountDriver& app = *m_app;
        app.registerTeacher();
        QCOMPARE(app.text(reg + "teacherid"), "zoe");
        app.tap(reg + "QuestionMark");
        QVERIFY(app.message(reg + "TeacherIDError").startsWith("Class ID' helps"));

        // Deleting when there is no row must do no harm. Six presses are then one more than the
        // five rows the request has places for.
        app.tap(reg + "deleteclassbut");
        for (int press = 0; press < 6; ++press)
            app.tap(reg + "addclassbut");
        // The text in row 5 goes with its row; the empty last place in the request further down
        // shows that it was not kept.
        app.fill(reg + "classv5/classname", "gone").tap(reg + "deleteclassbut").tap(reg + "deleteclassbut");
        app.tap(reg + "btnsubmit");
        QCOMPARE(app.message(reg + "TeacherIDError"), "Please enter at least one class.");

        // Two Tabs lead from row 1 to row 3. Row 2 stays empty and shows its label, which must not
        // be sent as a class.
        app.tap(reg + "classv1/classname").type("A").key(Qt::Key_Tab).key(Qt::Key_Tab).type("B");
        QCOMPARE(app.text(reg + "classv2/classname"), "Class Name");
        app.tap(reg + "btnsubmit");
        // Five places are joined by "::". A, empty, B, empty, empty gives "A::::B::::". The
        // submission fails, as no reply is registered, and the rows have to survive that.
        QCOMPARE(app.host.lastRequest()["classname"], "A::::B::::");

        // Enter moves on to the next class; only the button sends them.
        app.host.on("signup_class", Reply::state(1));
        const qsizetype sent = app.host.requests("signup_class").size();
        // The two new rows are 4 and 5. With C and D in them the five places become
        // "A::::B::C::D", so A and B are still there after the failure.
        app.tap(reg + "addclassbut").tap(reg + "addclassbut").tap(reg + "classv4/classname").type("C");
        app.key(Qt::Key_Return).type("D").key(Qt::Key_Enter);
        QCOMPARE(app.host.requests("signup_class").size(), sent);
        QCOMPARE(app.text(reg + "classv5/classname"), "D");
        app.tap(reg + "btnsubmit");
        const auto request = app.host.lastRequest();
        QCOMPARE(request["email"] + '|' + request["teacherid"] + '|' + request["classname"],
                 "zoe@school.example|zoe|A::::B::C::D");
        QCOMPARE(app.cards(), {"cardUser2"});
        QVERIFY(app.texts("cardUser2").contains(closingText));
    }

    void aNewClassRowTakesTheCursor()
    {
        AccountDriver& app = *m_app;
        app.registerTeacher();
        // Nothing is tapped between adding and typing, so each name can only land in the right row
        // if the new row takes the cursor.
        app.tap(reg + "addclassbut").type("Owls").tap(reg + "addclassbut").type("Bees");
        QCOMPARE(app.text(reg + "classv1/classname"), "Owls");
        QCOMPARE(app.text(reg + "classv2/classname"), "Bees");
    }

    void aStudentIsNotAskedForATeacherId()
    {
        AccountDriver& app = *m_app;
        const QString label = "Teachers: choose your\nown Teacher ID";
        app.enterDetails();
        app.tap(reg + "typechoose/chooseone").fill(reg + "teacherid", "zoe");
        QVERIFY(app.texts("cardReg2").contains(label));
        // Switching to student hides the ID, its label and its help, but the typed text has to be
        // there when the choice goes back to teacher.
        app.tap(reg + "typechoose/choosetwo");
        QVERIFY(!app.texts("cardReg2").contains(label));
        QVERIFY(!app.canTap(reg + "teacherid") && !app.canTap(reg + "QuestionMark"));
        app.tap(reg + "typechoose/chooseone");
        QCOMPARE(app.text(reg + "teacherid"), "zoe");
    }

    void aStudentJoinsTheClassOfTheLastSearch()
    {
        AccountDriver& app = *m_app;
        app.registerStudent();
        // A student sends an empty teacher ID, and "null" where a teacher sends the state of the
        // box.
        QCOMPARE(registration(), "Zoë O'Neil|李|zoe@school.example|student||null");
        // The class list stays shut until a search has found something to choose from.
        QVERIFY(!app.canTap(reg + "classname"));
        app.tap(reg + "teacherid").tap(reg + "seachclass");
        QCOMPARE(app.message(reg + "TeacherIDError3"), "Required");
        search(Reply::state(-1));
        QCOMPARE(app.message(reg + "TeacherIDError3"), "Please enter the teacher ID correctly.");
        QCOMPARE(app.text(reg + "teacherid"), "");

        // A single class needs no choice: it is shown and selected at once, so its id 3 is what
        // gets submitted.
        search(found({{3, "Only"}}));
        QCOMPARE(app.message(reg + "TeacherIDError3"), "");
        QCOMPARE(app.texts(reg + "classv1"), {"Only"});
        // A search that gets no answer leaves the earlier result standing. The link request is
        // unanswered too, which keeps the page open for the searches that follow.
        search(Reply::loss());
        QCOMPARE(submittedClass(), "3");

        // With several classes none is selected, so 0 is sent until a row is picked; row1 has the
        // id 7.
        search(found(teacher.classes));
        QCOMPARE(submittedClass(), "0");
        app.tap(reg + "classname/opener").tap(reg + "classname/row1");
        QCOMPARE(submittedClass(), "7");

        // An empty result, unlike a lost one, drops the earlier choice, so 0 is sent again.
        search(found({}));
        QCOMPARE(app.message(reg + "TeacherIDError3"), "This teacher has no classes yet.");
        QVERIFY(!app.canTap(reg + "classname"));
        app.host.on("updatestudentclass", Reply::state(1));
        QCOMPARE(submittedClass(), "0");
        QCOMPARE(app.cards(), {"cardUser2"});
    }

    void theNextRegistrationInheritsNoClassAndNoRows()
    {
        AccountDriver& app = *m_app;
        app.registerTeacher();
        // The name button leaves a classes page that already has a row. The form behind it must
        // come back empty, with the label in the password field.
        app.tap(reg + "addclassbut").tap("loginsignup");
        QCOMPARE(app.text(reg + "password"), "Password");
        app.tap(reg + "btnCancel");

        // The second round matters: its first submission has to send 0, although the round before
        // had found class 3.
        for (int child = 0; child < 2; ++child) {
            app.registerStudent();
            QCOMPARE(submittedClass(), "0");
            search(found({{3, "Only"}}));
            app.tap(reg + "btnskip");
        }
        app.registerTeacher();
        app.tap(reg + "addclassbut");
        QVERIFY(app.canTap(reg + "classv1/classname"));
    }

    void lateAnswersLeaveTheClassesPageAlone()
    {
        AccountDriver& app = *m_app;
        app.registerStudent();
        // The student's search is answered only once the teacher's page is open. Both pages use
        // classv1, so a careless handler would write "Only" into the teacher's row.
        app.host.hold("searchschoolclass");
        search(found({{3, "Only"}}));
        app.tap(reg + "btnskip");
        app.registerTeacher();
        app.host.release();
        app.settle();
        QVERIFY(app.texts(reg + "classv1").isEmpty());

        // REGISTER is tapped twice, and the second request finds the e-mail taken.
        app.tap("loginsignup").tap(reg + "btnCancel");
        app.host.hold("signup_new");
        app.registerTeacher();
        app.tap(reg + "btnReg");
        int answers = 0;
        // The first call sees 0 and accepts; the second sees 1 and refuses. The refusal must not
        // pull the user back from the classes page that the first answer opened.
        app.host.on("signup_new", [&answers](const auto&) { return Reply::state(answers++ ? -201 : 0); });
        app.host.release();
        app.settle();
        // Proves that both answers were really delivered, without which the next check would say
        // little.
        QCOMPARE(answers, 2);
        QVERIFY(app.canTap(reg + "addclassbut"));
    }

    void aLateLinkAnswerEndsOnlyItsOwnPage()
    {
        AccountDriver& app = *m_app;
        app.registerStudent();
        search(found({{3, "Only"}}));
        app.host.hold("updatestudentclass");
        app.host.on("updatestudentclass", Reply::state(1));
        // The link is sent and the page skipped at once. An accepted link normally leads to
        // cardUser2, which here would throw the next teacher off her page.
        app.tap(reg + "btnsubmit").tap(reg + "btnskip");
        app.registerTeacher();
        app.host.release();
        app.settle();
        QVERIFY(app.canTap(reg + "addclassbut"));
    }

    void anAnswerCountsOnlyOnThePageThatAsked_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("classes") << "signup_class";
        QTest::newRow("class link") << "updatestudentclass";
        QTest::newRow("class search") << "searchschoolclass";
    }

    void anAnswerCountsOnlyOnThePageThatAsked()
    {
        QFETCH(QString, action);
        AccountDriver& app = *m_app;
        // Each action gets an answer that would be a success on its own page, so a wrongly handled
        // one would show.
        app.host.on(action, action == "searchschoolclass" ? found({{3, "Only"}}) : Reply::state(1));
        app.host.hold(action);
        if (action == "signup_class") {
            app.registerTeacher();
            app.tap(reg + "addclassbut").fill(reg + "classv1/classname", "A").tap(reg + "btnsubmit");
        } else {
            app.registerStudent();
            app.fill(reg + "teacherid", "annlee")
                .tap(reg + (action == "searchschoolclass" ? "seachclass" : "btnsubmit"));
        }
        // The name button, then REGISTER, and the next person begins: on the details, then on a page of her
        // own.
        app.tap("loginsignup");
        app.host.on("signup_new", Reply::state(0));
        app.enterDetails();
        // The first pass stays on the details; the second registers a student and stands on her
        // class page.
        for (const bool onOwnPage : {false, true}) {
            if (onOwnPage)
                app.tap(reg + "typechoose/choosetwo").tap(reg + "btnReg");
            // Releases once, in the pass where the answer could do harm. For signup_class and
            // updatestudentclass that is the first pass, on the details; for searchschoolclass it
            // is the second, because the new page has a search result of its own.
            if (onOwnPage == (action == "searchschoolclass")) {
                app.host.release();
                app.settle();
            }
            QCOMPARE(app.cards(), {"cardReg2"});
            // The row may not exist yet on the details, and a missing one is as good as an empty
            // one.
            QVERIFY(!app.find(reg + "classv1") || app.texts(reg + "classv1").isEmpty());
        }
    }

    void aUserStoredByRegisteringIsWelcomedAtSignIn()
    {
        AccountDriver& app = *m_app;
        // Registering is answered with a whole account here, so the user is already stored when
        // she signs in. She must still get the welcome, and not the closing text of a
        // registration.
        app.registerTeacher(Reply::json(teacher.signInAnswer()));
        app.tap("loginsignup");
        app.signIn(Reply::json(teacher.signInAnswer()));
        QCOMPARE(app.texts("loginsignup"), {"+ Welcome, \nAnn Lee"});
        QVERIFY(!app.texts("cardUser2").contains(closingText));
    }

private:
    /// What the last registration said, as the service reads it.
    QString registration() const
    {
        QStringList values;
        // The order is fixed, and an empty value keeps its place between the bars, so one string
        // comparison covers all six fields.
        for (const char* name : {"firstname", "lastname", "email", "reg_type", "teacherid", "statusok"})
            values.append(Wire::unescape(m_app->host.lastRequest("signup_new")[name]));
        return values.join('|');
    }

    // Return in the ID field starts the search, so no button is needed. The reply replaces the one
    // from the search before.
    void search(const Reply& reply)
    {
        m_app->host.on("searchschoolclass", reply);
        m_app->fill(reg + "teacherid", "annlee").key(Qt::Key_Return);
    }

    // Reads the newest request of any kind, so the tap has to send one. Unless updatestudentclass
    // has an accepting reply, the page stays open and this can be called again.
    QString submittedClass()
    {
        m_app->tap(reg + "btnsubmit");
        return m_app->host.lastRequest()["classid"];
    }

    std::optional<AccountDriver> m_app;
};

QTEST_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
