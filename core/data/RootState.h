#pragma once

#include <QPointF>

/// The frames of the root screen. Any screen may switch them: `root().gotoAndStop(RootState::Main)`.
enum class RootState { Start = 1, Packages, Main, Syllabus };

/// Where the close control and the points pop-ups wait while they are not in use.
inline constexpr QPointF parkedPlace{-9999, -9999};
