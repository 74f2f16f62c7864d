/*
 * Drives the whole app through AppDriver and checks the menu: what a lesson button launches and
 * records, which panels stay open together, when the Refresh button returns, how book titles wrap
 * and how the drop-down quits. Expected values come largely from the table behind Modules::all(),
 * so a change to that table moves both sides of a comparison. Each case builds its own AppDriver,
 * but Config and scrollMenuMC also hold static values, which are read straight after the tap that
 * sets them.
 */
#include "core/data/Config.h"
#include "tests/support/AppDriver.h"
#include "ui/menu/scrollMenuMC.h"

#include <QJSValue>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

namespace {

const QString menu = "menuMC/scrollMenu/";
const QString levels = "menuMC/topBar/level_select/";

// The drop-down must be opened first, since the section buttons lie inside it; "3A" taps ButOpen
// and then but_3A.
void pickSection(AppDriver& app, const QString& id)
{
    app.tap(levels + "ButOpen").tap(levels + "but_" + id);
}

// A panel counts as open when its clip stands on frame 2, whether or not its section is on show.
// The result follows the order of the table, not the order of opening, so expected lists must be
// written in table order.
QStringList openPanels(const AppDriver& app)
{
    QStringList open;
    for (const Module& module : Modules::all()) {
        if (app.frame(menu + module.panel) == 2)
            open.append(module.panel);
    }
    return open;
}

/// The text item within that shows exactly this text.
const QQuickItem* textItem(const QQuickItem& item, const QString& text)
{
    for (const QQuickItem* inner : item.childItems()) {
        // Other items can have a text property too, so the class is checked as well.
        if (inner->property("text") == text && inner->inherits("QQuickText"))
            return inner;
        if (const QQuickItem* found = textItem(*inner, text))
            return found;
    }
    return nullptr;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void everyItemOfEveryPanelLaunchesItsLesson()
    {
        AppDriver app;
        app.installMovies({});
        app.startAs(teacher).pointer = AppDriver::Pointer::Finger;
        QStringList recordNames;
        for (const Module& module : Modules::all()) {
            // An opener out of reach belongs to another section, so the section changes only when
            // the table moves on to it.
            if (!app.canTap(menu + module.opener))
                pickSection(app, module.section->id);
            QVERIFY(app.canTap(menu + module.lightId));
            app.tap(menu + module.opener);
            QCOMPARE(Config::LessonCode, module.code);

            const QString panel = menu + module.panel + '/';
            for (const LessonItem& item : module.items) {
                QVERIFY(app.canTap(panel + item.lightId));
                app.tap(panel + item.button);
                QCOMPARE(scrollMenuMC::filestring, item.path);
                recordNames.append(item.recordName());
            }
            app.tap(panel + "Exit");
        }
        // The expected names come from the same table as the taps, so only this fixed total
        // notices an item that drops out of the table.
        QCOMPARE(recordNames.size(), 436);
        QCOMPARE(app.rows("SELECT process FROM ResultRecord ORDER BY id"), recordNames);
        QCOMPARE(app.devices.played.count("zoom3"), 51);
    }

    void lettersOpenOnAClickAndBooksOnAPress()
    {
        AppDriver app;
        // The pointer leaves the letter before it is lifted, so no click happens and no panel may
        // open.
        app.start().press(menu + "ButtonJ_Btn").moveTo({500, 30}).release();
        QCOMPARE(openPanels(app), {});
        app.tap(menu + "ButtonJ_Btn");
        QCOMPARE(app.texts(menu + "ButtonJ").first(4), QStringList({"J", "Classic", "Bronze", "M2"}));

        pickSection(app, "3A");
        app.press(menu + "G1Btn");
        // The texts are read while the pointer is still down, which proves that the press alone
        // opened the book.
        QCOMPARE(app.texts(menu + "OneGButtons").first(2), QStringList({"Classic", "Gold M1"}));
        app.release();
        QCOMPARE(app.text("texttext"), "");
    }

    void anOpenerClosesOnlyItsOwnGroup()
    {
        AppDriver app;
        auto& lessons = app.startAs(student).at<scrollMenuMC>("menuMC/scrollMenu");
        for (const char* code : {"1AM1A", "1AM1F", "1AM1D", "1AM1D", "1BM6", "1BM7", "2AM1", "2BM6", "2AM5"})
            lessons.openModule(*Modules::withCode(code));
        // Nine calls with eight different codes leave six panels, so an opening closes some panels
        // and spares the others.
        QCOMPARE(openPanels(app), QStringList({"ButtonD", "ButtonF", "BronzeB1Buttons", "BronzeB2Buttons",
                                               "FiveSButtons", "SixSButtons"}));

        // Opened twice, a panel has two painters and still one handler for each item.
        app.tap(menu + "ButtonF/Exit").tap(menu + "ButtonD/Quiz1");
        QCOMPARE(app.rows("SELECT process FROM ResultRecord"), {"d_reading_b"});
        QCOMPARE(std::ranges::count(app.at(menu + "ButtonD").childClips(), "CodeAdded", &Clip::name), 2);
    }

    void theRefreshButtonComesBackOnceNoPanelShows()
    {
        AppDriver app;
        app.start().tap(menu + "ButtonA_Btn");
        QVERIFY(!app.canTap("Refresh"));
        pickSection(app, "2A");
        QVERIFY(app.canTap("Refresh") && !app.canTap(menu + "ButtonA/Exit"));

        app.tap(menu + "S2Btn");
        QVERIFY(!app.canTap("Refresh"));
        app.tap(menu + "TwoSButtons/Exit");
        QCOMPARE(app.at("Refresh").position(), QPointF(813.15, 512));
        // ButtonA is still on frame 2 although section 2A hides it. Refresh therefore depends on
        // what shows, not on what is open.
        QCOMPARE(openPanels(app), {"ButtonA"});
        app.tap(menu + "S2Btn");
        pickSection(app, "1A");
        QCOMPARE(openPanels(app), {"TwoSButtons"});
        QVERIFY(app.canTap("Refresh"));
    }

    void aBookTitleBreaksOnlyBetweenItsPhrasesAndStaysLarge()
    {
        AppDriver app;
        app.start();
        for (const Module& module : Modules::all()) {
            if (module.isLetter())
                continue;
            const QQuickItem* caption = textItem(app.at(menu + module.opener), module.title);
            QVERIFY2(caption, qPrintable(module.title));
            // A child who is learning to read takes in "the hut" or "a fox" at one glance.
            static const QStringList leadingWords{"a",     "an", "the", "and",  "&",
                                                  "their", "at", "in",  "with", "around"};
            // The last word of each line is tested, so "Hen in\nthe hut" would fail on "in". The
            // match is case-sensitive.
            for (const QString& line : module.title.split('\n'))
                QVERIFY2(!leadingWords.contains(line.section(' ', -1)), qPrintable(line));
            // fontInfo gives the size really drawn, which can be smaller than the requested one
            // when text shrinks to fit.
            const QJSValue font = QQmlProperty::read(caption, "fontInfo").value<QJSValue>();
            QVERIFY2(font.property("pixelSize").toInt() >= 15, qPrintable(module.title));
        }
    }

    void theDropDownClosesAndQuits()
    {
        AppDriver app;
        app.start().tap(levels + "ButOpen").tap(levels + "ButClose").tap(levels + "ButOpen");
        // The timer fires only once exec() below runs, so the quit button is tapped inside a
        // running event loop.
        QTimer::singleShot(0, &app.window, [&] {
            QCoreApplication::instance()->installEventFilter(this);
            app.tap(levels + "but_quit");
            QCoreApplication::instance()->removeEventFilter(this);
            // The filter swallows the Quit event, so the loop has to be ended by hand.
            QCoreApplication::exit();
        });
        QCoreApplication::exec();
        QVERIFY(m_askedToQuit);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_askedToQuit |= event->type() == QEvent::Quit;
        // Returning true stops the event here; passing Quit on would end the application during
        // the test.
        return event->type() == QEvent::Quit;
    }

    bool m_askedToQuit = false;
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
