/*
 * Carries out user steps in an app inside the test process and, if there is a twin, in the
 * installed program too, then waits until both pictures agree. Steps return the walk, so that they
 * chain into the longer journeys of registering and signing in. Once the test has failed, tap and
 * compare do nothing more.
 */
#include "tests/app/Walk.h"

#include "core/data/Config.h"

#include <QTest>

namespace {

/// In thousandths of the picture, seen too coarsely to tell one renderer's text from another's.
double difference(const QImage& first, const QImage& second)
{
    constexpr QSize cells{128, 69};
    constexpr int noticeable = 48;
    const QImage a = first.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = second.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > noticeable;
    }
    // There are 128 x 69 = 8832 cells, so Same (1) allows 8 differing cells (0.91) but not 9
    // (1.02).
    return 1000.0 * differing / (cells.width() * cells.height());
}

} // namespace

Walk::Walk(const QString& serviceHost, InstalledApp* twin)
    : m_twin(twin)
{
    // The address is set before the app starts, and it is static, so all walks in the process
    // share it.
    Config::serviceHost = serviceHost;
    app.start();
    wait(2s);
}

Walk& Walk::tap(const QString& path, Likeness likeness)
{
    if (QTest::currentTestFailed())
        return *this;
    // The twin is clicked first, because the point is looked up in the app's present screen and
    // its own tap may change that.
    if (m_twin)
        m_twin->click(app.tapPoint(path).value_or(QPointF()));
    app.tap(path).advance(1s);
    return compare(path, likeness);
}

Walk& Walk::fill(const QString& path, const QString& text)
{
    // The tap puts the focus in the field, which the twin's typing relies on.
    tap(path);
    if (m_twin)
        m_twin->retype(text);
    app.fill(path, text);
    return compare("typing into " + path);
}

Walk& Walk::drag(QPointF from, QPointF to)
{
    if (m_twin)
        m_twin->drag(from, to);
    app.drag(from, to).advance(2s);
    return compare("a drag");
}

Walk& Walk::wait(Clock::Duration span)
{
    app.advance(span);
    return compare("a wait");
}

Walk& Walk::compare(const QString& step, Likeness likeness)
{
    if (!m_twin || QTest::currentTestFailed())
        return *this;
    // The installed program runs in real time, so it is waited for.
    if (QTest::qWaitFor([&] { return difference(app.screenshot(), m_twin->picture()) <= int(likeness); },
                        60'000))
        return *this;
    // Both pictures go to the current directory, where a later failure overwrites them.
    app.screenshot().save("expected.png");
    m_twin->picture().save("seen.png");
    const QString message =
        "After " + step + ", seen.png is not expected.png in " + QDir::currentPath() + '\n' + m_twin->log();
    // QFAIL would return without a value, which a function returning Walk& cannot do.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return *this;
}

void Walk::enterDetails(const Account& account)
{
    tap("cardUser2/signin_text/but_signup");
    // The last word is the last name: "Zoë O'Neil 李" splits into "Zoë O'Neil" and "李".
    fill("cardReg2/firstname", account.name.section(' ', 0, -2))
        .fill("cardReg2/lastname", account.name.section(' ', -1));
    fill("cardReg2/username", account.email).fill("cardReg2/password", password).tap("cardReg2/butnext");
}

Walk& Walk::registerTeacher(const Account& account)
{
    enterDetails(account);
    tap("cardReg2/typechoose/chooseone").fill("cardReg2/teacherid", account.teacherId).tap("cardReg2/btnReg");
    for (int row = 0; const auto& [id, name] : account.classes)
        tap("cardReg2/addclassbut").fill(QString("cardReg2/classv%1/classname").arg(++row), name);
    return tap("cardReg2/btnsubmit");
}

Walk& Walk::registerStudent(const Account& account, int classRow)
{
    enterDetails(account);
    tap("cardReg2/typechoose/choosetwo").tap("cardReg2/btnReg");
    fill("cardReg2/teacherid", account.teacherId).tap("cardReg2/seachclass");
    return tap("cardReg2/classname/opener")
        .tap(QString("cardReg2/classname/row%1").arg(classRow))
        .tap("cardReg2/btnsubmit");
}

Walk& Walk::signIn(const Account& account)
{
    tap("cardUser2/signin_text/but_signin");
    fill("cardLogin2/username", account.email).fill("cardLogin2/password", password);
    return tap("cardLogin2/btnLogin").tap("cardUser2/closebut");
}

Walk& Walk::signOut()
{
    return tap("loginsignup")
        .tap("cardUser2/signin_text/btnSignout")
        .tap("cardUser2/signin_text/but_yes")
        .wait(6s);
}
