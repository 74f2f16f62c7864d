#pragma once

#include "core/controller/BaseController.h"

class SubjectController : public BaseController<SubjectController, SubjectModel> {
public:
    using BaseController::BaseController;

    std::optional<SubjectModel> getItem(qint64 id, Sqlite* db = nullptr);
    /// The first 17 subjects, which are also kept in `list`.
    QList<SubjectModel> getList(Sqlite* db = nullptr);

    QList<SubjectModel> list;

private:
    SubjectModel fillModel(const Sqlite::Row& row, Sqlite& db) override;
};

/// Knows only the courses that are shown: those with a grade and status 1.
class CourseController : public BaseController<CourseController, CourseModel> {
public:
    using BaseController::BaseController;

    struct Position {
        qint64 bookId = 0;
        qint64 lessonId = 0;
        double syllabusNumber = 0;
    };

    std::optional<CourseModel> getItem(qint64 id, Sqlite* db = nullptr);
    QList<CourseModel> getList(qint64 subjectId, Sqlite* db = nullptr);
    /// Where the current user's latest result in the course lies.
    Position GetMaxBookAndLesson(qint64 courseId, Sqlite& db);

private:
    CourseModel fillModel(const Sqlite::Row& row, Sqlite& db) override;
};

class BookController : public BaseController<BookController, BookModel> {
public:
    using BaseController::BaseController;

    std::optional<BookModel> getItem(qint64 id, Sqlite* db = nullptr);
    QList<BookModel> getList(qint64 courseId, Sqlite* db = nullptr);
    /// Whether the current user has a result in the book.
    bool GetResultById(qint64 bookId, Sqlite& db);

private:
    BookModel fillModel(const Sqlite::Row& row, Sqlite& db) override;
};

class SyllabusController : public BaseController<SyllabusController, SyllabusModel> {
public:
    using BaseController::BaseController;

    std::optional<SyllabusModel> getItem(qint64 id, Sqlite* db = nullptr);
    QList<SyllabusModel> getList(qint64 bookId, Sqlite* db = nullptr);

private:
    SyllabusModel fillModel(const Sqlite::Row& row, Sqlite& db) override;
};

class LessonController : public BaseController<LessonController, LessonModel> {
public:
    using BaseController::BaseController;

    /// The syllabus's lessons by type and, within a type, by label in the order first met.
    QList<LessonTypeModel> getLessonTypeList(qint64 syllabusId, Sqlite* db = nullptr);
    /// Whether the current user has a result for the lesson.
    bool GetIsResult(qint64 lessonId, Sqlite& db);

private:
    LessonModel fillModel(const Sqlite::Row& row, Sqlite& db) override;
};
