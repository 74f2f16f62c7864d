#pragma once

#include <QIODevice>

#include <chrono>
#include <memory>

struct OggOpusFile;

/// Decodes an Ogg Opus file as it is read, to 16-bit stereo samples.
class OpusStream : public QIODevice {
public:
    static constexpr int sampleRate = 48000;
    static constexpr int channels = 2;

    /// The stream is open when the bytes are such a file.
    explicit OpusStream(QByteArray file);

    std::chrono::milliseconds duration() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_file;
    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> m_decoder;
};
