#pragma once

#include <sys/resource.h>

#include <csignal>

namespace orvane::test {

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tiny{8, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usual_handler_);
    }

private:
    rlimit usual_{};
    void (*usual_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace orvane::test
