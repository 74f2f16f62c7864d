/*
 * Starts the service from the command line: --help and --version are answered at once, and other
 * arguments are parsed into settings and handed to run, which serves until a signal ends it. main
 * turns exceptions into a log line and an exit code.
 */
#include "service/Log.h"
#include "service/http/HttpServer.h"

#include <sys/stat.h>

#include <algorithm>
#include <iostream>

using namespace service;

namespace {

constexpr int ExitBadArguments = 2;

void run(Settings settings)
{
    // The files hold children's names and photos: nobody else on this machine may read them.
    umask(S_IRWXG | S_IRWXO);

    // Comes before the service, since it must be created before any thread and its address may be
    // needed as publicUrl.
    HttpServer server(settings);
    if (settings.publicUrl.empty())
        settings.publicUrl = server.address();
    Service service(std::move(settings));

    std::cout << "Listening on " << server.address() << std::endl;
    server.serve(service);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help")) {
        std::cout << Settings::Usage;
        return EXIT_SUCCESS;
    }
    if (std::ranges::count(arguments, "--version")) {
        std::cout << "phonics-service " PHONICS_VERSION "\n";
        return EXIT_SUCCESS;
    }

    try {
        run(Settings::parse(arguments));
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        // This handler must stand before the next, which would also catch invalid_argument.
        logLine(std::string(mistake.what()) + " (see --help)");
        return ExitBadArguments;
    } catch (const std::exception& error) {
        logLine(error.what());
        return EXIT_FAILURE;
    }
}
