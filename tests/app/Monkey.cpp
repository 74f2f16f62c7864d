/*
 * Drives an app through random actions and scripts its host's replies, with one seed behind both.
 * Each call to act draws a number that picks the kind of action, and the helpers draw its details
 * from the same generator. Replies are drawn while requests arrive, from the second generator. The
 * way to a lesson is the exception: it follows a fixed list of steps, to show whether the random
 * actions left the app usable.
 */
#include "tests/app/Monkey.h"

#include <QJsonArray>
#include <QJsonDocument>

using Reply = ScriptedHost::Reply;

namespace {

/// The middles of the visible clips that have a size.
void collectPoints(const Clip& parent, QList<QPointF>& points)
{
    for (const Clip* clip : parent.childClips()) {
        if (!clip->isVisible())
            continue;
        const QPointF middle = clip->mapToItem(&Stage::instance(), clip->boundingRect().center());
        // A clip counts only if it is what the stage finds at its own middle, so one covered there
        // is left out. Its children are searched all the same, as they may show elsewhere.
        if (!clip->size().isEmpty() && Stage::instance().clipAt(middle) == clip)
            points.append(middle);
        collectPoints(*clip, points);
    }
}

/// An answer that every action can make something of.
QByteArray soundAnswer(const ScriptedHost::Request& request, const Account& account)
{
    if (request["action"].startsWith("uploadresult")) {
        const QString user = request["username"].section('|', 0, 0);
        // The user stands twice, so id 7, access_id 8, codes 9 and username "ann|x" give
        // "ok=789:ann:ann". All values go into a single arg call, which leaves a %1 inside a value
        // alone.
        return QString("ok=%1%2%3:%4:%4")
            .arg(request["id"], request["access_id"], request["codes"], user)
            .toUtf8();
    }
    QJsonObject members = account.signInAnswer();
    members["mylesson"] =
        QJsonArray{QJsonObject{{"lessonid", "CL_1A_M1_A"}, {"teachingstatus", 5}, {"lessonstatus", "Yes"}}};
    members["reportstring"] =
        QJsonArray{QJsonObject{{"name", "<b>Zoë"}, {"time", 3}, {"detailclick", "4"}, {"userpic", "z.jpg"}}};
    members["success"] = "true";
    members["picturename"] = "z.jpg";
    return QJsonDocument(members).toJson();
}

} // namespace

Monkey::Monkey(AppDriver& app, quint32 seed)
    : m_app(app)
    , m_random(seed)
    , m_hostRandom(~seed)
{
    // The handler keeps a pointer to this monkey, which must therefore exist while the app makes
    // requests.
    app.host.otherwise([this](const ScriptedHost::Request& request) { return answer(request); });
}

void Monkey::act()
{
    m_app.pointer = chance(50) ? AppDriver::Pointer::Mouse : AppDriver::Pointer::Finger;
    // The bounds add up, so each kind's share is the gap to the one before: 3 habits, 55 taps on
    // clips, 10 taps anywhere, 8 long presses, 8 keys, 14 waits and 2 network changes in 100.
    const int kind = m_random.bounded(100);
    if (kind < 3) {
        followHabit();
    } else if (kind < 58) {
        tapSomething();
    } else if (kind < 68) {
        m_app.tapAt(anyPoint());
    } else if (kind < 76) {
        // Time passes under the finger, and the screen may change there.
        const QPointF from = anyPoint();
        // The finger goes a third of the way to another random point: from (90, 90) towards (300,
        // 0) it stops at (160, 60).
        m_app.pressAt(from).moveTo(from + (anyPoint() - from) / 3);
        passTime();
        m_app.release();
    } else if (kind < 84) {
        pressKey();
    } else if (kind < 98) {
        passTime();
    } else {
        changeNetwork();
    }
}

void Monkey::tapSomething()
{
    QList<QPointF> points;
    collectPoints(m_app.root(), points);
    // anyOf needs a list that is not empty, so a screen without a tappable clip gets a tap
    // anywhere.
    m_app.tapAt(points.isEmpty() ? anyPoint() : anyOf(points));
}

