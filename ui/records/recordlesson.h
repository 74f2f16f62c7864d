#pragma once

#include "platform/stage/Clip.h"

/// The two-hour status sync. It stands in the lesson menu, beside the module lights that it repaints.
class recordlesson : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(Recordlesson)

public:
    /// Sends the rows of all the teacher's classes, or downloads when there are none. Once the service has
    /// acknowledged them the sync rests, for each light sends its own changes.
    void uploadresult();
    void getresult();

protected:
    void init() override;

private:
    void restart();
    void onDelay();

    Timer m_timer{this, [this] { onDelay(); }};
};
