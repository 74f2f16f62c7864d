#pragma once

#include <QProcessEnvironment>

/// Which of Qt Quick's renderers draws the stage.
namespace Renderer {

/// True where OpenGL would only be emulated on the processor: there Qt Quick's own software renderer shows
/// the first picture sooner and keeps a fraction of the memory, and nothing on the stage needs more. A
/// renderer that the environment names is taken as it stands.
bool drawsInSoftware(const QProcessEnvironment& environment, bool hasGraphicsDevice);

/// Chooses for this process. It must run before the application object exists.
void choose();

} // namespace Renderer
