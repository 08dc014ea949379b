#pragma once

#include <string>
#include <string_view>

#include "server/console/command.h"

namespace orvane::server {

// Throws std::runtime_error for an unknown name, with the nearest known one as a hint.
const Command& find_command(std::string_view name);

std::string general_help();
std::string command_help(std::string_view name);

}  // namespace orvane::server
