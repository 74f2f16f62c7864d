#include "ui/records/recordlesson.h"

#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "ui/records/LessonStatus.h"

namespace {
constexpr std::chrono::hours syncInterval{2};
}

void recordlesson::init()
{
    // The lights have read only the current class's rows; a pupil's marks are base rows.
    LessonStatus::paint(*parentClip(), Modules::lightIds());
    // Marks that an earlier run could not deliver need not wait two hours, nor for the next switch.
    if (Config::isSignedIn())
        LessonStatus::sendPending();
    restart();
}

void recordlesson::restart()
{
    m_timer.startRepeating(syncInterval);
}

void recordlesson::onDelay()
{
    if (!Config::isSignedIn())
        return;
    LessonStatus::paint(*parentClip(), Modules::lightIds());
    m_timer.stop();
    if (Config::CurrentUser->isTeacher())
        uploadresult();
    else
        getresult();
}

void recordlesson::uploadresult()
{
    const auto onLoaded = [this](bool answered) {
        if (!answered)
            restart();
    };
    if (!LessonStatus::uploadClasses(whileLive(this, onLoaded)))
        getresult();
}

void recordlesson::getresult()
{
    LessonStatus::download(whileLive(this, [this](bool) { restart(); }));
}
