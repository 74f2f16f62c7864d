#pragma once

#include "lessons/plan/CourseFile.h"

#include <QMap>

class Course;

/// A story as course/stories/ tells it.
struct Story {
    /// Some words and the things that show them.
    struct Page {
        Line text;
        Line scene;
    };

    struct Character {
        Line name;
        Page introduction;
    };

    Page cover;
    QList<Page> pages;
    QList<Character> characters;
    /// Names and other words that the child has not met, shown on the cover to be heard before the story.
    QList<Line> names;
    /// Short sentences for exercises, each with a scene that shows it.
    QList<Page> sentences;
};

/// The words of a text, without punctuation.
QList<Line> plainWords(const Line& text);

/// All stories by the paths of their lessons. Throws CourseError.
QMap<QString, Story> readStories(const Course& course);
