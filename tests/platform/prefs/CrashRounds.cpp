#include "CrashRounds.h"

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePrefs.h"
#include "ProgressFileReader.h"

namespace gh {

namespace {

using Rows = std::map<std::string, PrefValue>;

// Commit number n writes two keys together: one of 7 integer keys and one of 3 text keys.
Rows writesOf(int n) {
    return {{"int" + std::to_string(n % 7), PrefValue(n)}, {"text" + std::to_string(n % 3), PrefValue("value " + std::to_string(n))}};
}

Rows after(Rows rows, int n) {
    for (auto& [key, value] : writesOf(n)) rows[key] = value;
    return rows;
}

[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int first, int reportFd) {
    Log log;
    log.toStderr(false);
    log.capture(false);
    auto prefs = SqlitePrefs::open(file, log);
    if (!prefs->persistent()) _exit(3);
    for (int n = first;; ++n) {
        for (const auto& [key, value] : writesOf(n)) {
            if (const int* i = std::get_if<int>(&value))
                prefs->setInt(key, *i);
            else
                prefs->setString(key, std::get<std::string>(value));
        }
        if (!prefs->commit()) _exit(5);
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Reads reports until the deadline (or end of file when there is none); returns the last one.
std::optional<int> readReports(int fd, std::optional<std::chrono::steady_clock::time_point> deadline,
                               int64_t& count, Rows& model) {
    std::optional<int> last;
    for (;;) {
        int timeoutMs = -1;
        if (deadline) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return last;
            timeoutMs = int(left.count());
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) continue;
        int n = 0;
        ssize_t got = ::read(fd, &n, sizeof n);
        if (got != sizeof n) return last;  // the writer is gone (partial reports cannot happen below PIPE_BUF)
        model = after(std::move(model), n);
        last = n;
        ++count;
    }
}

std::string describe(const Rows& rows) {
    std::string text;
    for (const auto& [key, value] : rows) text += (text.empty() ? "" : ", ") + key + "=" + prefText(value);
    return "{" + text + "}";
}

// The file must hold every reported commit, and of the one in flight at the kill (the one after the
// last report) either all of its writes or none.
// On success the model becomes what the file holds.
std::string verify(const std::filesystem::path& file, Rows& model, int inFlight, bool keepLog) {
    ProgressFileContents contents;
    // Killed before the file was made: it must then hold nothing.
    if (std::filesystem::exists(file)) contents = ProgressFileReader::read(file, keepLog);
    else contents.integrity = "ok";
    if (!contents.error.empty()) return "cannot read the file: " + contents.error;
    if (contents.integrity != "ok") return "integrity check: " + contents.integrity;
    if (contents.rows != model && contents.rows != after(model, inFlight))
        return "expected " + describe(model) + " or " + describe(after(model, inFlight)) + ", found " +
               describe(contents.rows);
    model = std::move(contents.rows);
    return {};
}

// After a failed round the next one starts from no file, so one fault is counted once.
void startAfresh(const std::filesystem::path& file, Rows& model) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
    model.clear();
}

}  // namespace

CrashRoundsResult CrashRounds::run(const std::filesystem::path& file, int rounds, uint64_t seed, int maxPauseMs) {
    CrashRoundsResult result;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> pauseUs(0, maxPauseMs * 1000);
    Rows model;  // what the file must hold
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        const int first = round * 1'000'000;  // distinct values in every round
        int fds[2];
        if (::pipe(fds) != 0) break;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            writeUntilKilled(file, first, fds[1]);
        }
        ::close(fds[1]);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(pauseUs(random));
        std::optional<int> last = readReports(fds[0], deadline, result.reportedWrites, model);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (std::optional<int> rest = readReports(fds[0], std::nullopt, result.reportedWrites, model)) last = rest;
        ::close(fds[0]);

        std::string failure;
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            failure = "the writer stopped by itself (status " + std::to_string(status) + ")";
        else
            failure = verify(file, model, last ? *last + 1 : first, round % 2 == 1);
        ++result.rounds;
        if (!failure.empty()) {
            ++result.failures;
            result.messages.push_back("round " + std::to_string(round) + " (seed " + std::to_string(seed) + "): " + failure);
            startAfresh(file, model);
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

}  // namespace gh
