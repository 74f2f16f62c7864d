#pragma once

#include "platform/stage/Clip.h"

/// What the menu host shows in place of a level section: it makes its course current and holds the carousel.
class BookShelf : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseShelfBase)
    Q_PROPERTY(int courseId MEMBER m_courseId)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY courseChosen)
    Q_PROPERTY(int grade MEMBER m_grade NOTIFY courseChosen)
    /// The guest cannot close the user card, so the covers must keep clear of it.
    Q_PROPERTY(bool besideUserCard MEMBER m_besideUserCard NOTIFY courseChosen)

signals:
    void courseChosen();

protected:
    void init() override;

private:
    int m_courseId = 0;
    QString m_title;
    int m_grade = 0;
    bool m_besideUserCard = false;
};
