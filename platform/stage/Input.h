#pragma once

#include <QPointF>

#include <concepts>
#include <functional>

class Clip;

/// What a clip can listen for. Unless noted, an event goes to the clip concerned and then up to the stage.
/// The mouse and the first finger each send both the mouse events and the touch events.
enum class Input {
    Press,
    Move,
    Release,
    Click, ///< A press and its release on the same clip.
    Enter, ///< Goes only to the clips entered.
    Leave, ///< Goes only to the clips left; lifting a finger counts.
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchLeave, ///< Goes only to the clips left; lifting counts.
    Focus,      ///< A text field received the keyboard focus.
    Submit,     ///< Enter was pressed in a text field.
    Change,     ///< The user changed a control's value.
    Added,      ///< Code added a clip.
    EnterFrame, ///< Goes only to its listeners, 24 times a second.
};

struct InputEvent {
    Input type;
    Clip* target = nullptr;
    QPointF local; ///< In the target's coordinates.
    QPointF stage;
};

/// A callback that may take the event or not.
class InputHandler : public std::function<void(const InputEvent&)> {
public:
    template <std::invocable<const InputEvent&> Callback>
    InputHandler(Callback callback)
        : function(std::move(callback))
    {
    }

    template <std::invocable<> Callback>
    requires(!std::invocable<Callback, const InputEvent&>) InputHandler(Callback callback)
        : function([callback = std::move(callback)](const InputEvent&) { callback(); })
    {
    }
};
