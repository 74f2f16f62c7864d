#include "lessons/pack/Bundle.h"

#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"

#include <QTemporaryDir>

QByteArray makeBundle(const QMap<QString, QByteArray>& files)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Failure(QDir::tempPath(), folder.errorString());

    QString list = "<RCC><qresource>";
    for (const auto& [name, content] : files.asKeyValueRange()) {
        Files::writeScratch(folder.filePath(name), content);
        list += "<file>" + name.toHtmlEscaped() + "</file>";
    }
    Files::writeScratch(folder.filePath("movie.qrc"), (list + "</qresource></RCC>").toUtf8());

    // The first format holds no dates, so equal files give equal bytes.
    return Program::run(PHONICS_RCC, {"--binary", "--format-version", "1", "--compress-algo", "zlib",
                                      "--threshold", "30", folder.filePath("movie.qrc")});
}
