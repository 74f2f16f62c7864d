#include "lessons/pack/Artwork.h"
#include "lessons/pack/Layout.h"
#include "lessons/pack/ShippedDatabase.h"
#include "lessons/tools/Files.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QDir output(QCoreApplication::applicationDirPath() + "/..");
    try {
        Assets assets(QDir("lessons"), output.filePath("pictures"));
        drawArtwork(output.filePath("res"), assets);
        Files::write(output.filePath(Layout::database),
                     makeShippedDatabase(Files::read("res/schema.sql"), {}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
