// The real game completes levels and buys trucks while it is killed with SIGKILL at random moments:
// the file must hold every change the game acknowledged, and never half of a completion or a purchase.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "GameProcess.h"
#include "ProgressFileReader.h"
#include "TempFolder.h"
#include "common/LevelTable.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqlitePrefs.h"

namespace gh {
namespace {

using Tracked = std::map<std::string, int>;

const char* const CommitLine = "Saved progress: committed ";

struct Step {
    enum Kind { Complete, Buy } kind;
    int number;  // the level completed or the truck bought
};

// Trucks 2 to 5 bought between the first completions, then levels on their own.
const Step Plan[] = {{Step::Complete, 1}, {Step::Buy, 2},       {Step::Complete, 2}, {Step::Buy, 3},
                     {Step::Complete, 3}, {Step::Buy, 4},       {Step::Complete, 4}, {Step::Buy, 5},
                     {Step::Complete, 5}, {Step::Complete, 6},  {Step::Complete, 7}, {Step::Complete, 8},
                     {Step::Complete, 9}, {Step::Complete, 10}, {Step::Complete, 11}, {Step::Complete, 12}};

// The keys a completion and a purchase change, as each round starts.
const Tracked Start{{"LevelsUnlocked", 1}, {"coins", 0},      {"totalcoins", 60000}, {"CarStatus2", 0},
                    {"CarStatus3", 0},     {"CarStatus4", 0}, {"CarStatus5", 0}};

int coinsOf(int level) { return 100 * level; }

// A level is won the way the level controller ends it (its coins stored, the result screen loaded,
// which pays them and opens the next level); a truck is bought with the garage's buy button.
std::string scriptFor(const Step& step) {
    std::ostringstream s;
    if (step.kind == Step::Complete) {
        s << "pref set selectedLevel " << step.number << "\n"
          << "load " << LevelTable::themeScene(LevelTable::themeOf(step.number)) << "\nframes 1\n"
          << "set GameManager.Coins " << coinsOf(step.number) << "\n"
          << "call GameManager.LevelCompleted\nframes 1\nexpect scene LevelComplete\n";
    } else {
        s << "pref set GoTOMenu \"carselection\"\nload Menu\nframes 1\n"
          << "set CarSelection.index " << step.number << "\ncall CarSelection.BuyCar\nframes 1\n"
          << "expect pref CarStatus" << step.number << " 1\n";
    }
    return s.str();
}

// The tracked keys of one commit line of the log ("Saved progress: committed coins=100, totalcoins=...").
Tracked trackedIn(const std::string& line) {
    Tracked out;
    std::istringstream items(line.substr(line.find(CommitLine) + std::string(CommitLine).size()));
    std::string item;
    while (std::getline(items, item, ',')) {
        if (!item.empty() && item.front() == ' ') item.erase(0, 1);
        const size_t eq = item.find('=');
        if (eq != std::string::npos && Start.count(item.substr(0, eq))) out[item.substr(0, eq)] = std::stoi(item.substr(eq + 1));
    }
    return out;
}

// The commits of a run that touched a tracked key, in order: the acknowledged steps.
std::vector<Tracked> acknowledged(const std::filesystem::path& log) {
    std::vector<Tracked> out;
    std::string text = readFile(log);
    text.erase(text.rfind('\n') + 1);  // a line cut short by the kill was not yet written whole
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(CommitLine) != std::string::npos)
            if (Tracked t = trackedIn(line); !t.empty()) out.push_back(std::move(t));
    return out;
}

std::string describe(const Tracked& t) {
    std::string text;
    for (const auto& [key, value] : t) text += (text.empty() ? "" : " ") + key + "=" + std::to_string(value);
    return text;
}

class ProgressKillSoak : public ::testing::Test {
public:
    ProgressKillSoak() {
        quiet.toStderr(false);
        std::ofstream script(tmp / "steps.script");
        for (const Step& step : Plan) script << scriptFor(step);
    }

