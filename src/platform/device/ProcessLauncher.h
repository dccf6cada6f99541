#pragma once
// Starts a program with an argument vector, never through a shell and with its input and output
// kept off the game's terminal, and collects it when it exits.
#include <string>
#include <sys/types.h>
#include <vector>

namespace gh {

class ProcessLauncher {
public:
    explicit ProcessLauncher(std::string program) : program_(std::move(program)) {}
    ~ProcessLauncher() { reap(); }
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    // Each argument reaches the program exactly as given; false with the reason on failure.
    bool launch(const std::vector<std::string>& args, std::string& error);
    // Collects the children that have exited; never waits for a running one.
    void reap();
    const std::string& program() const { return program_; }
    size_t running() const { return children_.size(); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace gh
