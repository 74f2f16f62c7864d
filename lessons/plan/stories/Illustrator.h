#pragma once

#include "lessons/plan/stories/Cast.h"

class Course;

/// Composes pictures from backdrops, characters and props, as docs/course.md describes.
class Illustrator {
public:
    static constexpr QRectF sceneView{0, 0, 600, 340};

    Illustrator(const Course& course, Assets& assets);

    /// The address of a picture of the whole scene.
    QString scene(const Line& things) const;

    /// The address of a square picture that fits tightly around the things.
    QString portrait(const Line& things) const;

private:
    struct Thing;
    struct Sketch;

    Drawing compose(const Line& things) const;
    void place(const Thing& thing, Sketch& sketch) const;

    Assets& m_assets;
    Cast m_cast;
};
