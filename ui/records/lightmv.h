#pragma once

#include "platform/stage/Clip.h"

class Sqlite;

/// A lesson light: it shows whether the lesson or module that it is named after is done for the current
/// class. Anyone but the guest and students can switch it with a tap.
class lightmv : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonLightBase)
    Q_PROPERTY(bool done READ isDone NOTIFY currentFrameChanged)
    Q_PROPERTY(bool switchable MEMBER m_switchable NOTIFY switchableChanged)

public:
    enum class State { NotDone = 1, Done };

    /// Runs `getlight` on the module lights of the lesson menu and on the item lights of its open panels.
    static void getAllLights();

    /// Shows the stored status, and lets a user who may switch the light do so.
    void getlight();
    void UploadRecord();

    bool isDone() const { return shows(State::Done); }
    void showDone(bool done) { gotoAndStop(done ? State::Done : State::NotDone); }

signals:
    void switchableChanged();

protected:
    void init() override { getlight(); }

private:
    static void getLightsWithin(const Clip& clip, Sqlite& db);

    void getlight(Sqlite& db);
    void showredgreen();

    bool m_switchable = false;
};

/// The clip whose children are the module lights; null off the main screen.
Clip* lessonMenu();
