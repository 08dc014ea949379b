#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace orvane::test {

// What a process holds in memory now, in megabytes: "self", or another's number. 0 once it has gone.
inline double resident_megabytes(std::string_view process = "self") {
    std::ifstream status("/proc/" + std::string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace orvane::test
