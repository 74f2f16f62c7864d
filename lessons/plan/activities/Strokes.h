#pragma once

#include "lessons/plan/CourseFile.h"

#include <QJsonObject>

/// A letter's strokes as the `dots`, `ends`, `rules` and `baseLine` of a tracing round, as large as its sheet
/// allows.
QJsonObject layOutStrokes(const QList<Line>& strokes);
