#include "players/OwnProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

namespace Zembra::Korvan {

int InOwnProcess(const std::function<bool()>& work) {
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
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) std::cerr << strsignal(WTERMSIG(status)) << std::endl;
    return status;
}

} // namespace Zembra::Korvan
