/*
 * Lets a test see what a sudden kill leaves behind: ends_by_a_kill() forks a child to run the
 * work, the work may call kill_self_after() to set its own end, and the parent judges the wait
 * status.
 */
#include "tests/support/killed_process.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>

namespace orvane::test {

void kill_self_after(long microseconds) {
    sigevent event{};
    event.sigev_signo = SIGKILL;
    // 1,500,000 microseconds become 1 second and 500,000,000 nanoseconds. A delay of 0 leaves the
    // timer disarmed, so no kill comes.
    const itimerspec delay{
        .it_value = {.tv_sec = microseconds / 1'000'000, .tv_nsec = microseconds % 1'000'000 * 1000}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) _exit(1);
}

testing::AssertionResult ends_by_a_kill(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) return testing::AssertionFailure() << "cannot start a process";
    if (child == 0) {
        work();
        // Work that returns counts as a failure. _exit() skips the exit handlers and buffered
        // output copied from the parent.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the process ended otherwise than by SIGKILL, with status " << status;
}

}  // namespace orvane::test
