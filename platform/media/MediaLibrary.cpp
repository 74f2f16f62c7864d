#include "platform/media/MediaLibrary.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

/// It lies beside this library, wherever the app is installed.
QString path()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&MediaLibrary::load), &self);
    return QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath() + "/libphonics_media_backend.so";
}

} // namespace

bool MediaLibrary::load()
{
    static const bool loaded = [] {
        QLibrary library(path());
        const auto install = reinterpret_cast<void (*)()>(library.resolve("phonicsInstallMediaBackend"));
        if (!install)
            qWarning("Sounds and cameras are off: %s", qPrintable(library.errorString()));
        else
            install();
        return install != nullptr;
    }();
    return loaded;
}
