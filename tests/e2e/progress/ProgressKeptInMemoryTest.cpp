// Runs of the real game whose changes cannot, or must not, reach the progress file: a second copy on
// the same data folder, and a file or folder the game may not write.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

#include "GameProcess.h"
#include "ProgressFileReader.h"
#include "TempFolder.h"

namespace gh {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Returns the arguments that run TEXT as a script. The temporary stream closes at the end of its
// statement, so the script is whole on disk before a game is started with it.
std::vector<std::string> withScript(const std::filesystem::path& data, const std::filesystem::path& script,
                                    const std::string& text) {
    std::ofstream(script) << text;
    return {"--data-dir", data.string(), "--script", script.string()};
}

TEST(ProgressKeptInMemory, ASecondCopyOnTheDataFolderNeverOverwritesTheFirst) {
    TempFolder tmp;
    // The first copy sets the balance and plays on.
    auto first = std::make_unique<GameProcess>(
        withScript(tmp.path(), tmp / "first.script", "pref set totalcoins 5000\nframes 1\nframes 100000000\n"),
        tmp / "first.txt");
    // Waits for a line in the lock file, not just for the file, so the second copy cannot start
    // before the first has written there.
    ASSERT_TRUE(waitForText(tmp / "progress.db.lock", "\n", 60)) << "the first copy never took the data folder";
    ProgressFileContents before;
    // The first copy may not have saved yet, so a missing row is asked for again: 6000 tries with
    // 10 ms between them, about a minute at least.
    for (int tries = 0; tries < 6000 && before.rows.count("totalcoins") == 0; ++tries) {
        before = ProgressFileReader::read(tmp / "progress.db", true);
        if (!before.rows.count("totalcoins")) usleep(10000);
    }
    ASSERT_EQ(before.rows["totalcoins"], PrefValue(5000));

    // The second reads what the first saved, and its change stays its own.
    GameProcess second(withScript(tmp.path(), tmp / "second.script",
                                  "expect pref totalcoins 5000\npref set totalcoins 5010\nframes 1\nexpect pref totalcoins 5010\n"),
                       tmp / "second.txt");
    EXPECT_EQ(second.wait(), 0) << second.output();
    EXPECT_TRUE(contains(second.output(), "another copy of the game")) << second.output();
    EXPECT_TRUE(contains(second.lastLine(), "progress kept in memory only (another copy of the game")) << second.lastLine();

    // The first script's 100000000 frames keep that copy running; a true kill() proves it was
    // still alive all the while the second ran, so the two did overlap.
    ASSERT_TRUE(first->kill()) << "the first copy ended before the second ran: " << first->output();
    // Read from disk after both copies are gone: 5000 is the first copy's balance, and 5010 would
    // mean the second had written over it.
    EXPECT_EQ(ProgressFileReader::read(tmp / "progress.db").rows["totalcoins"], PrefValue(5000));

    // The killed copy left its lock file behind, and no hold on it.
    ASSERT_TRUE(std::filesystem::exists(tmp / "progress.db.lock"));
    // A lock file left on disk must not be taken for a running copy, so this run has to save again
    // and bring the balance in the file to 6000.
    GameProcess third(withScript(tmp.path(), tmp / "third.script", "pref set totalcoins 6000\nframes 1\n"), tmp / "third.txt");
    EXPECT_EQ(third.wait(), 0) << third.output();
    EXPECT_TRUE(contains(third.lastLine(), "progress saved in ")) << third.lastLine();
    EXPECT_EQ(ProgressFileReader::read(tmp / "progress.db").rows["totalcoins"], PrefValue(6000));
}

struct Unwritable {
    // Also ends the generated test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // Called on the data folder once a first run has saved into it, so it can change a progress.db
    // that already exists.
    std::function<void(const std::filesystem::path& data)> make;
    const char* why;  // what the last line says in its brackets, after the path
};

class UnwritableProgress : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableProgress, TheLastLineSaysProgressIsKeptInMemoryOnly) {
    TempFolder tmp;
    using P = std::filesystem::perms;
    // Under a root test the game runs as another user, who must be able to pass through this
    // folder to reach the data and read the script. The owner keeps write access for the test's
    // own files.
    std::filesystem::permissions(tmp.path(), P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec);
    const std::filesystem::path data = tmp / "data";
    std::filesystem::create_directory(data);
    {
        // An ordinary run saves 700 first, so the run under test has a real value to read: it must
        // still load progress it cannot write.
        GameProcess made(withScript(data, tmp / "make.script", "pref set totalcoins 700\nframes 1\n"), tmp / "make.txt");
        ASSERT_EQ(made.wait(), 0) << made.output();
    }
    GetParam().make(data);
    GameProcess game(withScript(data, tmp / "run.script", "expect pref totalcoins 700\npref set totalcoins 900\nframes 1\n"),
                     tmp / "run.txt", GameProcess::User::WithoutRoot);
    const int code = game.wait();
    // Restored before any check, because without write permission on the folder a test not run as
    // root could not delete the files in it.
    std::filesystem::permissions(data, P::owner_all);
    EXPECT_EQ(code, 0) << game.output();
    const std::string last = game.lastLine();
    EXPECT_TRUE(contains(last, "progress kept in memory only (")) << last;
    EXPECT_TRUE(contains(last, GetParam().why)) << last;
    EXPECT_FALSE(contains(last, "saved in")) << last;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnwritableProgress,
    ::testing::Values(
        Unwritable{"read_only_file",
                   [](const auto& data) {
                       // The folder is open to everyone, leaving the file's own bits as the only
                       // obstacle. Both owner and others may read it, as the game runs as the
                       // owner in an ordinary test and as another user under root.
                       std::filesystem::permissions(data, std::filesystem::perms::all);
                       std::filesystem::permissions(data / "progress.db", std::filesystem::perms::owner_read |
                                                                               std::filesystem::perms::others_read);
                   },
                   "progress.db is read-only"},
        Unwritable{"read_only_folder",
                   [](const auto& data) {
                       using P = std::filesystem::perms;
                       // Read and execute still let the game find and open the existing file, but
                       // nothing new can be created beside it. The bits of progress.db itself are
                       // left as they were.
                       std::filesystem::permissions(data, P::owner_read | P::owner_exec | P::others_read | P::others_exec);
                   },
                   "cannot write to "}),
    [](const auto& info) { return std::string(info.param.what); });

// A folder where the file should be stands in the way for root too.
TEST(ProgressKeptInMemory, AFolderWhereTheFileShouldBe) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "progress.db");
    GameProcess game({"--data-dir", tmp.path().string(), "--frames", "2"}, tmp / "run.txt");
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_TRUE(contains(game.lastLine(), "progress kept in memory only (cannot use ")) << game.lastLine();
    // The folder must be left as it was found, with nothing put inside it.
    EXPECT_TRUE(std::filesystem::is_empty(tmp / "progress.db"));
}

}  // namespace
}  // namespace gh
