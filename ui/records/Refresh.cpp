/*
 * Runs the refresh button as a cycle: a press makes it busy and starts both a download and a
 * delay, and the end of the delay repaints the lights and makes it idle again, whether or not the
 * download has finished.
 */
#include "ui/records/Refresh.h"

#include "core/data/Modules.h"
#include "ui/records/LessonStatus.h"
#include "ui/records/lightmv.h"

namespace {
constexpr std::chrono::seconds repaintDelay{3};
constexpr std::chrono::seconds failureShown{6};
} // namespace

void Refresh::getresults(std::function<void()> merged)
{
    // The result is dropped, so merged is called after a failed download too.
    LessonStatus::download([merged = std::move(merged)](bool) {
        if (merged)
            merged();
    });
}

void Refresh::ChangeColour()
{
    if (const Clip* menu = lessonMenu())
        LessonStatus::paint(*menu, Modules::lightIds());
}

void Refresh::Download()
{
    m_refreshsound.play();
    gotoAndStop(State::Busy);
    // Without its handler the button cannot start a second download; showIdle puts it back.
    off(Input::Press, "Download");
    showFailure(false);
    LessonStatus::download(whileLive(this, [this](bool fetched) { showFailure(!fetched); }));
    Wait3Sec();
}

void Refresh::Wait3Sec()
{
    m_delay.startOnce(repaintDelay);
}

void Refresh::endDelay()
{
    ChangeColour();
    showIdle();
}

void Refresh::showIdle()
{
    gotoAndStop(State::Idle);
    on(Input::Press, "Download", [this] { Download(); });
}

void Refresh::showFailure(bool shown)
{
    if (Clip* note = root().child("fetchfailed"))
        note->setVisible(shown);
    if (shown)
        m_failure.startOnce(failureShown);
    else
        m_failure.stop();
}