void Monkey::followHabit()
{
    const QString user = "cardUser2/signin_text/";
    const auto habit = anyOf<QStringList>({
        {user + "but_signin", "cardLogin2/username", "cardLogin2/password", "cardLogin2/btnLogin"},
        {user + "but_signup", "cardReg2/firstname", "cardReg2/lastname", "cardReg2/username",
         "cardReg2/password", "cardReg2/butnext",
         chance(50) ? "cardReg2/typechoose/chooseone" : "cardReg2/typechoose/choosetwo", "cardReg2/teacherid",
         "cardReg2/btnReg"},
        {"loginsignup", user + "btnSignout", user + "but_yes"},
    });
    for (const QString& path : habit) {
        // A step that cannot be tapped is skipped and the later ones are still tried. The x is
        // typed after buttons as well as fields.
        if (m_app.canTap(path))
            m_app.tap(path).type("x");
    }
}

void Monkey::pressKey()
{
    if (chance(50))
        m_app.key(anyOf<Qt::Key>(
            {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return}));
    else
        m_app.type(anyOf<QString>({"a", "Zoë 李", "'; --", "<i>%u|::", "7"}));
}

void Monkey::passTime()
{
    if (m_random.bounded(400) == 0)
        m_app.jump(2h);
    else
        m_app.jump(anyOf<Clock::Duration>({20ms, 50ms, 200ms, 700ms, 3s, 31s}));
}

void Monkey::changeNetwork()
{
    // The earlier hold is lifted before the new draw, so it does not outlast the next network
    // change.
    m_app.host.release();
    m_app.host.setOnline(chance(90));
    if (chance(25))
        m_app.host.hold();
    m_app.devices.moveTo(m_random.bounded(90.0), m_random.bounded(180.0));
    m_app.settle();
}

Reply Monkey::answer(const ScriptedHost::Request& request)
{
    QByteArray body = soundAnswer(request, m_hostRandom.bounded(3) == 0 ? student : teacher);
    // Draws 6 to 19 send the whole answer, 14 in 20.
    switch (m_hostRandom.bounded(20)) {
    case 0:
        return Reply::loss();
    case 1:
        return Reply::error(500);
    case 2:
        // The length is drawn below the body's size, so at least one byte is lost and the rest may
        // be empty.
        return {body.left(m_hostRandom.bounded(body.size()))};
    case 3:
        return {R"({"state": 1, "username": 7, "myclass": [null, 3], "mylesson": {}, "reportstring": [[]]})"};
    case 4:
    case 5:
        return Reply::state(std::array{0, -101, -103, -202}.at(m_hostRandom.bounded(4)));
    default:
        return {body};
    }
}

QPointF Monkey::anyPoint()
{
    return {m_random.bounded(1.0 * Stage::extent.width()), m_random.bounded(1.0 * Stage::extent.height())};
}

bool Monkey::reachLesson()
{
    const QString levels = "menuMC/topBar/level_select/";
    // Whatever may be in the way comes first, then the way itself from its end to its beginning.
    const QStringList steps{"closeMC/close_btn",
                            "lessonBack",
                            "Chinese",
                            "cardLogin2/btnCancel",
                            "cardReg2/btnCancel",
                            "standing/closebut",
                            "menuMC/scrollMenu/ButtonA/Alphabet",
                            "menuMC/scrollMenu/ButtonA_Btn",
                            levels + "but_1A",
                            levels + "ButOpen",
                            "btnBack",
                            "sidebar/activatesidebar",
                            "reportframe/frdrag"};
    QList<QPointF> stays;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Exit confirmations have no name, and may lie one on another.
        for (const Clip* clip : m_app.root().childClips()) {
            // The points are gathered before the first tap, because a tap may remove clips from
            // the list being walked.
            if (const Clip* stay = clip->child("cancel_but"))
                stays.append(stay->mapToScene(stay->boundingRect().center()));
        }
        for (const QPointF stay : std::exchange(stays, {}))
            m_app.tapAt(stay);
        // The order of the list is the priority: only the first step that can be tapped now is
        // taken in each attempt.
        const auto step =
            std::ranges::find_if(steps, [this](const QString& path) { return m_app.canTap(path); });
        if (step != steps.end())
            m_app.tap(*step);
        if (m_app.find("movie"))
            return true;
        m_app.jump(5s);
    }
    return false;
}
