#pragma once

#include "platform/stage/Clip.h"

/// The base of the views that react to a press and the movement after it. It listens to the mouse on Windows
/// and macOS and to touch elsewhere; the stage reports single touch points, never gestures.
class DragView : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    // Where the press was: in the clip that it hit, and on the stage.
    qreal beginX = 0;
    qreal beginY = 0;
    qreal stageBeginX = 0;
    qreal stageBeginY = 0;

protected:
    void init() override;

    /// The press of a finger.
    virtual void touchBegin(const InputEvent& event) { begin(event); }
    /// The press of the mouse.
    virtual void touchBeginC(const InputEvent& event) { begin(event); }

    /// Notes the press point.
    virtual void OnDragBegin(const InputEvent& event);
    /// Keeps the press point under the pointer.
    virtual void OnDragMove(const InputEvent& event);
    virtual void OnDragEnd(const InputEvent&) {}
    virtual void OnClick(const InputEvent&) {}

private:
    struct Inputs {
        Input press;
        Input move;
        Input end;
    };

    void listenForPress();
    void begin(const InputEvent& event);
    void move(const InputEvent& event);
    void end(const InputEvent& event);

    Inputs m_inputs{Input::TouchBegin, Input::TouchMove, Input::TouchEnd};
};