    // Every round starts from the same progress: the garage full of trucks to buy, level 1 open.
    void startProgress() {
        auto prefs = SqlitePrefs::open(file(), quiet);
        ASSERT_TRUE(prefs->persistent());
        for (const auto& [key, value] : Start) prefs->setInt(key, value);
        prefs->setInt("CarStatus1", 1);
        prefs->setInt("SelectedCar", 1);
        ASSERT_TRUE(prefs->commit());
    }
    std::unique_ptr<GameProcess> startGame() {
        std::filesystem::remove(tmp / "game.log");
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--data-dir", tmp.path().string(), "--script", (tmp / "steps.script").string(), "--log",
                                     (tmp / "game.log").string()},
            tmp / "terminal.txt");
    }
    std::optional<Tracked> fileState() {
        ProgressFileContents contents = ProgressFileReader::read(file());
        if (!contents.error.empty() || contents.integrity != "ok") {
            ADD_FAILURE() << "the file is not sound: " << contents.error << contents.integrity;
            return std::nullopt;
        }
        Tracked out;
        for (const auto& [key, ignored] : Start)
            if (auto it = contents.rows.find(key); it != contents.rows.end()) out[key] = std::get<int>(it->second);
        return out;
    }
    std::filesystem::path file() const { return tmp / "progress.db"; }

    TempFolder tmp;
    Log quiet;
};

// One run to the end shows what every step commits, and that each commits in one piece: the
// states the file may hold between the steps.
std::vector<Tracked> statesOfAWholeRun(const std::vector<Tracked>& commits) {
    std::vector<Tracked> states{Start};
    for (size_t i = 0; i < commits.size() && i < std::size(Plan); ++i) {
        const Step& step = Plan[i];
        const Tracked& before = states.back();
        Tracked now = before;
        for (const auto& [key, value] : commits[i]) now[key] = value;
        if (step.kind == Step::Complete) {
            EXPECT_EQ(now.at("coins"), coinsOf(step.number)) << "step " << i;
            EXPECT_EQ(now.at("totalcoins"), before.at("totalcoins") + coinsOf(step.number)) << "step " << i;
            EXPECT_EQ(now.at("LevelsUnlocked"), step.number + 1) << "step " << i;
        } else {
            EXPECT_EQ(now.at("CarStatus" + std::to_string(step.number)), 1) << "step " << i;
            EXPECT_LT(now.at("totalcoins"), before.at("totalcoins")) << "step " << i << ": the truck is paid for";
        }
        states.push_back(std::move(now));
    }
    return states;
}

TEST_F(ProgressKillSoak, NoCompletionOrPurchaseIsTornOrLost) {
    startProgress();
    const auto begun = std::chrono::steady_clock::now();
    auto whole = startGame();
    ASSERT_EQ(whole->wait(), 0) << whole->output();
    const double runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    const std::vector<Tracked> commits = acknowledged(tmp / "game.log");
    ASSERT_EQ(commits.size(), std::size(Plan)) << "each step commits once, in one piece: " << readFile(tmp / "game.log");
    const std::vector<Tracked> states = statesOfAWholeRun(commits);
    ASSERT_EQ(fileState(), states.back());

    const uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    // Kills fall anywhere from the start to near the end of a run as long as the one above.
    std::uniform_int_distribution<int> pauseUs(0, int(runSeconds * 0.9e6));
    // Up to 40 rounds, as many as fit in 25 s: a slow build (sanitizers, a busy machine) runs fewer.
    constexpr int MostRounds = 40;
    const auto stopStarting = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    int rounds = 0, killed = 0, torn = 0, lost = 0;
    size_t acknowledgedSteps = 0, acknowledgedWrites = 0;
    for (; rounds < MostRounds && std::chrono::steady_clock::now() < stopStarting; ++rounds) {
        startProgress();
        auto game = startGame();
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        killed += game->kill();
        const std::vector<Tracked> acked = acknowledged(tmp / "game.log");
        acknowledgedSteps += acked.size();
        for (const Tracked& t : acked) acknowledgedWrites += t.size();
        const std::optional<Tracked> found = fileState();
        if (!found) return;
        size_t at = 0;
        while (at < states.size() && states[at] != *found) ++at;
        if (at == states.size()) {
            ++torn;
            ADD_FAILURE() << "round " << rounds << ": torn: " << describe(*found);
        } else if (at < acked.size()) {
            ++lost;
            ADD_FAILURE() << "round " << rounds << ": " << acked.size() << " steps acknowledged, the file holds " << at;
        } else {
            EXPECT_LE(at, acked.size() + 1) << "round " << rounds << ": only the step in flight may land unacknowledged";
        }
    }
    std::printf("soak: %d rounds (%d killed while running), %zu acknowledged steps (%zu writes), %d torn, %d lost; "
                "a whole run %.2f s\n",
                rounds, killed, acknowledgedSteps, acknowledgedWrites, torn, lost, runSeconds);
    EXPECT_GT(acknowledgedSteps, 0u) << "no kill came after a step: the rounds tested nothing";
    EXPECT_GT(killed, rounds / 4) << "too few kills found the game at work";
}

}  // namespace
}  // namespace gh
