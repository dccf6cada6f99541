#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "platform/prefs/MemoryPrefs.h"

namespace gh {
namespace {

// Counts what reaches the store, to see which sets are written out.
class RecordingPrefs : public Prefs {
public:
    std::vector<std::pair<std::string, PrefValue>> writes;

protected:
    void changed(const std::string& key) override { writes.emplace_back(key, *find(key)); }
};

TEST(Prefs, MissingKeysReadZeroAndEmpty) {
    MemoryPrefs prefs;
    EXPECT_EQ(prefs.getInt("LevelsUnlocked"), 0);
    EXPECT_EQ(prefs.getString("GoTOMenu"), "");
    EXPECT_FALSE(prefs.hasKey("LevelsUnlocked"));
    EXPECT_EQ(prefs.find("LevelsUnlocked"), nullptr);
    // Reading does not make the key exist.
    EXPECT_FALSE(prefs.hasKey("LevelsUnlocked"));
}

TEST(Prefs, ValuesReadBackAsSet) {
    MemoryPrefs prefs;
    const std::map<std::string, int> ints{{"LevelsUnlocked", 26}, {"totalcoins", INT_MAX}, {"coins", INT_MIN},
                                          {"CarStatus12", 1}, {"zero", 0}};
    for (const auto& [key, value] : ints) prefs.setInt(key, value);
    prefs.setString("GoTOMenu", "carselection");
    prefs.setString("blank", "");
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(prefs.getInt(key), value) << key;
        EXPECT_TRUE(prefs.hasKey(key)) << key;
    }
    EXPECT_EQ(prefs.getString("GoTOMenu"), "carselection");
    EXPECT_TRUE(prefs.hasKey("blank")) << "an empty string is a value, not a missing key";
    EXPECT_FALSE(prefs.hasKey("CarStatus1")) << "keys are whole names, not prefixes";
}

TEST(Prefs, KeysAreCaseSensitive) {
    MemoryPrefs prefs;
    prefs.setInt("SelectedCar", 3);
    EXPECT_EQ(prefs.getInt("selectedcar"), 0);
    EXPECT_FALSE(prefs.hasKey("selectedCar"));
}

TEST(Prefs, AValueKeepsItsType) {
    MemoryPrefs prefs;
    prefs.setString("n", "12");
    EXPECT_EQ(prefs.getInt("n"), 0) << "text is never read as a number";
    prefs.setInt("n", 7);
    EXPECT_EQ(prefs.getString("n"), "") << "an integer is never read as text";
    EXPECT_EQ(prefs.getInt("n"), 7);
    ASSERT_NE(prefs.find("n"), nullptr);
    EXPECT_EQ(prefText(*prefs.find("n")), "7");
    prefs.setString("n", "back to text");
    EXPECT_EQ(prefs.getInt("n"), 0);
    EXPECT_EQ(prefText(*prefs.find("n")), "back to text");
}

TEST(Prefs, OnlyChangesAreWrittenThrough) {
    RecordingPrefs prefs;
    prefs.setInt("selectedPart", 1);
    prefs.setInt("selectedPart", 1);
    prefs.setInt("selectedPart", 2);
    prefs.setString("GoTOMenu", "Menu");
    prefs.setString("GoTOMenu", "Menu");
    prefs.setString("x", "1");
    prefs.setInt("x", 1);  // same text, other type: a change
    const std::vector<std::pair<std::string, PrefValue>> expected{
        {"selectedPart", 1}, {"selectedPart", 2}, {"GoTOMenu", "Menu"}, {"x", "1"}, {"x", 1}};
    EXPECT_EQ(prefs.writes, expected);
}

}  // namespace
}  // namespace gh
