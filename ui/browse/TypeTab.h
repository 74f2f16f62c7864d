#pragma once

#include "core/model/CatalogueModels.h"
#include "platform/stage/Clip.h"

#include <span>

/// The INTRO, LESSON or TEST tab of the syllabus lesson list. While open it lists the lessons of its type.
class TypeTab : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonTabBase)

public:
    enum class State { Closed = 1, Open, Unavailable };
    enum class Arrow { AtLimit = 1, Usable, Hidden };

    /// What tells the three tabs apart.
    struct Kind {
        QString type; ///< Also the tab's name on the root.
        qreal y;
        qreal topLimit; ///< The list's window, in the tab's coordinates.
        qreal bottomLimit;
        QStringList others; ///< In the order in which they are closed.
        int& openFlag;
        int& iconCounter;
    };

    static std::span<const Kind> kinds();
    /// The tab is unavailable when the syllabus has no lesson of its type.
    static std::unique_ptr<TypeTab> create(const Kind& kind, const SyllabusModel& syllabus);

protected:
    void init() override;

private:
    void clickme();
    void close();
    void buildList();
    void setUpArrows();
    void moveup();
    void movedown();

    const Kind* m_kind = nullptr;
    QList<LessonGroupModel> m_groups;
};
