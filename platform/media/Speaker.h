#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class OpusStream;
class QObject;

/// The device's sound output.
namespace Speaker {

using Output =
    std::function<std::unique_ptr<QObject>(std::unique_ptr<OpusStream> samples, const QUrl& source)>;

/// Sounds the samples until they end or the returned object is deleted. Null on a device without sound.
std::unique_ptr<QObject> play(std::unique_ptr<OpusStream> samples, const QUrl& source);

/// Puts another output in the device's place.
void setOutput(Output output);

} // namespace Speaker
