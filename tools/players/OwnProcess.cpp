/*
 * Forks a copy of the process to run one piece of work, and arms a timer that kills the calling
 * process.
 */
#include "players/OwnProcess.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace Zembra::Korvan {

int InOwnProcess(const std::function<bool()>& work) {
    // Output that is still buffered would be copied by fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        bool succeeded = false;
        try {
            succeeded = work();
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
        }
        std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // SIGKILL goes unprinted, since that is how KillMeAfter ends a copy.
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) std::cerr << strsignal(WTERMSIG(status)) << std::endl;
    return status;
}

// A forked copy does not inherit timers, so it has to call this itself.
void KillMeAfter(std::chrono::nanoseconds delay) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    // A time of zero would disarm the timer, hence the extra nanosecond: 1.5 s become 1 s and
    // 500'000'001 ns.
    const std::lldiv_t time = std::lldiv(delay.count() + 1, std::nano::den);
    const itimerspec once{.it_value = {time.quot, time.rem}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot set a timer");
}

} // namespace Zembra::Korvan
