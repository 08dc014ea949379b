#include <cstdlib>
#include <exception>
#include <iostream>

#include "server/console/layout.h"
#include "server/server.h"

int main(int argc, char** argv) {
    using namespace orvane::server;
    try {
        if (const std::optional<Options> options = parse_options(argc, argv)) Server(*options).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orvane: " << printable(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
