/*
 * Copies the module tables into lists of maps for the layouts, one map per section, module or
 * item, in the order of the tables.
 */
#include "ui/menu/MenuContent.h"

#include "core/data/Modules.h"

QVariantList MenuContent::sections()
{
    QVariantList rows;
    for (const Section& section : Modules::sections()) {
        // The level goes out one lower than its enum value, so 3 becomes 2. The caption joins the
        // level word to the last character of the id: an id ending in 2 gives the word, a space
        // and 2.
        rows.append(QVariantMap{{"id", section.id},
                                {"level", static_cast<int>(section.level) - 1},
                                {"levelWord", section.levelWord()},
                                {"caption", section.levelWord() + ' ' + section.id.back()},
                                {"medal", section.medal}});
    }
    return rows;
}

QVariantList MenuContent::modules(const QString& sectionId)
{
    QVariantList rows;
    for (const Module& module : Modules::all()) {
        // An id that no section has gives an empty list.
        if (module.section->id != sectionId)
            continue;
        rows.append(QVariantMap{{"code", module.code},
                                {"number", module.number},
                                {"letter", module.letter},
                                {"title", module.title},
                                {"picture", module.picture},
                                {"opener", module.opener},
                                {"lightId", module.lightId},
                                {"panel", module.panel},
                                {"panelType", module.panelType}});
    }
    return rows;
}

QVariantList MenuContent::items(const QString& lessonCode)
{
    QVariantList rows;
    // The code must be that of a module in the table, because the lookup's result is used at once.
    for (const LessonItem& item : Modules::withCode(lessonCode)->items)
        rows.append(QVariantMap{{"button", item.button},
                                {"caption", item.caption},
                                {"picture", item.picture},
                                {"lightId", item.lightId}});
    return rows;
}
