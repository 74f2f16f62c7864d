/*
 * Fills the screen of one syllabus from the current selection. It adds a tab for each kind to the
 * root, logs the lesson ids as a study plan, and loads the pictures of the syllabus and its book.
 * The user's balance is written later, from a frame handler.
 */
#include "ui/browse/loadlesson.h"

#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Resources.h"
#include "platform/stage/TextField.h"
#include "ui/browse/TypeTab.h"

#include <algorithm>

namespace {

/// The id of every lesson, whatever its type, each followed by "|".
QString lessonIds(const SyllabusModel& syllabus)
{
    // Lessons 12 and 15 give "12|15|"; a syllabus without lessons gives an empty string, and then
    // nothing is logged.
    QString ids;
    for (const LessonTypeModel& type : syllabus.lessonTypeList) {
        for (const LessonGroupModel& group : type.groupList) {
            for (const LessonModel& lesson : group.lessonList)
                ids += QString::number(lesson.id) + '|';
        }
    }
    return ids;
}

} // namespace

void loadlesson::init()
{
    // With no current syllabus an empty model stands in, so every tab comes up unavailable.
    const SyllabusModel syllabus = Config::CurrentSyllabus.value_or(SyllabusModel());
    // The tabs are part of this screen, so they lie beneath the dimmer that surrounds a lesson.
    for (const TypeTab::Kind& kind : TypeTab::kinds())
        root().addChild(TypeTab::create(kind, syllabus))->setZ(z());
    if (const QString ids = lessonIds(syllabus); !ids.isEmpty())
        UserServer().insertStudyLog(ids);

    showOrigin(syllabus);
    if (Config::CurrentUser)
        on(Input::EnterFrame, "showBalance",
           [this, balance = Config::CurrentUser->point] { showBalance(balance); });
}

void loadlesson::showOrigin(const SyllabusModel& syllabus)
{
    showPicture("syllabusPicture", syllabus.icon);
    // Kept in a local variable because the iterator found below points into it.
    const QList<BookModel> books = Config::CurrentCourse.value_or(CourseModel()).bookList;
    // A book that is not in the current course leaves its bitmap untouched.
    if (const auto book = std::ranges::find(books, syllabus.bookid, &BookModel::id); book != books.end())
        showPicture("bookPicture", book->icon);
}

void loadlesson::showPicture(const QString& bitmapName, const QString& file)
{
    Bitmap* bitmap = child<Bitmap>(bitmapName);
    Resources::loadImage("res/book/" + file, bitmap,
                         [bitmap](const QImage& image) { bitmap->setImage(image); });
}

void loadlesson::showBalance(qint64 balance)
{
    // The field may not be on the root yet, so the handler stays on until it has written the
    // balance once.
    if (auto* userpoint = root().child<TextField>("userpoint")) {
        userpoint->setText(QString::number(balance));
        off(Input::EnterFrame, "showBalance");
    }
}
