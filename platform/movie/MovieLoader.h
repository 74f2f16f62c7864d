#pragma once

#include "platform/stage/Clip.h"

class MountedMovie;

/// Loads one movie from its bytes into the app's own engine. Destroying the loader unloads the movie: all
/// that it runs stops at once, and its memory is released after the running handler has returned, so a movie
/// may have itself unloaded.
class MovieLoader {
public:
    /// Gets the movie as a clip of its authored size; null when its top object is not visual.
    using Completion = std::function<void(std::unique_ptr<Clip> movie, QSize stageSize)>;

    /// The completion comes later. It never comes for bytes that are no sound movie, which is logged.
    MovieLoader(const QByteArray& bytes, Completion completion);
    ~MovieLoader();
    Q_DISABLE_COPY_MOVE(MovieLoader)

private:
    QPointer<MountedMovie> m_movie;
};
