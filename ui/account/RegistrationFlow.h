#pragma once

#include "core/data/UserServer.h"
#include "ui/account/Faces.h"
#include "ui/account/Flow.h"

/// The two pages of a registration, details and type, up to the service's answer.
class RegistrationFlow : public Flow {
public:
    using Flow::Flow;

    void wire();
    /// Lets the question mark of the face on show bring up its help.
    void wireQuestionMark();
    /// Ends the last page, the teacher's or the student's, on the user card.
    void finish();
    /// The callback for that page's request: it ends the page only while that page is up.
    UserServer::Callback finishOnSuccess();
    /// Identifies the card's page on show: it changes whenever a page is shown, ended or opened again.
    int page() const { return m_page; }
    /// The card is opened again, on whatever face: answers to the page that was up no longer count.
    void turnPage() { ++m_page; }

    void OnsignupClick();

private:
    AccountCard& card() const;

    void RegNext();
    void onSoftUpBtnClick();
    void onRegCancelBtnClick();
    void onRegCancelBtnClick2();
    void onRegBtnClick();
    void showOutcome(int state, const QString& email, const std::optional<QString>& teacherId);

    // The type page as it was left for the details. Those, and the opt-in, stay in the card itself.
    TypeFace m_chooseType = TypeFace::None;
    /// Unset until Back has stored one, so that a teacher ID typed before stays.
    std::optional<QString> m_teacherIdTxt;
    /// Unset until the opt-in has been touched.
    std::optional<QString> m_statusok;
    int m_page = 0;
};
