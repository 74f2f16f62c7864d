#pragma once

#include "core/model/CatalogueModels.h"
#include "ui/menu/LessonLoadSwf.h"

/// One lesson in the list of a type tab. A press plays it; unlike the lesson menu it writes no play record.
class showiconbut : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonIconButtonBase)

public:
    /// The player slot that all these buttons share.
    static inline std::unique_ptr<LessonLoadSwf> loadSwf;

    static std::unique_ptr<showiconbut> create(const LessonModel& lesson, const QString& groupTitle);

    /// The shipped file for a `lesson_icon`, be that a file name or an address in the image host's icon
    /// folder. Nothing when it would lie outside res/icon/.
    static std::optional<QString> iconPath(const QString& lessonIcon);

    LessonModel lesson;
    QString givenname; ///< The title of the lesson's group.

protected:
    void init() override;

private:
    void launch();
};
