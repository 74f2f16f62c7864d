#pragma once

#include "platform/stage/Clip.h"

/// The light painter. Added to the activity panel that has just opened, it waits until the module's item
/// lights have rows, and shows them once.
class recordlessonAll : public Clip {
    Q_OBJECT

public:
    void Check();
    /// Takes the lights to paint from the module that was opened last.
    void TrackLesson();

protected:
    void init() override { Check(); }

private:
    void onDelay();

    QStringList m_McName;
    Timer m_timer{this, [this] { onDelay(); }};
};
