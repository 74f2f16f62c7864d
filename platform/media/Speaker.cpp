#include "platform/media/Speaker.h"

#include "platform/media/OpusStream.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

/// Short enough for a sound to answer a tap, long enough to last while a screen is being built.
constexpr qint64 bufferMicroseconds = 150'000;

std::unique_ptr<QObject> playOnDevice(std::unique_ptr<OpusStream> samples, const QUrl&)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        static bool reported = false;
        if (!std::exchange(reported, true))
            qDebug("No sound output was found; sounds run silently");
        return nullptr;
    }

    QAudioFormat format;
    format.setSampleRate(OpusStream::sampleRate);
    format.setChannelCount(OpusStream::channels);
    format.setSampleFormat(QAudioFormat::Int16);

    // Children are deleted in order, so the sink goes before the samples that it reads.
    auto playback = std::make_unique<QObject>();
    auto* sink = new QAudioSink(device, format, playback.get());
    samples->setParent(playback.get());
    sink->setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink->start(samples.release());
    return playback;
}

Speaker::Output currentOutput = playOnDevice;

} // namespace

std::unique_ptr<QObject> Speaker::play(std::unique_ptr<OpusStream> samples, const QUrl& source)
{
    return currentOutput(std::move(samples), source);
}

void Speaker::setOutput(Output output)
{
    currentOutput = std::move(output);
}
