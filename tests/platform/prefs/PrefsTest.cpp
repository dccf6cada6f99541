/*
 * Pins down the rules of the key/value store without touching a disk: what a missing key reads as,
 * how integers and text stay apart, how sums saturate and how out-of-range values are corrected.
 * The tests set values on a fresh MemoryPrefs and read them back. Where it matters what would be
 * written out, a RecordingPrefs stands in and collects the calls of the changed() hook, which the
 * setters trigger after storing a value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"

namespace gh {
namespace {

// Counts what reaches the store, to see which sets are written out.
class RecordingPrefs : public Prefs {
public:
    // Kept in call order with repeats, so a test can compare the whole sequence and not just the
    // final values.
    std::vector<std::pair<std::string, PrefValue>> writes;

protected:
    // Relies on the new value being stored before the hook runs: find() is dereferenced unchecked,
    // so a call made earlier would hit null on a key's first set.
    void changed(const std::string& key) override { writes.emplace_back(key, *find(key)); }
};

TEST(Prefs, MissingKeysReadZeroAndEmpty) {
    MemoryPrefs prefs;
    EXPECT_EQ(prefs.getInt("LevelsUnlocked"), 0);
    EXPECT_EQ(prefs.getString("GoTOMenu"), "");
    EXPECT_FALSE(prefs.hasKey("LevelsUnlocked"));
    // The null pointer is what tells a missing key from a stored 0, which getInt() reads alike.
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
    // A key holds one value of one type, so this set replaces the text "12" as well as its type.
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
    // Seven sets give five writes: the second selectedPart=1 and the second GoTOMenu=Menu equal
    // what is already held.
    const std::vector<std::pair<std::string, PrefValue>> expected{
        {"selectedPart", 1}, {"selectedPart", 2}, {"GoTOMenu", "Menu"}, {"x", "1"}, {"x", 1}};
    EXPECT_EQ(prefs.writes, expected);
}

TEST(Prefs, SumsStopAtTheEndsOfIntInsteadOfWrappingRound) {
    // The last case adds both extremes, 2147483647 + -2147483648 = -1: a sum that fits must come
    // out exact. INT_MAX - 100 plus 600 would overshoot by 500 and stops at INT_MAX.
    const struct {
        std::optional<int> held;
        int amount, sum;
    } cases[] = {
        {100, 600, 700},       {std::nullopt, 5, 5},       {INT_MAX, 1, INT_MAX},     {INT_MAX - 100, 600, INT_MAX},
        {INT_MIN, -1, INT_MIN}, {INT_MIN + 5, -10, INT_MIN}, {700, -2000, -1300},      {INT_MAX, INT_MIN, -1},
    };
    for (const auto& c : cases) {
        MemoryPrefs prefs;
        // With no held value the key stays missing, and addInt() has to start from 0.
        if (c.held) prefs.setInt("totalcoins", *c.held);
        prefs.addInt("totalcoins", c.amount);
        EXPECT_EQ(prefs.getInt("totalcoins"), c.sum) << (c.held ? *c.held : 0) << " + " << c.amount;
    }
}

TEST(Prefs, AValueOutsideItsRangeReadsAsTheNearestSoundOneAndTheWarningNamesTheKey) {
    // Both bounds are inclusive: a held 26 stays 26 and gives no warning.
    const std::vector<PrefRange> ranges{{"totalcoins", 0, INT_MAX}, {"LevelsUnlocked", 1, 26}};
    const struct {
        const char* key;
        PrefValue held;
        PrefValue read;
        const char* warning;  // empty: none
    } cases[] = {
        {"totalcoins", -5, 0, "Saved progress: \"totalcoins\" holds -5, outside 0 to 2147483647; reading it as 0"},
        {"totalcoins", INT_MIN, 0, "Saved progress: \"totalcoins\" holds -2147483648, outside 0 to 2147483647; reading it as 0"},
        {"LevelsUnlocked", 0, 1, "Saved progress: \"LevelsUnlocked\" holds 0, outside 1 to 26; reading it as 1"},
        {"LevelsUnlocked", INT_MAX, 26,
         "Saved progress: \"LevelsUnlocked\" holds 2147483647, outside 1 to 26; reading it as 26"},
        {"LevelsUnlocked", 26, 26, ""},
        {"totalcoins", INT_MAX, INT_MAX, ""},
        {"LevelsUnlocked", "lots", "lots", ""},  // text reads 0 already
        {"coins", -5, -5, ""},                   // a key with no range is left alone
    };
    for (const auto& c : cases) {
        RecordingPrefs prefs;
        Log log;
        log.toStderr(false);
        if (const int* i = std::get_if<int>(&c.held)) prefs.setInt(c.key, *i);
        else prefs.setString(c.key, std::get<std::string>(c.held));
        // The set above has itself been recorded; clearing leaves just what keepWithin() might
        // write.
        prefs.writes.clear();
        // Corrects the value in memory without calling changed(): a held -5 then reads 0, yet
        // writes stays empty.
        prefs.keepWithin(ranges, log);
        ASSERT_NE(prefs.find(c.key), nullptr) << c.key;
        EXPECT_EQ(*prefs.find(c.key), c.read) << c.key << " " << prefText(c.held);
        EXPECT_TRUE(prefs.writes.empty()) << "reading it sound writes nothing";
        if (*c.warning) {
            ASSERT_EQ(log.lines().size(), 1u) << c.key << " " << prefText(c.held);
            EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
            EXPECT_EQ(std::string(log.lines()[0].text), c.warning);
        } else {
            EXPECT_EQ(log.lines().size(), 0u) << c.key << " " << prefText(c.held);
        }
    }
    MemoryPrefs none;
    Log log;
    none.keepWithin(ranges, log);
    EXPECT_FALSE(none.hasKey("LevelsUnlocked")) << "a missing key stays missing: it reads 0 until first written";
}

}  // namespace
}  // namespace gh
