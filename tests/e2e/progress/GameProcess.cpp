/*
 * Forks a child that runs the game with both output streams sent to one file, while the parent
 * kills it, waits for it or reads that file. pid_ is positive only while a child is still to be
 * reaped: kill() and wait() both reap it and set pid_ to -1, so the destructor's kill() does
 * nothing after either. The file is read afresh on every call, which lets waitForText poll it
 * while the child is still writing.
 */
#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gh {

GameProcess::GameProcess(const std::vector<std::string>& args, std::filesystem::path output, User user)
    : output_(std::move(output)) {
    std::vector<std::string> all{GH_GAME, "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    int fd = ::open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) _exit(120);
    // The group goes first, since a process that has given up root may no longer change it. The
    // output file is already open, so the new user needs no right to create it.
    if (user == User::WithoutRoot && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(122);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails; 120, 121 and 122 tell the failed step apart in wait().
    _exit(121);
}

GameProcess::~GameProcess() { kill(); }

bool GameProcess::kill() {
    if (pid_ <= 0) return false;
    // WNOHANG returns 0 while the child runs; a child that has ended is reaped by this same call.
    const bool running = ::waitpid(pid_, &status_, WNOHANG) == 0;
    if (running) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
    }
    pid_ = -1;
    return running;
}

int GameProcess::wait() {
    if (pid_ > 0) ::waitpid(pid_, &status_, 0);
    pid_ = -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string GameProcess::output() const { return readFile(output_); }

std::string GameProcess::lastLine() const {
    std::string text = output();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

bool waitForText(const std::filesystem::path& file, const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // A file not there yet reads as empty, so the wait may start before it is created.
    while (readFile(file).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace gh
