#pragma once

#include "platform/media/Sound.h"
#include "platform/stage/Clip.h"

#include <functional>

/// The refresh button: a press downloads the lesson statuses, and three seconds later the module lights show
/// what the table holds by then. A download that fails is told beside the button.
class Refresh : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(RefreshButtonBase)

public:
    enum class State { Idle = 1, Busy };

    /// Downloads the statuses, then calls `merged`; it needs no button on the screen.
    static void getresults(std::function<void()> merged = {});
    static void ChangeColour();

protected:
    void init() override { showIdle(); }

private:
    void Download();
    void Wait3Sec();
    void endDelay();
    void showIdle();
    /// Says for a while that the statuses could not be fetched, as a sign-in says that it could not get
    /// through.
    void showFailure(bool shown);

    Sound m_refreshsound{"zoom2"};
    Timer m_delay{this, [this] { endDelay(); }};
    Timer m_failure{this, [this] { showFailure(false); }};
};
