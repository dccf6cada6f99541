// Saved progress: reads come from memory (tens of nanoseconds), a frame's commit waits for the disk.
// Write figures depend on the disk under TMPDIR; point it at the drive the game will use.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace gh {
namespace {

// Every key the game keeps, with a garage of 12 trucks.
void fillLikeTheGame(Prefs& prefs) {
    for (const char* key : {"LevelsUnlocked", "selectedLevel", "selectedTheme", "DiffLevel", "SelectedCar", "selectedPart",
                            "totalcoins", "coins", "firstTime", "firstTimeUpCar", "sessioncount", "Rateclick"})
        prefs.setInt(key, 3);
    for (int n = 1; n <= 12; ++n) {
        prefs.setInt("CarStatus" + std::to_string(n), 1);
        prefs.setInt("CarupgareStatus" + std::to_string(n), 0);
    }
    prefs.setString("GoTOMenu", "carselection");
}

void BM_GetInt(benchmark::State& state) {
    MemoryPrefs prefs;
    fillLikeTheGame(prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("totalcoins"));
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissing(benchmark::State& state) {
    MemoryPrefs prefs;
    fillLikeTheGame(prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("CarupgareStatus13"));
}
BENCHMARK(BM_GetIntMissing);

void BM_HasKey(benchmark::State& state) {
    MemoryPrefs prefs;
    fillLikeTheGame(prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.hasKey("SelectedCar"));
}
BENCHMARK(BM_HasKey);

void BM_GetString(benchmark::State& state) {
    MemoryPrefs prefs;
    fillLikeTheGame(prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getString("GoTOMenu"));
}
BENCHMARK(BM_GetString);

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gh-prefs-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        log_.toStderr(false);
        prefs_ = SqlitePrefs::open(folder_ / "progress.db", log_);
    }
    ~TempStore() {
        prefs_.reset();
        std::filesystem::remove_all(folder_);
    }
    SqlitePrefs& prefs() { return *prefs_; }

private:
    std::filesystem::path folder_;
    Log log_;
    std::unique_ptr<SqlitePrefs> prefs_;
};

// Reading from the SQLite store never touches the file.
void BM_SqliteGetInt(benchmark::State& state) {
    TempStore store;
    fillLikeTheGame(store.prefs());
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs().getInt("totalcoins"));
}
BENCHMARK(BM_SqliteGetInt);

// A frame's sets cost nothing until its commit, one synced transaction; the median and 99th percentile
// show what a frame that saves pays.
template <class Set> void timeWrites(benchmark::State& state, Set set) {
    TempStore store;
    fillLikeTheGame(store.prefs());
    std::vector<double> micros;
    micros.reserve(size_t(state.max_iterations));
    int value = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        set(store.prefs(), ++value);
        store.prefs().commit();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
}

void BM_SqliteSetInt(benchmark::State& state) {
    timeWrites(state, [](SqlitePrefs& p, int v) { p.setInt("totalcoins", v); });
}
BENCHMARK(BM_SqliteSetInt)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SqliteSetString(benchmark::State& state) {
    timeWrites(state, [](SqlitePrefs& p, int v) { p.setString("GoTOMenu", v % 2 ? "Menu" : "carselection"); });
}
BENCHMARK(BM_SqliteSetString)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The frame that ends a level: its coins stored, paid into the balance, the next level opened.
void BM_SqliteLevelCompleteFrame(benchmark::State& state) {
    timeWrites(state, [](SqlitePrefs& p, int v) {
        p.setInt("coins", v);
        p.setInt("totalcoins", 10 * v);
        p.setInt("LevelsUnlocked", v);
    });
}
BENCHMARK(BM_SqliteLevelCompleteFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
