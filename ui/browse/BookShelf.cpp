#include "ui/browse/BookShelf.h"

#include "core/controller/CatalogueControllers.h"

void BookShelf::init()
{
    // A course that the catalogue lacks counts as one without books.
    Config::CurrentCourse = CourseController::getInstance().getItem(m_courseId).value_or(CourseModel());
    m_title = Config::CurrentCourse->title_en;
    m_grade = int(Config::CurrentCourse->grade);
    m_besideUserCard = !Config::isSignedIn();
    emit courseChosen();
}
