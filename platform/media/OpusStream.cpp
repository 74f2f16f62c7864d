#include "platform/media/OpusStream.h"

#include <opusfile.h>

namespace {
constexpr int frameBytes = OpusStream::channels * sizeof(opus_int16);
}

OpusStream::OpusStream(QByteArray file)
    : m_file(std::move(file))
    , m_decoder(op_open_memory(reinterpret_cast<const uchar*>(m_file.constData()), m_file.size(), nullptr),
                op_free)
{
    if (m_decoder)
        open(ReadOnly | Unbuffered);
}

std::chrono::milliseconds OpusStream::duration() const
{
    return std::chrono::milliseconds(m_decoder ? op_pcm_total(m_decoder.get(), -1) * 1000 / sampleRate : 0);
}

qint64 OpusStream::bytesAvailable() const
{
    return m_decoder ? (op_pcm_total(m_decoder.get(), -1) - op_pcm_tell(m_decoder.get())) * frameBytes : 0;
}

qint64 OpusStream::readData(char* data, qint64 size)
{
    qint64 filled = 0;
    while (size - filled >= frameBytes) {
        const int room = int((size - filled) / frameBytes) * channels;
        const int frames =
            op_read_stereo(m_decoder.get(), reinterpret_cast<opus_int16*>(data + filled), room);
        if (frames <= 0)
            break;
        filled += qint64(frames) * frameBytes;
    }
    return filled;
}
