#pragma once

#include "ui/menu/LessonLoadSwf.h"

/// The steps of a launch that the lesson menu and the lesson icons share.
namespace LessonLaunch {

/// Replaces the movie on screen, keeping the new player in the launcher's slot and showing the progress in
/// the root's `texttext`. A movie that loads is fitted to the stage and uses one point. False when the
/// movie's bytes could not be read.
bool play(std::unique_ptr<LessonLoadSwf>& slot, const QString& moviePath);

} // namespace LessonLaunch
