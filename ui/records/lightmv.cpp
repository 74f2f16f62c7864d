#include "ui/records/lightmv.h"

#include "core/data/Config.h"
#include "ui/records/LessonStatus.h"

Clip* lessonMenu()
{
    return Clip::root().child("menuMC/scrollMenu");
}

void lightmv::getAllLights()
{
    if (const Clip* menu = lessonMenu()) {
        Sqlite db(Config::dbPath);
        getLightsWithin(*menu, db);
    }
}

void lightmv::getLightsWithin(const Clip& clip, Sqlite& db)
{
    for (Clip* inner : clip.childClips()) {
        if (auto* light = qobject_cast<lightmv*>(inner))
            light->getlight(db);
        else
            getLightsWithin(*inner, db);
    }
}

void lightmv::getlight()
{
    Sqlite db(Config::dbPath);
    getlight(db);
}

void lightmv::getlight(Sqlite& db)
{
    showDone(LessonStatus::isDone(db, name()));
    if (m_switchable || !Config::isSignedIn() || Config::CurrentUser->isStudent())
        return;
    on(Input::Click, "showredgreen", [this] { showredgreen(); });
    m_switchable = true;
    emit switchableChanged();
}

void lightmv::showredgreen()
{
    if (!LessonStatus::store(name(), !isDone()))
        return;
    showDone(!isDone());
    UploadRecord();
}

void lightmv::UploadRecord()
{
    LessonStatus::uploadLight(name());
}
