/*
 * Shows account cards from small pieces of QML on a bare stage and moves them by hand, frame by
 * frame where timing matters. A fresh StageDriver for each test keeps clips and timers of one from
 * reaching the next. The tests set a card's frame directly, as a controller would, and then check
 * places, texts, taps and pending timers.
 */
#include "tests/support/StageDriver.h"
#include "ui/account/DropDown.h"
#include "ui/account/Faces.h"
#include "ui/theme/Assets.h"

#include <QTest>

/// The cards by themselves, without a controller.
class CardsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_app.emplace();
        Assets::loadFonts();
    }

    void cleanup() { m_app.reset(); }

    void theStartScreensCardsClearTheKeyboardAndHideWhenParked()
    {
        show(R"(SignInCard { name: "login"; x: 400; y: 69 }
                RegistrationCard { name: "reg"; x: -306; y: -306; forStartScreen: true }
                StartUserCard { name: "user"; x: -306; y: -306 })");
        // The lower edge of a clip in scene coordinates, where 0 is the top of the stage. A parked
        // card must end at or above it.
        const auto bottom = [this](const char* path) {
            return m_app->at(path).mapRectToScene(m_app->at(path).bounds()).bottom();
        };
        // Turns the message to a frame that shows something before measuring, so that the parked
        // card is tested with it.
        m_app->at("reg/message").gotoAndStop(4);
        QCOMPARE_LE(bottom("reg"), 0);
        QCOMPARE_LE(bottom("user"), 0);

        constexpr qreal keyboardTop = 388;
        for (const char* path : {"login/username", "login/password", "login/btnLogin", "login/btnCancel"})
            QVERIFY2(m_app->canTap(path) && bottom(path) < keyboardTop, path);
        // Brings the parked card to the place where the sign-in card stands, so that both are held
        // to the same keyboard edge.
        m_app->at("reg").setPosition({400, 69});
        for (const char* path :
             {"reg/username", "reg/password", "reg/repassword", "reg/btnReg", "reg/btnCancel"})
            QVERIFY2(m_app->canTap(path) && bottom(path) < keyboardTop, path);
        QVERIFY(!m_app->canTap("reg/butnext"));
    }

    void theStartUserCardRestsUntilItsTiltIsPlayed()
    {
        show(R"(StartUserCard { name: "user" })");
        Clip& card = m_app->at("user/card");
        // Ten seconds without a change show that the tilt doesn't start by itself.
        m_app->advance(10s);
        QCOMPARE(card.pose()->rotationX, 0);
        QCOMPARE(card.opacity(), 1);

        m_app->at("user").gotoAndPlay(1);
        m_app->advance(10s);
        QCOMPARE(card.pose()->rotationX, 44);
        QCOMPARE(card.opacity(), 0.38);
        // The pivot is rounded to whole pixels, so the check doesn't hang on fractions.
        QCOMPARE(card.mapToScene(card.pose()->pivot).toPoint().x(), 111);
    }

    void theTimedHelpShowsFor148FramesOfEachEntry()
    {
        showRegistration(RegistrationFace::Type);
        Clip& host = m_app->at("card/TeacherIDError");
        for (int entry = 0; entry < 2; ++entry) {
            host.gotoAndStop(TeacherIdMessage::Help);
            m_app->advanceFrames(100);
            // Entering the frame that already shows must not restart the time. The help is still
            // there after 100 + 46 = 146 frames and gone after one more; with a restart it would
            // have far longer to go.
            host.gotoAndStop(TeacherIdMessage::Help);
            m_app->advanceFrames(46);
            QVERIFY(m_app->texts("card/TeacherIDError").value(0).endsWith("unique ID \nin our database."));
            m_app->advanceFrames(1);
            QVERIFY(host.shows(TeacherIdMessage::None));
        }

        // Another message replaces the help at once. The 200 frames are more than the help's whole
        // time, so a countdown left running would have cleared "Required".
        host.gotoAndStop(TeacherIdMessage::Help);
        host.gotoAndStop(TeacherIdMessage::Required);
        m_app->advanceFrames(200);
        QCOMPARE(m_app->texts("card/TeacherIDError"), {"Required"});
    }

    void theWaitingIndicatorLoopsOnlyWhileItShows()
    {
        showRegistration(RegistrationFace::Type);
        m_app->at("card/RegisterError").gotoAndStop(RegisterMessage::Busy);
        // Six frames bring the full row of dots, and the seventh starts again without any.
        m_app->advanceFrames(6);
        QCOMPARE(m_app->texts("card/RegisterError"), {"Loading......"});
        m_app->advanceFrames(1);
        QCOMPARE(m_app->texts("card/RegisterError"), {"Loading"});
        m_app->at("card").gotoAndStop(RegistrationFace::Details);
        // Leaving the face hides the indicator. No timer may be left waiting, or the loop would go
        // on unseen.
        QVERIFY(!Clock::untilNextTimer());
    }

    void theHelpPopUpClosesFromEitherOpenFace()
    {
        showRegistration(RegistrationFace::Link);
        m_app->tap("card/teacherIdHelp/showme");
        QCOMPARE(m_app->frame("card/teacherIdHelp"), 2);
        m_app->tap("card/teacherIdHelp/closeme");
        QCOMPARE(m_app->frame("card/teacherIdHelp"), 1);
        // The button opens the pop-up at frame 2, so the other open face has to be set by hand.
        m_app->at("card/teacherIdHelp").gotoAndStop(3);
        m_app->tap("card/teacherIdHelp/closeme");
        QCOMPARE(m_app->frame("card/teacherIdHelp"), 1);
    }

    void aLongDropDownListReachesEveryItem()
    {
        showRegistration(RegistrationFace::Link);
        auto& list = m_app->at<DropDown>("card/classname");
        QList<DropDown::Item> items;
        for (int id = 1; id <= 7; ++id)
            items.append({QString("Class %1").arg(id), QString::number(id)});
        list.setItems(items);

        // The tap beside the list closes it without a choice, so the prompt is the one text left.
        m_app->tap("card/classname/opener").tapAt({900, 500});
        QCOMPARE(m_app->texts("card/classname"), {"Choose your class"});
        // Scrolling on brings the last of the seven items to row4, and scrolling back brings
        // "Class 2" to row1. The choice must follow the scrolled position and not the bare row
        // number.
        m_app->tap("card/classname/opener").tap("card/classname/later").tap("card/classname/row4");
        QCOMPARE(list.selectedItem().data, "7");
        m_app->tap("card/classname/opener").tap("card/classname/earlier").tap("card/classname/row1");
        QCOMPARE(m_app->texts("card/classname"), {"Class 2"});
    }

private:
    // The cards become children of one root clip, so their names begin the paths used in the
    // tests.
    void show(const QByteArray& cards) { m_app->show("import Phonics.Account; Clip { " + cards + " }"); }

    void showRegistration(RegistrationFace face)
    {
        show(R"(RegistrationCard { name: "card"; x: 204; y: 64 })");
        m_app->at("card").gotoAndStop(face);
    }

    std::optional<StageDriver> m_app;
};

QTEST_MAIN(CardsTest)
#include "CardsTest.moc"
