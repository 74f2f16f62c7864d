/*
 * Wires small clips of the account cards: a choice whose frame is the answer, a pop-up that opens
 * and closes, and a help text that goes away by itself.
 */
#include "ui/account/Widgets.h"

#include "ui/account/Faces.h"

namespace {
constexpr int helpFrames = 148;
}

void student_teacher_20::init()
{
    child("chooseone")->on(Input::Click, "chooseone_func", [this] { chooseone_func(); });
    child("choosetwo")->on(Input::Click, "choosetwo_func", [this] { choosetwo_func(); });
}

void student_teacher_20::chooseone_func()
{
    gotoAndStop(TypeFace::Teacher);
}

void student_teacher_20::choosetwo_func()
{
    gotoAndStop(TypeFace::Student);
}

void whatisteacherid_18::frameEntered()
{
    if (shows(Face::Closed))
        child("showme")->on(Input::Click, "clicknext", [this] { clicknext(); });
    else if (shows(Face::Open))
        child("closeme")->on(Input::Click, "clickback", [this] { clickback(); });
    else
        child("closeme")->on(Input::Click, "clickbackz", [this] { clickbackz(); });
}

void ErrorMSG_74::init()
{
    on(Input::EnterFrame, "count", [this] {
        // The count starts at 1, so the 147th tick brings it to 148 and clears the message.
        if (++m_framesShown == helpFrames)
            parentClip()->gotoAndStop(TeacherIdMessage::None);
    });
}
