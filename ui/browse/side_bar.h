#pragma once

#include "platform/stage/Clip.h"

/// Slides the main screen's column of controls in and out. Its banner area is the `BannerArea` "advertmv".
class side_bar : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(SideBarBase)

public:
    enum class State { Closed = 1, Open };

    /// Shows that state and moves the controls to suit it.
    void slide(State state);
    /// Moves those of the controls that the root holds.
    static void placeControls(State state);

protected:
    void frameEntered() override;
};
