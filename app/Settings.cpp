#include "app/Settings.h"

#include "core/data/Config.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {

[[noreturn]] void refuse(const QString& reason)
{
    std::fprintf(stderr, "phonics: %s\n", qPrintable(reason));
    std::exit(2);
}

QString hostAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        refuse(
            QString("--service-host needs an address such as https://school.example, not '%1'.").arg(text));
    QString address = url.toString(QUrl::FullyEncoded);
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

} // namespace

Settings Settings::read(const QStringList& arguments)
{
    const QCommandLineOption host("service-host",
                                  "The host for accounts and syncing (" + Config::serviceHost + ").", "URL",
                                  Config::serviceHost);
    const QCommandLineOption documents("documents-dir", "The folder of the user's database and the lessons.",
                                       "DIR");
    const QCommandLineOption fullscreen("fullscreen", "Fill the screen.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Teaches young children to read English.");
    parser.addOptions({host, documents, fullscreen, help, version});
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        parser.showHelp();

    const QFileInfo folder(parser.value(documents));
    if (parser.isSet(documents) && (folder.filePath().isEmpty() || (folder.exists() && !folder.isDir())))
        refuse(QString("--documents-dir needs a folder, not '%1'.").arg(folder.filePath()));
    Settings settings{hostAddress(parser.value(host)), folder.filePath(), parser.isSet(fullscreen)};
    if (parser.isSet(version))
        parser.showVersion();
    return settings;
}
