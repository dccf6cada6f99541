#include "platform/device/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace gh {

bool ProcessLauncher::launch(const std::vector<std::string>& args, std::string& error) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program_.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A browser talks on its output; the game's terminal is the player's, so it goes nowhere.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) {
        error = program_ + ": " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void ProcessLauncher::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // WNOHANG makes this return 0 for a child still running, which stays listed for a later
        // call.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;  // exited, or not ours to wait for any more
    });
}

}  // namespace gh
