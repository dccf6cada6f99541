// The font is found at run time, in nested font folders or through GRIMHAUL_FONT.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/FontFinder.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

TEST(FontFinder, FindsTheFileAtAnyDepthAndNothingWhenAbsent) {
    const fs::path root = fs::path(::testing::TempDir()) / "fonts_test";
    // The tree stays behind when the test ends, so one left by an earlier run is cleared first;
    // removing an absent folder is no error.
    fs::remove_all(root);
    fs::create_directories(root / "truetype" / "dejavu");
    std::ofstream(root / "truetype" / "dejavu" / "Wanted.ttf") << "x";
    EXPECT_EQ(FontFinder::findIn(root.string(), "Wanted.ttf"), (root / "truetype" / "dejavu" / "Wanted.ttf").string());
    EXPECT_EQ(FontFinder::findIn(root.string(), "Missing.ttf"), "");
    // A root that does not exist must give the same empty answer as a missing file.
    EXPECT_EQ(FontFinder::findIn((root / "nope").string(), "Wanted.ttf"), "");
}

TEST(FontFinder, TheEnvironmentOverrideWinsWhenTheFileExists) {
    const fs::path font = fs::path(::testing::TempDir()) / "Override.ttf";
    std::ofstream(font) << "x";
    // The last argument replaces a value already in the environment.
    setenv("GRIMHAUL_FONT", font.c_str(), 1);
    EXPECT_EQ(FontFinder::find(), font.string());
    setenv("GRIMHAUL_FONT", "/no/such/font.ttf", 1);
    // What is found instead depends on the machine, so only the missing path is ruled out.
    EXPECT_NE(FontFinder::find(), "/no/such/font.ttf");
    // The environment belongs to the whole process and would carry over into later tests.
    unsetenv("GRIMHAUL_FONT");
}

TEST(FontFinder, TheUsualFoldersIncludeTheSystemFonts) {
    unsetenv("XDG_DATA_DIRS");
    const auto folders = FontFinder::searchFolders();
    EXPECT_NE(std::find(folders.begin(), folders.end(), "/usr/share/fonts"), folders.end());
}

}  // namespace
}  // namespace gh
