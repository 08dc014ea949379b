/*
 * Turns the command line into a server run and its outcome into the exit status, reporting a
 * std::exception on standard error.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "server/console/layout.h"
#include "server/server.h"

int main(int argc, char** argv) {
    using namespace orvane::server;
    try {
        const std::optional<Options> options = parse_options(argc, argv);
        // Absent options mean that --help or --version was answered, which succeeds without
        // building a Server.
        return !options || Server(*options).run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "orvane: " << printable(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
