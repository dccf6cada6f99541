#pragma once
// The game run headless in a child process, its terminal output in a file, to be killed or waited for.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gh {

class GameProcess {
public:
    enum class User { Same, WithoutRoot };
    // Starts the game with ARGS (after --headless); its stdout and stderr go to OUTPUT. WithoutRoot
    // runs it as nobody when the test runs as root, who could write through any permission bits.
    GameProcess(const std::vector<std::string>& args, std::filesystem::path output, User user = User::Same);
    // A process still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // SIGKILL; true when the kill found it running, false when it had already ended by itself.
    bool kill();
    // Waits for the end: the exit code, or -1 when a signal ended it.
    int wait();
    std::string output() const;
    // The last line of the terminal output.
    std::string lastLine() const;

private:
    pid_t pid_ = -1;
    int status_ = 0;
    std::filesystem::path output_;
};

// Waits until FILE holds TEXT or SECONDS have passed; true when it does.
bool waitForText(const std::filesystem::path& file, const std::string& text, double seconds);
std::string readFile(const std::filesystem::path& file);

}  // namespace gh
