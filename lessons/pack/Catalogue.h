#pragma once

#include "core/data/Modules.h"

/// What the book carousel and the syllabus list show, derived from the table of modules.
///
/// An id follows from the place in that table alone, so results and study plans outlive a new course.
namespace Catalogue {

constexpr int subjectId = 50;

struct Entry {
    int id;
    const Module* module;
    const LessonItem* item;
    QString type;  ///< The tab: "INTRO", "LESSON" or "TEST".
    QString label; ///< The group within the tab.
    QString icon;  ///< Under res/icon/; alike lessons share one.
};

struct Syllabus {
    int id;
    QString caption;
    QStringList pictures;
    QString icon; ///< Under res/book/.
    QList<Entry> entries;
    bool isReview = false; ///< It lists again what the book's other syllabi hold.
};

struct Book {
    int id;
    QString title;
    QList<const Module*> modules; ///< One, or the letters of a letter group.
    QString cover;                ///< Under res/book/.
    QList<Syllabus> syllabi;
};

/// A level, with its ten books.
struct Shelf {
    int courseId;
    const Section* section; ///< The first of its two.
    QList<Book> books;
};

const QList<Shelf>& shelves();

/// Every movie of the course once, in the order of the shelves.
QList<Entry> entries();

} // namespace Catalogue
