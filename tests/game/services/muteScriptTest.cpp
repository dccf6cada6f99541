/*
 * Checks that each press of a mute button switches the audio volume between 0 and 1 together with
 * the button's sprite and flag. The tests press by calling taggleMute directly and read the volume
 * from the scene's audio service. That volume outlives a scene load while the button's own flag
 * doesn't, and the second test follows the two as they drift apart and meet again.
 */
#include <gtest/gtest.h>

#include "ServiceScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "services/muteScript.h"

namespace {

// A scene's mute button as the scene data give it: showing the "sound on" look.
void addMuteButton(gh::Engine& e) {
    gh::GameObject& obj = e.createObject("MuteButton");
    obj.addComponent<gh::Image>().sprite = "unmute";
    auto& m = obj.addComponent<muteScript>();
    m.muteSprite = "mute";
    m.UnmuteSprite = "unmute";
}

// Holds references into the loaded scene, so fetch a new one through muteButton after each load.
struct Button {
    muteScript& script;
    gh::Image& image;
    bool muted() {
        // The flag is reached through reflection, which needs the script to reflect a bool under
        // exactly this name.
        gh::FieldFinder f("mute");
        script.reflect(f);
        return *static_cast<bool*>(f.found()->ptr);
    }
};

Button muteButton(gh::Engine& e) {
    gh::GameObject* obj = e.find("MuteButton");
    return {*obj->getComponent<muteScript>(), *obj->getComponent<gh::Image>()};
}

}  // namespace

TEST(muteScript, PressesSwitchTheSoundAndTheLook) {
    ServiceScene s;
    s.addScene("Menu", addMuteButton);
    s.load("Menu");
    gh::GameObject& musicObj = s.engine.createObject("Music");
    auto& music = musicObj.addComponent<gh::AudioSource>();
    // A source that isn't spatial has no distance falloff, so its gain can be compared directly
    // with the overall volume.
    music.spatial = false;
    music.clip = "music_menu";
    music.play();
    Button b = muteButton(s.engine);

    struct Step {
        float volume;
        const char* sprite;
        bool muted;
    };
    // The third press shows that the switch returns to muted after a full round.
    const Step presses[] = {{0.0f, "mute", true}, {1.0f, "unmute", false}, {0.0f, "mute", true}};
    for (const Step& p : presses) {
        b.script.taggleMute();
        s.frames(1);
        EXPECT_EQ(s.audio().volume(), p.volume);
        EXPECT_EQ(b.image.sprite, p.sprite);
        EXPECT_EQ(b.muted(), p.muted);
        EXPECT_EQ(music.currentGain(), p.volume);
    }
    int muteLines = 0;
    for (const gh::LogLine& line : s.engine.log().lines()) muteLines += line.text == "mute";
    // Presses one and three mute, and each writes the line once; the unmuting press must not add
    // one.
    EXPECT_EQ(muteLines, 2);
}

// Nothing is stored: the sound stays off into the next scene, whose new button starts out
// believing it is unmuted, so its first press keeps the sound off.
TEST(muteScript, MutedInOneSceneTheNextScenesButtonNeedsTwoPressesToTurnTheSoundOn) {
    ServiceScene s;
    s.addScene("Menu", addMuteButton);
    s.addScene("Theme1", [](gh::Engine& e) { e.createObject("Level"); });
    s.load("Menu");
    muteButton(s.engine).script.taggleMute();
    // The rest of the test means nothing unless the sound is off before the scene changes.
    ASSERT_EQ(s.audio().volume(), 0.0f);

    s.load("Theme1");
    EXPECT_EQ(s.audio().volume(), 0.0f);
    s.load("Menu");
    EXPECT_EQ(s.audio().volume(), 0.0f);
    Button fresh = muteButton(s.engine);
    EXPECT_EQ(fresh.image.sprite, "unmute");
    EXPECT_FALSE(fresh.muted());

    // This press takes the new button from unmuted to muted, so it sets the volume to 0 again and
    // only the sprite changes. The next press brings the sound back.
    fresh.script.taggleMute();
    EXPECT_EQ(s.audio().volume(), 0.0f);
    EXPECT_EQ(fresh.image.sprite, "mute");
    fresh.script.taggleMute();
    EXPECT_EQ(s.audio().volume(), 1.0f);
    EXPECT_EQ(fresh.image.sprite, "unmute");
}

TEST(muteScript, AButtonWithoutAnImageStillSwitchesTheSound) {
    ServiceScene s;
    // Has neither an Image nor sprite names, so the presses must work on the volume alone.
    auto& m = s.engine.createObject("Bare").addComponent<muteScript>();
    m.taggleMute();
    EXPECT_EQ(s.audio().volume(), 0.0f);
    m.taggleMute();
    EXPECT_EQ(s.audio().volume(), 1.0f);
}
