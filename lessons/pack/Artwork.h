#pragma once

#include "lessons/plan/Assets.h"

/// Draws the catalogue's covers and icons into book/ and icon/ of that folder, and removes any others there.
/// The side bar's banner goes into advert/. It needs a QGuiApplication.
void drawArtwork(const QDir& res, Assets& assets);
