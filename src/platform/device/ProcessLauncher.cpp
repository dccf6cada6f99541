/*
 * Spawns the program with the caller's environment and keeps each child's pid until reap finds it
 * finished.
 */
#include "platform/device/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace gh {

bool ProcessLauncher::launch(const std::vector<std::string>& args, std::string& error) {
    std::vector<char*> argv;
    // Two extra places hold the program name and the closing null. The entries borrow the strings'
    // memory, so args and program_ must stay unchanged until the spawn returns.
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program_.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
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
