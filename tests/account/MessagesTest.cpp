#include "tests/account/AccountDriver.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

namespace {

/// A face of a card as a user comes upon it, and its clips that are not message clips but still speak.
struct Face {
    const char* name;
    QString card;
    std::function<void(AccountDriver&)> open;
    QStringList speakingClips = {};
};

const QList<Face> faces{
    {"sign-in", "cardLogin2", &AccountDriver::openSignIn},
    {"contact", "cardLogin2",
     [](AccountDriver& app) {
         app.signIn(Reply::state(-102));
         app.tap(login + "SignInError/ContactUs");
     }},
    {"details", "cardReg2", [](AccountDriver& app) { app.tap(user + "signin_text/but_signup"); }},
    {"type", "cardReg2", &AccountDriver::enterDetails},
    {"classes", "cardReg2", [](AccountDriver& app) { app.registerTeacher(); }},
    {"link", "cardReg2", &AccountDriver::registerStudent},
    {"guest", "cardUser2", [](AccountDriver&) {}, {"loginjack", "signin_text"}},
    {"registered", "cardUser2",
     [](AccountDriver& app) {
         app.registerStudent();
         app.tap(reg + "btnskip");
     }},
    {"sign-out failed", "cardUser2",
     [](AccountDriver& app) {
         app.startAs(teacher).tap("loginsignup");
         app.failWrites("INSERT ON UserInfo");
         app.signOut();
     }},
    {"bottom message", "bottommessage", [](AccountDriver& app) { app.advance(1s); }, {""}},
};

/// The clip's place on the stage.
QRectF placeOf(const Clip& clip)
{
    return clip.mapRectToItem(&Stage::instance(),
                              clip.size().isEmpty() ? clip.bounds() : clip.boundingRect());
}

/// Whether a text item shows less than it holds: elided, or running past its box.
bool isCut(const QQuickItem& text)
{
    return text.property("truncated").toBool() || text.property("contentWidth").toReal() > text.width() + 1
           || text.property("contentHeight").toReal() > text.height() + 1;
}

/// The texts shown within the item that are cut, or reach out of the card or off the stage.
void collectCuts(const QQuickItem& item, const QRectF& card, QStringList& cuts)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    const QString text = item.property("text").toString();
    const QRectF place = item.mapRectToItem(&Stage::instance(), item.boundingRect());
    if (item.inherits("QQuickText") && !text.isEmpty()) {
        if (isCut(item))
            cuts.append("cut: " + text);
        else if (!card.adjusted(-1, -1, 1, 1).contains(place))
            cuts.append("out of the card: " + text);
        else if (!QRectF(QPointF(), Stage::extent).contains(place))
            cuts.append("off the stage: " + text);
    }
    for (const QQuickItem* inner : item.childItems())
        collectCuts(*inner, card, cuts);
}

/// Whether the item shows a text.
bool speaks(const QQuickItem& item)
{
    if (!item.isVisible() || item.opacity() == 0)
        return false;
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty())
        return true;
    const QList<QQuickItem*> inner = item.childItems();
    return std::ranges::any_of(inner, [](const QQuickItem* child) { return speaks(*child); });
}

/// The kind of message clip that only the start screen turns; on the main screen it stays empty.
const QString startScreenNote = "message";

/// The message clips that the face shows.
void collectMessages(Clip& clip, QList<Clip*>& messages)
{
    for (QQuickItem* item : clip.findChildren<QQuickItem*>()) {
        if (auto* message = qobject_cast<Clip*>(item);
            message && message->isVisible() && message->metaObject()->indexOfProperty("findsFault") >= 0
            && message->property("kind") != startScreenNote)
            messages.append(message);
    }
}

/// The frames at which the clip rests.
QList<int> statesOf(const Clip& clip)
{
    QList<int> states = clip.property("stops").value<QList<int>>();
    if (states.isEmpty()) {
        for (int frame = 1; frame <= clip.property("totalFrames").toInt(); ++frame)
            states.append(frame);
    }
    return states;
}

} // namespace

/// Every message that an account card can show is shown whole, within its card and on the stage.
/// PHONICS_CONTACT_SHEET names a folder that gets a picture of each face in each state.
class MessagesTest : public QObject {
    Q_OBJECT

    /// Keeps a picture of the face, and adds its cut texts to the faults.
    void inspect(const QString& state)
    {
        Clip& card = m_app->at(m_face->card);
        QStringList cuts;
        collectCuts(card, placeOf(card), cuts);
        for (const QString& cut : cuts)
            m_faults.append(state + ", " + cut);
        if (const QString folder = qEnvironmentVariable("PHONICS_CONTACT_SHEET"); !folder.isEmpty()) {
            const QRect shown = placeOf(card).adjusted(-12, -12, 12, 12).toAlignedRect();
            QDir().mkpath(folder);
            m_app->screenshot()
                .copy(shown & QRect(QPoint(), Stage::extent))
                .save(QString("%1/%2-%3.png").arg(folder, QString(m_face->name).replace(' ', '-'), state));
        }
    }

private slots:
    void init()
    {
        m_faults.clear();
        m_app.emplace().start();
    }
    void cleanup() { m_app.reset(); }

    void everyMessageIsShownWhole_data()
    {
        QTest::addColumn<int>("face");
        for (qsizetype face = 0; face < faces.size(); ++face)
            QTest::newRow(faces[face].name) << int(face);
    }

    void everyMessageIsShownWhole()
    {
        QFETCH(int, face);
        m_face = &faces[face];
        AccountDriver& app = *m_app;
        m_face->open(app);
        QVERIFY(!app.texts(m_face->card).isEmpty());
        inspect("opened");

        QList<Clip*> messages;
        collectMessages(app.at(m_face->card), messages);
        for (const QString& path : m_face->speakingClips)
            messages.append(&app.at(path.isEmpty() ? m_face->card : m_face->card + '/' + path));
        for (Clip* message : messages) {
            const int opened = message->currentFrame();
            for (const int state : statesOf(*message)) {
                message->gotoAndStop(state);
                app.settle();
                if (speaks(*message))
                    inspect(QString("%1-%2").arg(message->name()).arg(state));
            }
            message->gotoAndStop(opened);
            app.settle();
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable("\n" + m_faults.join('\n')));
    }

private:
    std::optional<AccountDriver> m_app;
    const Face* m_face = nullptr;
    QStringList m_faults;
};

QTEST_MAIN(MessagesTest)
#include "MessagesTest.moc"
