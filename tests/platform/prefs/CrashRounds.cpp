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

// Sequence number n decides the write: even ones set one of 7 integer keys, odd ones one of 3 text keys.
std::pair<std::string, PrefValue> writeFor(int n) {
    if (n % 2 == 0) return {"int" + std::to_string(n / 2 % 7), PrefValue(n)};
    return {"text" + std::to_string(n / 2 % 3), PrefValue("value " + std::to_string(n))};
}

[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int first, int reportFd) {
    Log log;
    log.toStderr(false);
    log.capture(false);
    auto prefs = SqlitePrefs::open(file, log);
    if (!prefs->persistent()) _exit(3);
    for (int n = first;; ++n) {
        auto [key, value] = writeFor(n);
        if (const int* i = std::get_if<int>(&value))
            prefs->setInt(key, *i);
        else
            prefs->setString(key, std::get<std::string>(value));
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Reads reports until the deadline (or end of file when there is none); returns the last one.
std::optional<int> readReports(int fd, std::optional<std::chrono::steady_clock::time_point> deadline,
                               int64_t& count, std::map<std::string, PrefValue>& model) {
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
        auto [key, value] = writeFor(n);
        model[key] = value;
        last = n;
        ++count;
    }
}

std::string describe(const std::string& key, const std::optional<PrefValue>& v) {
    return key + "=" + (v ? prefText(*v) : std::string("(missing)"));
}

// Every key must hold what was last reported for it, except that the one write in flight at the kill
// (the one after the last report) may have landed too.
// On success the model becomes what the file holds.
std::string verify(const std::filesystem::path& file, std::map<std::string, PrefValue>& model, int inFlight,
                   bool keepLog) {
    ProgressFileContents contents;
    // Killed before the file was made: it must then hold nothing.
    if (std::filesystem::exists(file)) contents = ProgressFileReader::read(file, keepLog);
    else contents.integrity = "ok";
    if (!contents.error.empty()) return "cannot read the file: " + contents.error;
    if (contents.integrity != "ok") return "integrity check: " + contents.integrity;
    auto [flightKey, flightValue] = writeFor(inFlight);
    std::map<std::string, PrefValue> keys = model;
    keys.insert(contents.rows.begin(), contents.rows.end());
    for (const auto& [key, ignored] : keys) {
        auto m = model.find(key);
        auto f = contents.rows.find(key);
        std::optional<PrefValue> want = m == model.end() ? std::nullopt : std::optional(m->second);
        std::optional<PrefValue> have = f == contents.rows.end() ? std::nullopt : std::optional(f->second);
        if (have == want || (key == flightKey && have == flightValue)) continue;
        return "expected " + describe(key, want) + ", found " + describe(key, have);
    }
    model = std::move(contents.rows);
    return {};
}

// After a failed round the next one starts from no file, so one fault is counted once.
void startAfresh(const std::filesystem::path& file, std::map<std::string, PrefValue>& model) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
    model.clear();
}

}  // namespace

CrashRoundsResult CrashRounds::run(const std::filesystem::path& file, int rounds, uint64_t seed, int maxPauseMs) {
    CrashRoundsResult result;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> pauseUs(0, maxPauseMs * 1000);
    std::map<std::string, PrefValue> model;  // what the file must hold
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
