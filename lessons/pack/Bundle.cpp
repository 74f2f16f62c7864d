/*
 * Writes the files to a temporary folder, lists them in a resource list and has rcc compile that
 * into one binary bundle. With a cache file, the compilation is handed to the cache as a function.
 */
#include "lessons/pack/Bundle.h"

#include "lessons/tools/Cache.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"

#include <QTemporaryDir>

QByteArray makeBundle(const QMap<QString, QByteArray>& files, const QString& cacheFile)
{
    // The first format holds no dates, so equal files give equal bytes.
    const QStringList options{"--binary", "--format-version", "1", "--threshold", "30"};
    QString list = "<RCC><qresource>";
    for (const QString& name : files.keys()) {
        // Opus sound is already compressed, so zlib would gain next to nothing. Names are escaped
        // because the list is XML.
        list += QString("<file compression-algorithm='%1'>%2</file>")
                    .arg(name.endsWith(".opus") ? "none" : "zlib", name.toHtmlEscaped());
    }
    list += "</qresource></RCC>";

    const auto compile = [&] {
        const QTemporaryDir folder;
        if (!folder.isValid())
            throw Failure(QDir::tempPath(), folder.errorString());
        for (const auto& [name, content] : files.asKeyValueRange())
            Files::writeScratch(folder.filePath(name), content);
        // The list lies beside the files because rcc resolves their names against its folder.
        const QString listFile = folder.filePath("movie.qrc");
        Files::writeScratch(listFile, list.toUtf8());
        return Program::run(PHONICS_RCC, options + QStringList(listFile));
    };
    if (cacheFile.isEmpty())
        return compile();
    // The key covers everything that shapes the bundle, so a change in any of it calls for a new
    // one.
    return Cache::fetch(cacheFile, CacheKey() << QT_VERSION << options << list << files, compile);
}
