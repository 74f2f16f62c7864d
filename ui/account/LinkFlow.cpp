/*
 * Looks up a teacher's classes and enters the student in one of them. The typed ID goes to the
 * service, showAnswer() reads the JSON that comes back, and showClasses() lays the classes out.
 * m_classidchoose is what gets submitted; it is set either by a search that finds a single class
 * or by a pick in the list, and each new layout replaces it.
 */
#include "ui/account/LinkFlow.h"

#include "core/Wire.h"
#include "core/data/UserServer.h"
#include "ui/account/BookScene.h"
#include "ui/account/DropDown.h"

#include <QJsonArray>

AccountCard& LinkFlow::card() const
{
    return m_scene.registrationCard();
}

void LinkFlow::initBtn_linkteacher(const QString& email)
{
    m_schoolemail = email;
    card().gotoAndStop(RegistrationFace::Link);
    // Starts from the same state as a search without results. It must follow the turn to the Link
    // face, because showClasses() dereferences the list unchecked.
    showClasses({});
    // Entering the field always empties it, even of a typed ID, and no placeholder comes back.
    card().onEntering({"teacherid", "TeacherID2"}, [this] { card().setText("teacherid", {}); });
    card().onPress("seachclass", "searchclass", [this] { searchclass(); });
    card().onPress("btnsubmit", "onSubmitclassClick2", [this] { onSubmitclassClick2(); });
    card().onPress("btnskip", "onSkipclassClick2", [this] { m_scene.registration.finish(); });
    card().child("classname")->on(Input::Change, "combochangeHandler", [this] { combochangeHandler(); });
}

void LinkFlow::combochangeHandler()
{
    m_classidchoose = card().child<DropDown>("classname")->selectedItem().data;
}

void LinkFlow::searchclass()
{
    const QString teacherId = card().text("teacherid");
    if (teacherId.isEmpty())
        return card().turn("TeacherIDError3", TeacherIdMessage::Required);
    // The page is noted when the question is sent, for comparison when the answer arrives. An
    // answer without text changes nothing on the card.
    const auto answered = [this, page = m_scene.registration.page()](const std::optional<QString>& text) {
        // A later link page, or another face with children of the same names, is not the one that asked.
        if (text && page == m_scene.registration.page())
            showAnswer(*text);
    };
    UserServer().searchschoolclass(teacherId, whileLive(&m_scene, answered));
}

void LinkFlow::showAnswer(const QString& text)
{
    const QJsonObject answer = Wire::jsonObject(text.toUtf8());
    // Any state but Success is reported as an unknown teacher, and the ID is cleared for another
    // try.
    if (Wire::state(answer) != ServiceState::Success) {
        card().turn("TeacherIDError3", TeacherIdMessage::Unknown);
        return card().setText("teacherid", {});
    }
    const QJsonArray classes = answer["myclass"].toArray();
    card().turn("TeacherIDError3",
                classes.isEmpty() ? TeacherIdMessage::WithoutClasses : TeacherIdMessage::None);
    showClasses(classes);
}

void LinkFlow::showClasses(const QJsonArray& classes)
{
    QList<DropDown::Item> items;
    for (const QJsonValue item : classes) {
        const auto text = [&item](const char* member) {
            return Wire::toText(item[member].toVariant()).value_or("");
        };
        items.append({text("classname"), text("classid")});
    }
    // No class: list and row are both hidden. One class: the row shows its name and it counts as
    // chosen at once. Two or more: the list appears and nothing is chosen until the user picks.
    const bool single = items.size() == 1;
    const qreal listOpacity = items.size() > 1 ? 1 : 0;

    auto& list = *card().child<DropDown>("classname");
    list.setItems(items);
    list.setOpacity(listOpacity);
    card().turn("classv1", single ? RowFace::Shown : RowFace::Hidden);
    // Set by hand because setItems() does not send Input::Change, so combochangeHandler() would
    // not hear of the new items.
    m_classidchoose = single ? items.first().data : QString();
    if (single)
        card().setText("classv1/classname", items.first().label);
    else
        card().child("ClassID")->setOpacity(listOpacity);
}

void LinkFlow::onSubmitclassClick2()
{
    UserServer().updatestudentclass(m_schoolemail, m_classidchoose, m_scene.registration.finishOnSuccess());
}
