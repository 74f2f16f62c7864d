/*
 * The first argument chooses between two commands: one plans, packs and writes the course, the
 * other installs a course that was built before. Each command parses its own options and reports
 * trouble by throwing, which `main` turns into a message and an exit code. The build reads its
 * sources by relative paths, so it has to start in the directory that holds lessons/ and res/.
 */
#include "core/data/Config.h"
#include "lessons/pack/Artwork.h"
#include "lessons/pack/Install.h"
#include "lessons/pack/Pack.h"
#include "lessons/plan/Plan.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "platform/device/Directories.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

void build(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Builds the expansion file, the database, the covers and the icons from "
                                     "the sources in the current directory.");
    parser.addHelpOption();
    parser.addOptions({
        {"output", "Write res/ and obb/ into <dir>.", "dir", Directories::install().path()},
        {"only", "Pack only the movies whose path matches <pattern>. Needs --output.", "pattern"},
        {"pictures", "Find the picture set in <dir>.", "dir", "build/release/pictures"},
        {"work", "Keep sounds and movies for the next time in <dir>.", "dir", "build/lessons"},
    });
    // This call ends the program by itself after --help or an unknown option, so the code below
    // sees arguments that parsed.
    parser.process(arguments);
    // Without --only the pattern is empty, and an empty pattern matches each path, so the whole
    // course is packed.
    const QRegularExpression wanted(parser.value("only"));
    if (!wanted.isValid())
        throw Failure("--only", wanted.errorString());
    if (parser.isSet("only") && !parser.isSet("output"))
        throw Failure("--only", "needs --output, or the build would take a part of the course for the whole");

    const QString courseFolder = "lessons/course";
    Assets assets(QDir("lessons"), parser.value("pictures"));
    // Planning fills `assets` with the orders that packing and drawing use later, so it comes
    // first. The order is checked on the whole course, before --only thins it out; the other way
    // round, each lesson left out would count as missing.
    QList<Lesson> lessons = inCatalogueOrder(planCourse(Course(courseFolder), assets), courseFolder);
    // The pattern may match anywhere in the path, so "a1" also keeps "ba10"; a stricter choice
    // takes ^ and $.
    lessons.removeIf([&](const Lesson& lesson) { return !lesson.path.contains(wanted); });
    const Expansion expansion =
        packLessons(lessons, assets, QDir("lessons/activities"), parser.value("work"));

    const QDir output(parser.value("output"));
    drawArtwork(output.filePath("res"), assets);
    // The expansion and the database belong together, since the index holds offsets into these
    // very bytes. Writing starts after packing is done, so a lesson that fails to pack leaves both
    // files as they were.
    Files::write(shippedExpansionFile(output), expansion.bytes);
    Files::write(output.filePath(Config::dbPath),
                 makeShippedDatabase(Files::read("res/schema.sql"), expansion.index));
    std::printf("Packed %lld lessons into %s\n", lessons.size(),
                qPrintable(QLocale::c().formattedDataSize(expansion.bytes.size())));
}

void install(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Puts the expansion file in its place, and brings the user's copy of the catalogue up to date.");
    parser.addHelpOption();
    parser.addOptions({
        {"documents-dir", "Install into <dir>.", "dir", Directories::documents().path()},
        {"from", "Take the course that was built into <dir>.", "dir", Directories::install().path()},
    });
    parser.process(arguments);
    // The message depends on the result, so a call that returns false prints nothing here and
    // still ends with exit code 0.
    if (installCourse(parser.value("from"), parser.value("documents-dir")))
        std::printf("Installed the course in %s\n", qPrintable(parser.value("documents-dir")));
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument the command is empty and falls through to the usage text.
    const QByteArray command = argc > 1 ? argv[1] : "";
    try {
        if (command == "build") {
            // Drawing the covers takes fonts, but no screen.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // The platform is read when the application is constructed, so the variable has to be
            // set before this line.
            const QGuiApplication application(argc, argv);
            build(QCoreApplication::arguments());
        } else if (command == "install") {
            const QCoreApplication application(argc, argv);
            install(QCoreApplication::arguments());
        } else {
            std::fputs("Usage: phonics-pack build|install [--help] [options]\n", stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        // Errors thrown by either command end here with code 1, while a wrong command gives 2, so
        // a script can tell them apart.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
