#include "ui/records/recordlessonAll.h"

#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "ui/records/LessonStatus.h"

namespace {
constexpr std::chrono::milliseconds pollInterval{500};
}

void recordlessonAll::Check()
{
    TrackLesson();
    m_timer.startRepeating(pollInterval);
}

void recordlessonAll::TrackLesson()
{
    const Module* module = Modules::withCode(Config::LessonCode.value_or(""));
    m_McName = module ? module->itemLightIds : QStringList();
}

void recordlessonAll::onDelay()
{
    if (Config::isSignedIn() && !m_McName.isEmpty() && LessonStatus::paint(*parentClip(), m_McName))
        m_timer.stop();
}
