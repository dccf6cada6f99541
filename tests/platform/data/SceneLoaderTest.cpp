/*
 * Writes scene and prefab files into a temporary folder, loads them through a SceneLoader attached
 * to an Engine, and checks the objects built or the message given. Three small components stand
 * for game code: Label for plain values, Board for references, lists and nested structs, Waker for
 * counting awakes. Good scenes are written as Main, while broken ones go through loadError, which
 * writes Bad, expects the load to fail and returns the engine's last message. The tests on refused
 * files also check that no objects are left behind or that the earlier scene stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"

using namespace gh;
namespace fs = std::filesystem;

namespace {

// One field for each kind of plain value. The starting values differ from those the files give, so
// a field that was skipped by the loader shows.
class Label : public Component {
    GH_COMPONENT(Label)
public:
    std::string text;
    int size = 0;
    float alpha = 0;
    bool bold = false;
    glm::vec4 color{0};
    // The names given here are the keys allowed under "fields" in the JSON; another key, such as
    // "txt", is refused as an unknown field.
    void reflect(Reflect& r) override {
        r.field("text", text);
        r.field("size", size);
        r.field("alpha", alpha);
        r.field("bold", bold);
        r.field("color", color);
    }
};

// A plain struct rather than a component: its reflect lets it be an element of Board's list, read
// from a JSON object with the same keys.
struct Link {
    Ref<GameObject> target;
    std::string call;
    void reflect(Reflect& r) {
        r.field("target", target);
        r.field("call", call);
    }
};

// Gathers the field kinds that need more than copying a value: references to objects and to a
// component, lists of references, numbers and structs, a list of lists, and a prefab's name.
class Board : public Component {
    GH_COMPONENT(Board)
public:
    Ref<GameObject> panel;
    Ref<Label> title;
    std::vector<Ref<GameObject>> pages;
    std::vector<int> targets;
    std::vector<Link> links;
    std::vector<std::vector<int>> rows;
    PrefabRef spawn;
    // Remembers what awake saw. Looking at title after the load couldn't tell whether it was set
    // before awake or later.
    bool awokeWithTitle = false;
    void awake() override { awokeWithTitle = bool(title); }
    void reflect(Reflect& r) override {
        r.field("panel", panel);
        r.field("title", title);
        r.field("pages", pages);
        r.field("targets", targets);
        r.field("links", links);
        r.field("rows", rows);
        r.field("spawn", spawn);
    }
};

// Counts creations, to show a refused file creates nothing.
class Waker : public Component {
    GH_COMPONENT(Waker)
public:
    // Static, so it outlives a test when several run in one process. The tests that count set it
    // back to 0 first.
    static inline int awakes = 0;
    void awake() override { ++awakes; }
};

struct SceneLoaderTest : ::testing::Test {
    // The process id and the test's name keep tests that run side by side out of each other's
    // files, which matters because TearDown deletes the whole folder.
    fs::path dir = fs::temp_directory_path() / ("gh_loader_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine e;
    // Must stay declared after dir: members are initialised in order of declaration, and this one
    // reads dir.
    SceneLoader loader{dir.string()};

    void SetUp() override {
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "prefabs" / "ui");
        e.log().toStderr(false);
        // The component types have to be registered before a scene is loaded, or their names would
        // be refused as unknown.
        e.registry().add<Label>();
        e.registry().add<Board>();
        e.registry().add<Waker>();
        // The two scenes the tests load by name. Their files are written later, by the tests
        // themselves.
        write("build.json", R"({"scenes": ["Main", "Bad"]})");
        write("prefabs/ui/Panel.json", R"({"root": {"name": "Panel", "children": [
            {"name": "Title", "components": [{"type": "Label", "fields": {"text": "Hello", "size": 12}}]}]}})");
        std::string err;
        // A failed ASSERT in SetUp makes gtest skip the test's body, so no test runs on a loader
        // that isn't attached; TearDown still clears the folder.
        ASSERT_TRUE(loader.attach(e, err)) << err;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it. The folder must exist already, as ofstream makes none.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::string loadError(const std::string& sceneJson) {
        write("scenes/Bad.json", sceneJson);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_FALSE(e.loadSceneNow("Bad"));
        return e.lastLoadError();
    }
};

}  // namespace

TEST_F(SceneLoaderTest, BuildsObjectsPrefabsAndReferencesBeforeCreation) {
    // Board comes first and refers to objects listed after it, by path ("HUD/Title") and by id
    // ("#p1"), so references can't be resolved while reading from top to bottom.
    write("scenes/Main.json", R"J({"objects": [
      {"name": "Board", "components": [{"type": "Board", "fields": {
         "panel": "HUD", "title": "HUD/Title", "pages": ["#p1", "HUD"], "targets": [1, 2, 3],
         "links": [{"target": "HUD", "call": "Board.Open(2)"}], "rows": [[1, 2], [], [3]], "spawn": "ui/Panel"}}]},
      {"name": "Page", "id": "p1", "active": false, "position": [1, 2, 3], "rotation": [0, 90, 0]},
      {"prefab": "ui/Panel", "name": "HUD", "overrides": {"Title": {"Label": {"text": "Level 3", "color": [1, 0, 0]}}}}
    ]})J");
    ASSERT_TRUE(e.loadSceneNow("Main")) << e.lastLoadError();
    auto* board = e.find("Board")->getComponent<Board>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->awokeWithTitle);  // references resolve before any awake
    EXPECT_EQ(board->panel->name, "HUD");
    EXPECT_EQ(board->title->text, "Level 3");
    // The override names text and color, so the size of 12 still comes from the prefab.
    EXPECT_EQ(board->title->size, 12);
    // Three numbers are enough for a color; the fourth becomes 1, although the field started at 0.
    EXPECT_EQ(board->title->color, glm::vec4(1, 0, 0, 1));
    ASSERT_EQ(board->pages.size(), 2u);
    EXPECT_EQ(board->pages[0]->name, "Page");
    // An object that is switched off is still built and can be referred to.
    EXPECT_FALSE(board->pages[0]->activeSelf());
    EXPECT_NEAR(board->pages[0]->transform().position().z, 3.0f, 1e-6f);
    EXPECT_EQ(board->targets, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(board->links.size(), 1u);
    EXPECT_EQ(board->links[0].call, "Board.Open(2)");
    EXPECT_EQ(board->spawn.name, "ui/Panel");
    EXPECT_EQ(board->rows, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    // The finder is handed to reflect like a loader would be and picks out the field of that name.
    // The text form keeps the empty inner list.
    FieldFinder rows("rows");
    board->reflect(rows);
    ASSERT_NE(rows.found(), nullptr);
    EXPECT_EQ(fieldToText(*rows.found()), "[[1, 2], [], [3]]");
}

TEST_F(SceneLoaderTest, InstantiatesPrefabsAtOnce) {
    write("scenes/Main.json", R"({"objects": []})");
    ASSERT_TRUE(e.loadSceneNow("Main"));
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    GameObject* p = e.instantiate("ui/Panel", {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(p, nullptr);
    // No frame has been run since the call, so the object is complete by the time instantiate
    // returns.
    EXPECT_TRUE(p->born());
    EXPECT_EQ(p->transform().position().x, 5.0f);
    EXPECT_EQ(p->transform().find("Title")->gameObject().getComponent<Label>()->text, "Hello");
    EXPECT_EQ(e.instantiate("ui/Nothing", {}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST_F(SceneLoaderTest, BadFilesAreRefusedWithFileObjectAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each entry breaks one rule and gives the start of the message, which leads from the file to
    // the object's path, then the component and field. The numbers 3000000000 and -3000000000 lie
    // outside a 32-bit int and are refused rather than cut down. An object without a usable name
    // is reported as "GameObject". Keys are case sensitive: "Active" in an override isn't the
    // switch "active" and is looked up as a component.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Bad.json: object \"A\": unknown component \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Label", "fields": {"txt": "x"}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Label\": unknown field \"txt\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Label", "fields": {"size": "big"}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Label\", field \"size\": expected an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Label", "fields": {"size": 3000000000}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Label\", field \"size\": expected an integer"},
        {R"({"objects": [{"name": "A", "layer": -3000000000}]})",
         "scenes/Bad.json: object \"A\": \"layer\" must be an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Board", "fields": {"panel": "Ghost"}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Board\", field \"panel\": no object \"Ghost\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Board", "fields": {"title": "A"}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Board\", field \"title\": object \"A\" has no Label"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Board", "fields": {"spawn": "ui/None"}}]}]})",
         "scenes/Bad.json: object \"A\", component \"Board\", field \"spawn\": no prefab \"ui/None\""},
        {R"({"objects": [{"name": "P", "children": [{"name": "A", "position": [1, 2]}]}]})",
         "scenes/Bad.json: object \"P/A\": \"position\" must be [x, y, z]"},
        {R"({"objects": [{"prefab": "ui/Nowhere"}]})", "scenes/Bad.json: object \"GameObject\": prefab \"ui/Nowhere\""},
        {R"({"objects": [ {"name": )", "scenes/Bad.json: not valid JSON"},
        {R"({"objects": [{"name": "P", "children": [{"name": "C", "keep": true}]}]})",
         "scenes/Bad.json: object \"P/C\": \"keep\" applies to root objects only"},
        {R"({"objects": [{"name": "P", "children": [{"name": 5}]}]})",
         "scenes/Bad.json: object \"P/GameObject\": \"name\" must be a string"},
        {R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
         "scenes/Bad.json: object \"B\": id \"x\" is used twice"},
        {R"({"objects": [{"prefab": "ui/Panel", "name": "P", "overrides": {"Title": {"active": "no"}}}]})",
         "scenes/Bad.json: object \"P\": overrides of \"Title\": \"active\" must be true or false"},
        {R"({"objects": [{"prefab": "ui/Panel", "name": "P", "overrides": {"Bar": {"active": false}}}]})",
         "scenes/Bad.json: object \"P\": overrides name no object \"Bar\" in the prefab"},
        {R"({"objects": [{"prefab": "ui/Panel", "name": "P", "overrides": {"Title": {"Active": false}}}]})",
         "scenes/Bad.json: object \"P\": \"Title\" has no component \"Active\""},
    };
    for (const Case& c : cases) {
        const std::string err = loadError(c.json);
        // rfind with position 0 tests whether the text starts with the message. What follows may
        // vary, such as the details of a JSON error.
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << "got: " << err;
    }
    EXPECT_TRUE(e.objects().empty());  // nothing of a refused file stays
}

TEST_F(SceneLoaderTest, RefusedLoadKeepsTheCurrentScene) {
    write("scenes/Main.json", R"({"objects": [{"name": "Keep"}]})");
    ASSERT_TRUE(e.loadSceneNow("Main"));
    // The returned message isn't needed here; loadError itself checks that the load failed.
    loadError(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(e.scenes().activeScene(), "Main");
    EXPECT_NE(e.find("Keep"), nullptr);
}

TEST_F(SceneLoaderTest, RefusedFileCreatesNothingUnderAnInactiveParent) {
    Waker::awakes = 0;
    // The sound object with the Waker comes before the broken one, so a loader that created
    // objects while reading would already have built it when it met "Nope".
    loadError(R"({"objects": [
      {"name": "P", "active": false, "children": [{"name": "C", "components": [{"type": "Waker"}]}]},
      {"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(Waker::awakes, 0);
    // One frame gives anything put off until later a chance to appear before the lists are
    // checked.
    e.frame(Time::TicksPerSecond / 60);
    EXPECT_TRUE(e.objects().empty());
    EXPECT_TRUE(e.liveComponents().empty());
}

TEST_F(SceneLoaderTest, IdsResolveWithinTheirOwnFile) {
    // Each instance's "#face" is its own child, not the last instance's.
    write("prefabs/ui/Card.json", R"({"root": {"name": "Card", "components": [
        {"type": "Board", "fields": {"panel": "#face"}}], "children": [{"name": "Face", "id": "face"}]}})");
    write("scenes/Main.json", R"({"objects": [
      {"prefab": "ui/Card", "name": "A", "id": "first"},
      {"prefab": "ui/Card", "name": "B"},
      {"name": "Pick", "components": [{"type": "Board", "fields": {"panel": "#first"}}]}]})");
    ASSERT_TRUE(e.loadSceneNow("Main")) << e.lastLoadError();
    for (const char* card : {"A", "B"}) {
        GameObject* root = e.find(card);
        ASSERT_NE(root, nullptr) << card;
        // Compares addresses, since both faces have the same name and a mix-up between A and B
        // would otherwise pass.
        EXPECT_EQ(root->getComponent<Board>()->panel.get(), e.find(std::string(card) + "/Face")) << card;
    }
    // An id written where a prefab is placed belongs to the scene file and stands for the root of
    // that instance.
    EXPECT_EQ(e.find("Pick")->getComponent<Board>()->panel.get(), e.find("A"));
}

TEST_F(SceneLoaderTest, PrefabInsidePrefabTakesOverridesFromTheInnermostOutwards) {
    // Dialog places Panel twice and changes the title of Body alone, so Foot shows whether an
    // override leaks into its neighbour.
    write("prefabs/ui/Dialog.json", R"({"root": {"name": "Dialog", "children": [
        {"prefab": "ui/Panel", "name": "Body", "overrides": {"Title": {"Label": {"text": "Dialog", "size": 20}}}},
        {"prefab": "ui/Panel", "name": "Foot"}]}})");
    // The override path "Body/Title" reaches through Dialog into the Panel nested in it. The text
    // is set by all three files in turn: "Hello", then "Dialog", then "Quit?". The size stops at
    // Dialog's 20.
    write("scenes/Main.json", R"({"objects": [
      {"prefab": "ui/Dialog", "name": "Quit", "overrides": {"Body/Title": {"Label": {"text": "Quit?"}}}},
      {"name": "Board", "components": [{"type": "Board", "fields": {"title": "Quit/Body/Title", "panel": "Foot"}}]}]})");
    ASSERT_TRUE(e.loadSceneNow("Main")) << e.lastLoadError();
    Board* board = e.find("Board")->getComponent<Board>();
    ASSERT_TRUE(board->title);
    EXPECT_EQ(board->title->text, "Quit?");   // the scene's override wins
    EXPECT_EQ(board->title->size, 20);        // the dialog's override stays
    // The scene asked for plain "Foot", and the reference found it below Quit without the full
    // path.
    EXPECT_EQ(board->panel.get(), e.find("Quit/Foot"));
    EXPECT_EQ(e.find("Quit/Foot/Title")->getComponent<Label>()->text, "Hello");  // untouched instance
}

// A scene switches a part of its prefab instance off (or on): that part is never created while
// off, and other instances of the prefab keep it as the prefab has it.
TEST_F(SceneLoaderTest, OverridesSwitchAPrefabsPartOffOrOn) {
    Waker::awakes = 0;
    write("prefabs/ui/Badge.json", R"({"root": {"name": "Badge", "children": [
        {"name": "Bar", "components": [{"type": "Waker"}]}, {"name": "Star", "active": false}]}})");
    write("scenes/Main.json", R"({"objects": [
      {"prefab": "ui/Badge", "name": "Plain"},
      {"prefab": "ui/Badge", "name": "Decor", "overrides": {"Bar": {"active": false}, "Star": {"active": true}}}]})");
    ASSERT_TRUE(e.loadSceneNow("Main")) << e.lastLoadError();
    struct Case {
        const char* instance;
        const char* part;
        bool active;
    };
    // Plain keeps what the prefab says, Bar on and Star off; Decor turns both around. Checking
    // both instances shows that the overrides didn't alter the prefab itself.
    for (const Case& c : {Case{"Plain", "Bar", true}, Case{"Plain", "Star", false}, Case{"Decor", "Bar", false},
                          Case{"Decor", "Star", true}}) {
        // The instance is active, so Engine::find sees it. The part is looked up through
        // Transform::find, which also returns parts that are switched off.
        const Transform* t = e.find(c.instance)->transform().find(c.part);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject().activeSelf(), c.active) << c.instance << "/" << c.part;
    }
    // Two Bars are placed and Plain's is the one switched on, so a single awake is expected.
    EXPECT_EQ(Waker::awakes, 1) << "the switched-off bar is never created";
}

TEST_F(SceneLoaderTest, WhatTheJsonLibraryRefusesIsTheLoadersOneMessage) {
    // The number is beyond the largest double, about 1.8e308. It sits under a key that has nothing
    // to do with the object, yet the file is refused as a whole.
    write("prefabs/ui/Big.json", R"({"root": {"name": "Big"}, "size": 1e400})");
    struct Case {
        const char* json;
        const char* message;
    };
    // Covers numbers too large for a double and a byte, 0xff, that can't occur in UTF-8. When the
    // fault is in a prefab, the message names the scene and object first and then the prefab's own
    // file.
    const Case cases[] = {
        {R"({"objects": [], "big": 1e400})", "scenes/Bad.json: not valid JSON"},
        {R"({"objects": [{"name": "A", "position": [1, -1e999, 0]}]})", "scenes/Bad.json: not valid JSON"},
        {R"({"objects": [{"prefab": "ui/Big"}]})", "scenes/Bad.json: object \"GameObject\": prefab \"ui/Big\": "
                                                   "prefabs/ui/Big.json: not valid JSON"},
        {"{\"objects\": [{\"name\": \"\xff\"}]}", "scenes/Bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string err = loadError(c.json);
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << "got: " << err;
    }
    write("build.json", R"({"scenes": ["Main"], "version": 1e400})");
    std::vector<std::string> scenes;
    std::string err;
    // Calls the loader directly, as the build list has its own way in and reports through err
    // instead of the engine's last message.
    EXPECT_FALSE(loader.loadBuildList(scenes, err));
    EXPECT_EQ(err.rfind("build.json: not valid JSON", 0), 0u) << "got: " << err;
}

TEST_F(SceneLoaderTest, ChildrenNestedTooDeepAreRefusedNotRecursedInto) {
    // Far past any real scene, and deep enough to run a recursive builder off its stack.
    std::string deep = R"({"objects": [)";
    // A hundred times the limit of 100 named in the message.
    const int levels = 10000;
    for (int i = 0; i < levels; ++i) deep += R"({"name": "N", "children": [)";
    // Each "]}" closes one children list and the object around it, so the text is valid JSON and
    // the refusal comes from the depth alone.
    for (int i = 0; i < levels; ++i) deep += "]}";
    deep += "]}";
    const std::string err = loadError(deep);
    EXPECT_EQ(err.rfind("scenes/Bad.json: object \"N", 0), 0u) << "got: " << err.substr(0, 200);
    EXPECT_NE(err.find("nested deeper than 100 objects"), std::string::npos) << err.substr(err.size() - 200);
    EXPECT_TRUE(e.objects().empty());
}

TEST_F(SceneLoaderTest, PrefabsPlacingCopiesOfPrefabsStopPastTheObjectLimit) {
    // Ten copies of a prefab that places ten copies of the next, four files deep: 111,110 objects.
    fs::create_directories(dir / "prefabs" / "chain");
    write("prefabs/chain/P5.json", R"({"root": {"name": "Leaf"}})");
    // P1 to P4 each place ten of the next file, and P5 is a single leaf. With the scene's ten P1
    // that makes 10 + 100 + 1,000 + 10,000 + 100,000 objects, so the limit of 100,000 is passed
    // while the leaves are being placed.
    for (int i = 1; i <= 4; ++i) {
        std::string copies;
        for (int n = 0; n < 10; ++n) copies += std::string(n ? ", " : "") + R"({"prefab": "chain/P)" + std::to_string(i + 1) + R"("})";
        write("prefabs/chain/P" + std::to_string(i) + ".json", R"({"root": {"name": "Box", "children": [)" + copies + "]}}");
    }
    std::string scene = R"({"objects": [)";
    for (int n = 0; n < 10; ++n) scene += std::string(n ? ", " : "") + R"({"prefab": "chain/P1"})";
    const std::string err = loadError(scene + "]}");
    EXPECT_EQ(err.rfind("scenes/Bad.json: more than 100000 objects in one load", 0), 0u) << "got: " << err;
    // The message also tells where the count ran out. The check accepts whichever file of the
    // chain that was.
    EXPECT_NE(err.find("the last at prefabs/chain/P"), std::string::npos) << err;
    EXPECT_TRUE(e.objects().empty());
}
