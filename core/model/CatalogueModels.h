#pragma once

#include <QList>
#include <QString>

// The catalogue as plain records, from the lesson up to the subject. A level without rows is an empty list.

struct LessonModel {
    qint64 id = 0;
    qint64 syllabusid = 0;
    QString type;
    QString label;
    qint64 kxLessonID = 0;
    QString lesson_icon;
    QString description;
    QString lesson_guide_jt;
    QString lesson_guide_ft;
    QString lesson_guide;
    QString lesson_file;   ///< The movie path.
    bool isResult = false; ///< The current user has a result for it.
};

/// The lessons of one type that share a label.
struct LessonGroupModel {
    QString title;
    QList<LessonModel> lessonList;
};

struct LessonTypeModel {
    QString title; ///< "INTRO", "LESSON" or "TEST".
    QList<LessonGroupModel> groupList;
};

struct SyllabusModel {
    qint64 id = 0;
    qint64 bookid = 0;
    qint64 title = 0;
    QString description;
    QString icon;
    QList<LessonTypeModel> lessonTypeList;
};

struct BookModel {
    qint64 id = 0;
    QString description;
    QString title;
    QString icon;
    QString book;
    qint64 courseid = 0;
    QList<SyllabusModel> syllabusList;
    bool isResult = false; ///< The current user has a result for one of its lessons.
};

struct CourseModel {
    qint64 id = 0;
    QString pack;
    QString title_en;
    QString title_jt;
    QString title_ft;
    qint64 grade = 0;
    QString icon;
    qint64 sortno = 0;
    QString description;
    QList<BookModel> bookList;
    quint32 moreColor = 0;

    // Where the current user last was; all 0 before the first result.
    qint64 maxBookId = 0;
    qint64 maxLessonId = 0;
    double syllabusSort = 0; ///< Not a number when the syllabus's title does not end in a digit.
};

struct SubjectModel {
    qint64 id = 0;
    QString pack;
    QString title_en;
    QString title_jt;
    QString title_ft;
    QString grades;
    QList<CourseModel> courseList;
};
