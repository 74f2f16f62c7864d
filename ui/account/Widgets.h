#pragma once

#include "platform/stage/Clip.h"

/// The choice between teacher and student; its face is the answer.
class student_teacher_20 : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(TypeChoiceBase)

public:
    void chooseone_func();
    void choosetwo_func();

protected:
    void init() override;
};

/// The pop-up that tells a student what a teacher ID is.
class whatisteacherid_18 : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(TeacherIdPopUpBase)

public:
    enum class Face { Closed = 1, Open, OpenAgain };

    void clicknext() { gotoAndStop(Face::Open); }
    void clickback() { gotoAndStop(Face::Closed); }
    void clickbackz() { gotoAndStop(Face::Closed); }

protected:
    void frameEntered() override;
};

/// The help on a teacher's own ID. When it has played, it clears the message clip that holds it.
class ErrorMSG_74 : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimedHelpBase)

protected:
    void init() override;

private:
    int m_framesShown = 1;
};
