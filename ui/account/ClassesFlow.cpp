/*
 * Collects a teacher's class names in rows that open one by one and sends them as a single string.
 * m_classcount is both the number of open rows and the number of the last one, so rows are added
 * and removed only at the end. The address and the teacher ID wait in members from the page's
 * opening until the names are submitted.
 */
#include "ui/account/ClassesFlow.h"

#include "platform/stage/TextField.h"

#include "core/data/UserServer.h"
#include "ui/account/BookScene.h"

#include <algorithm>

namespace {

constexpr int mostClasses = 5;

// Rows count from 1: row(3) is "classv3", and its text field is "classv3/classname".
QString row(int number)
{
    return QString("classv%1").arg(number);
}

QList<AccountCard::Entry> nameFields()
{
    QList<AccountCard::Entry> fields;
    for (int number = 1; number <= mostClasses; ++number)
        fields.append({row(number) + "/classname", QString("ClassName%1").arg(number)});
    return fields;
}

} // namespace

AccountCard& ClassesFlow::card() const
{
    return m_scene.registrationCard();
}

void ClassesFlow::initBtn_addclass(const QString& email, const QString& teacherId)
{
    m_schoolemail = email;
    m_schoolid = teacherId;
    m_classcount = 0;
    card().gotoAndStop(RegistrationFace::Classes);
    card().setText("teacherid", teacherId);
    m_scene.registration.wireQuestionMark();
    card().onPress("btnsubmit", "onSubmitclassClick", [this] { onSubmitclassClick(); });
    card().onPress("addclassbut", "onAddclassClick", [this] { onAddclassClick(); });
    card().onPress("deleteclassbut", "closeme", [this] { closeme(); });
}

void ClassesFlow::onAddclassClick()
{
    if (m_classcount == mostClasses)
        return;
    // The count goes up before use: with two rows open, "classv3" appears. The fields are wired
    // again each time because wirePlaceholders() passes over those that are not there.
    card().turn(row(++m_classcount), RowFace::Shown);
    card().wirePlaceholders(nameFields());
    // The teacher pressed the button to type a name, so the new row takes the cursor.
    if (auto* field = card().child<TextField>(row(m_classcount) + "/classname"))
        field->takeInputFocus();
}

void ClassesFlow::closeme()
{
    // The count goes down after use: with three rows open, row 3 is hidden and two remain.
    if (m_classcount > 0)
        card().turn(row(m_classcount--), RowFace::Hidden);
}

void ClassesFlow::onSubmitclassClick()
{
    // The service expects all five parts, the empty ones too.
    QStringList names;
    // A placeholder is sent as an empty part. "4A" in row 1 and "4B" in row 3 become
    // "4A::::4B::::", so a part's position still tells its row.
    for (const AccountCard::Entry& field : nameFields())
        names.append(card().isBlank(field.path) ? QString() : card().text(field.path));
    if (std::ranges::all_of(names, &QString::isEmpty))
        return card().turn("TeacherIDError", TeacherIdMessage::NeedsClass);
    UserServer().signup_class(m_schoolemail, m_schoolid, names.join("::"),
                              m_scene.registration.finishOnSuccess());
}
