#pragma once

#include "lessons/voice/Audio.h"
#include "lessons/voice/Take.h"

/// A finished sound.
struct Track {
    QByteArray opus;
    QList<Span> words; ///< When each word of a sentence is heard.
};

/// Makes the sound of a take, or finds it in a cache that is keyed by all that goes into it. Any number of
/// threads and processes may share the cache.
class Studio {
public:
    explicit Studio(const QString& cacheFolder);

    /// Throws a Failure.
    Track track(const Take& take) const;

private:
    QString m_cache;
};
