// Opens the input as a movie, and then as changes to a sound movie: pairs of a place and a byte. Nothing but
// the very bytes that were sealed may come out of an envelope.

#include "platform/movie/Envelope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const auto check = [](const QByteArray& bytes) {
        const std::optional<Envelope> opened = Envelope::open(bytes);
        if (opened && !bytes.startsWith(Envelope::seal(opened->payload, opened->stageSize)))
            std::abort();
        return opened.has_value();
    };
    check(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    static const QByteArray sound = Envelope::seal(QByteArray(100, 'm'), {736, 552});
    QByteArray changed = sound;
    for (size_t i = 0; i + 1 < size; i += 2)
        changed[data[i] % changed.size()] = char(data[i + 1]);
    if (check(changed) != (changed == sound))
        std::abort();
    return 0;
}
