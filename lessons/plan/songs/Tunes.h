#pragma once

#include "lessons/voice/Take.h"

#include <QHash>

/// The tunes of tunes.txt, by name.
QHash<QString, Tune> readTunes(const QString& file);
