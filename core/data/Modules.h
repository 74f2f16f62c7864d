#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A button of an activity panel and the movie that it plays.
struct LessonItem {
    QString button;  ///< Its name in the panel; empty for a movie that no button plays.
    QString handler; ///< The name under which its click handler is attached.
    QString path;    ///< The movie's key in LessonFileList.
    QString caption;
    QString picture;
    QString lightId; ///< The item light beside it.

    /// What a play record calls the lesson: the movie's file name without folder and extension.
    QString recordName() const;
};

enum class Level { Bronze = 1, Silver, Gold };

/// Half a level: what the lesson menu shows at one time.
struct Section {
    QString id;    ///< "1A" to "3B".
    QString label; ///< The frame label of the menu host.
    Level level;
    QString medal; ///< The level's picture.

    QString levelWord() const;
};

/// A letter or a book of the lesson menu, with its opener, its activity panel and its lessons.
struct Module {
    const Section* section = nullptr;
    int number = 0; ///< 1 to 10 within the level; the letters of a letter group share one.
    QString letter; ///< In upper case; empty for a book.
    QString title;  ///< The letter, or the book's caption with its line breaks.
    QString picture;

    QString code; ///< The lesson code, such as "2BM6".
    QString lightId;
    QStringList itemLightIds;

    QString opener;
    QString openHandler;
    QString panel;
    QString panelType; ///< Empty for a plain panel.
    QString closeHandler;
    QString closeGroup; ///< Opening a panel closes the others of its group; empty for none.

    QList<LessonItem> items;
    QList<LessonItem> unwiredItems; ///< Songs that have a handler but no button.

    bool isLetter() const { return !letter.isEmpty(); }
};

/// The one table of the course's structure. It feeds the menu, the lights and the pack builder.
namespace Modules {

const QList<Section>& sections();

/// All 51 modules in menu order.
const QList<Module>& all();

/// The module with that lesson code, or null.
const Module* withCode(const QString& code);

/// The 51 module light ids in menu order.
QStringList lightIds();

} // namespace Modules
