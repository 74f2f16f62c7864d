#pragma once

#include "lessons/pack/ShippedDatabase.h"
#include "lessons/plan/Assets.h"
#include "lessons/plan/Lesson.h"

/// The movies one after another, and where each lies.
struct Expansion {
    QByteArray bytes;
    QList<MovieRange> index;
};

/// Puts the lessons into the order of the catalogue. Throws a CourseError, naming the course's folder, unless
/// every path has exactly one.
QList<Lesson> inCatalogueOrder(const QList<Lesson>& lessons, const QString& courseFolder);

/// Makes the lessons' sounds and movies. The work folder keeps them for the next time, in cache/ and movies/,
/// and gets a copy of each spoken word in voice/words/ to listen to.
Expansion packLessons(const QList<Lesson>& lessons, Assets& assets, const QDir& templates,
                      const QString& work);
