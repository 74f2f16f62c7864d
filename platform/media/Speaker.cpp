#include "platform/media/Speaker.h"

#include "platform/media/MediaLibrary.h"
#include "platform/media/OpusStream.h"

namespace {
/// Empty until the device's, or a stand-in, is put in place.
Speaker::Output currentOutput;
} // namespace

std::unique_ptr<QObject> Speaker::play(std::unique_ptr<OpusStream> samples, const QUrl& source)
{
    if (!currentOutput && !MediaLibrary::load())
        return nullptr;
    return currentOutput(std::move(samples), source);
}

void Speaker::setOutput(Output output)
{
    currentOutput = std::move(output);
}
