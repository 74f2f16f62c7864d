/*
 * Follows the chain of segments from the start marker up to the first scan, and accepts the bytes
 * if a frame header came before it.
 */
#include "service/wire/Jpeg.h"

namespace service {

bool isJpeg(std::string_view bytes)
{
    constexpr std::string_view StartOfImage = "\xFF\xD8";
    constexpr std::string_view EndOfImage = "\xFF\xD9";
    constexpr unsigned MarkerPrefix = 0xFF;
    constexpr unsigned BaselineFrame = 0xC0;
    constexpr unsigned ProgressiveFrame = 0xC2;
    constexpr unsigned StartOfScan = 0xDA;
    constexpr size_t MarkerSize = 2;

    if (!bytes.starts_with(StartOfImage) || !bytes.ends_with(EndOfImage))
        return false;

    const auto byteAt = [bytes](size_t index) -> unsigned {
        return static_cast<unsigned char>(bytes[index]);
    };
    bool hasFrame = false;
    // Each segment is a marker and a length of two bytes, which counts itself.
    for (size_t at = MarkerSize; at + 3 < bytes.size() && byteAt(at) == MarkerPrefix;) {
        const unsigned marker = byteAt(at + 1);
        if (marker == StartOfScan)
            return hasFrame;
        hasFrame = hasFrame || (marker >= BaselineFrame && marker <= ProgressiveFrame);
        // The high byte of the length comes first: 00 10 gives 2 + 16 = 18 bytes to the next
        // marker. A length that leads past the end stops the loop, and the answer is false.
        at += MarkerSize + (byteAt(at + 2) << 8 | byteAt(at + 3));
    }
    return false;
}

} // namespace service
