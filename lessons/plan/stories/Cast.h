#pragma once

#include "lessons/plan/CourseFile.h"
#include "lessons/plan/stories/Drawing.h"

class Assets;

/// A character in one pose, with its neck at the origin.
struct Figure {
    /// The height of a child who stands.
    static constexpr int height = 150;

    Drawing drawing;
    QPointF hand;
    QPointF crown; ///< Where a hat sits.
};

/// The characters of the stories, put together from the sheets of parts in lessons/art/figures/.
class Cast {
public:
    Cast(const QString& path, const Assets& assets);

    bool has(const QString& name) const { return m_members.contains(name); }

    /// Each manner names legs, arms or a face, such as "run", "wave" or "sad".
    Figure pose(const QString& name, const QList<Line>& manners) const;

private:
    struct Member {
        bool grownUp = false;
        Drawing head;
        Drawing tail;
        Drawing clothes;
        QStringList colours;
    };

    Drawing part(const QString& kind, const Line& name) const;

    QHash<QString, DrawingPart> m_parts;
    QHash<QString, Member> m_members;
};
