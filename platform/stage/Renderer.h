#pragma once

#include <QProcessEnvironment>

/// Which of Qt Quick's renderers draws the stage.
namespace Renderer {

/// True where the environment names Qt Quick's own software renderer. It starts sooner than OpenGL emulated
/// on the processor and keeps a fraction of the memory, but leaves faint seams in rounded surfaces at a scale
/// that is not whole, so the stage takes it only when asked.
bool drawsInSoftware(const QProcessEnvironment& environment);

/// Chooses for this process. It must run before the application object exists.
void choose();

} // namespace Renderer
