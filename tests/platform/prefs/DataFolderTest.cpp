/*
 * Checks how the folder for saved data is chosen and made. resolveDataFolder is tested on plain
 * strings, dataFolderSourcesFromEnvironment as the step that fills those strings, and
 * createDataFolder against real paths under a TempFolder, with the log showing whether a failure
 * was reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolder.h"
#include "TempFolder.h"

namespace gh {
namespace {

struct FolderCase {
    const char* what;
    // The case table fills this in the order option, variable, xdgDataHome, home; an empty string
    // stands for a source that is not given.
    DataFolderSources sources;
    const char* expected;
};

TEST(DataFolder, ChoosesOptionThenVariableThenXdg) {
    const FolderCase cases[] = {
        {"option wins", {"/opt/d", "/env/d", "/xdg", "/home/u"}, "/opt/d"},
        {"relative option kept as given", {"saves", "/env/d", "/xdg", "/home/u"}, "saves"},
        {"variable over xdg", {"", "/env/d", "/xdg", "/home/u"}, "/env/d"},
        {"xdg data home", {"", "", "/xdg", "/home/u"}, "/xdg/grimhaul"},
        {"relative xdg ignored", {"", "", "xdg", "/home/u"}, "/home/u/.local/share/grimhaul"},
        {"home fallback", {"", "", "", "/home/u"}, "/home/u/.local/share/grimhaul"},
        {"nothing at all", {"", "", "", ""}, ""},
    };
    for (const FolderCase& c : cases) EXPECT_EQ(resolveDataFolder(c.sources), c.expected) << c.what;
}

TEST(DataFolder, EnvironmentFeedsTheSources) {
    setenv("GRIMHAUL_DATA_DIR", "/from/env", 1);
    setenv("XDG_DATA_HOME", "/from/xdg", 1);
    DataFolderSources s = dataFolderSourcesFromEnvironment("/from/option");
    // The environment belongs to the whole process, so both variables are removed before the
    // checks and later tests do not see them.
    unsetenv("GRIMHAUL_DATA_DIR");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(s.option, "/from/option");
    EXPECT_EQ(s.variable, "/from/env");
    EXPECT_EQ(s.xdgDataHome, "/from/xdg");
    EXPECT_FALSE(s.home.empty());
}

TEST(DataFolder, MissingFoldersAreCreated) {
    TempFolder tmp;
    Log log;
    log.toStderr(false);
    std::filesystem::path folder = tmp / "a/b/grimhaul";
    EXPECT_TRUE(createDataFolder(folder, log));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(createDataFolder(folder, log)) << "an existing folder is fine";
    EXPECT_TRUE(log.lines().empty());
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReported) {
    TempFolder tmp;
    Log log;
    log.toStderr(false);
    std::ofstream(tmp / "file") << "x";
    // A regular file where the folder should be, a path that runs through that file, and an empty
    // path.
    for (const std::filesystem::path& bad : {tmp / "file", tmp / "file/grimhaul", std::filesystem::path()}) {
        EXPECT_FALSE(createDataFolder(bad, log)) << bad;
    }
    // One error for each of the three calls, in call order, so index 1 belongs to the path through
    // the file.
    ASSERT_EQ(log.lines().size(), 3u);
    for (const LogLine& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(log.lines()[1].text.find("file/grimhaul"), std::string::npos) << log.lines()[1].text;
}

}  // namespace
}  // namespace gh
