#pragma once

#include "platform/stage/Clip.h"

/// Leads from the package chooser and from the main screen back to the start screen.
class BookBtnBack : public Clip {
    Q_OBJECT
    QML_ELEMENT

protected:
    void init() override;

private:
    static void goBack();
};

/// Leads from the syllabus lesson list back to the main screen.
class LessonBtnBack : public Clip {
    Q_OBJECT
    QML_ELEMENT

protected:
    void init() override;

private:
    static void goBack();
};
