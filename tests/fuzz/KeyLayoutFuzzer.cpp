// Reads the input as the on-screen keyboard's layout file.

#include "ui/start/KeyLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    KeyLayout::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
