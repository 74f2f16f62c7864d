#include "ui/theme/Assets.h"

#include "platform/device/Directories.h"

#include <QFontDatabase>

void Assets::loadFonts()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    for (const char* file : {"res/font/Andika-Regular.ttf", "res/font/Andika-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(Directories::install().filePath(file)) < 0)
            qWarning("The font %s cannot be loaded", file);
    }
}

QUrl Assets::picture(const QString& name)
{
    return name.isEmpty()
               ? QUrl()
               : QUrl::fromLocalFile(Directories::install().filePath("res/picture/" + name + ".svg"));
}
