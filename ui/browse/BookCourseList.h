#pragma once

#include "core/model/CatalogueModels.h"
#include "platform/stage/Clip.h"

/// The side bar's list of courses; its children are the entries.
class BookCourseList : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseListBase)

public:
    // The list keeps no state: its entries show which one is chosen by what the menu host shows.
    void changeStatus(double) {}
    void getCurrentCourse(const CourseModel&) {}
};

/// Switches the menu host to its course.
class BookCourseItem : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseEntryBase)
    Q_PROPERTY(double courseId MEMBER id)
    Q_PROPERTY(bool chosen MEMBER m_chosen NOTIFY chosenChanged)

public:
    double id = qQNaN();

signals:
    void chosenChanged();

protected:
    void init() override;

private:
    void choose();
    void follow(const Clip& menu);

    bool m_chosen = false;
};
