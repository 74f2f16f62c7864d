#pragma once

#include "platform/stage/Clip.h"

/// The root screen. It shows one `RootState` at a time; what is placed on a state wires itself up by name.
class DorvTeachingApp : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Puts a new root on the stage, showing the start screen.
    static void show();

protected:
    void init() override;
    void frameEntered() override;
};
