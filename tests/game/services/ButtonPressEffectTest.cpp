/*
 * Pins down what a press and a release do to a button: the press sets its local scale to 0.95 and,
 * with playclip on, plays one click at the camera's position; the release sets the scale to one in
 * silence. One test calls the handlers directly, the other goes through a button's press and
 * release lists, with the component on another object. A fresh ServiceScene per case starts the
 * sound count at zero.
 */
#include <gtest/gtest.h>

#include "ServiceScene.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "services/ButtonPressEffect.h"

TEST(ButtonPressEffect, PressShrinksAndClicksAtTheCameraReleaseRestoresScaleOne) {
    struct Case {
        bool playclip;
        glm::vec3 sceneScale;  // what the scene gave the button
    };
    // Both results are absolute: a button placed at (1.4, 0.8, 1) also goes to 0.95 on all axes
    // and ends at 1, not at its scene scale.
    const Case cases[] = {{true, glm::vec3(1.0f)},
                          {false, glm::vec3(1.0f)},
                          {true, glm::vec3(1.4f, 0.8f, 1.0f)},
                          {false, glm::vec3(0.5f)}};
    for (const Case& c : cases) {
        ServiceScene s;
        gh::GameObject& cam = s.engine.createObject("MainCamera");
        cam.transform().setPosition({3.0f, 4.0f, 5.0f});
        cam.addComponent<gh::Camera>();
        gh::GameObject& btn = s.engine.createObject("Btn");
        btn.transform().setLocalScale(c.sceneScale);
        auto& effect = btn.addComponent<ButtonPressEffect>();
        effect.playclip = c.playclip;

        effect.ButtonPressed(&btn);
        EXPECT_EQ(btn.transform().localScale(), glm::vec3(0.95f)) << "playclip " << c.playclip;
        // Must stay an ASSERT: it leaves the test on a mismatch, so back() below never reads an
        // empty history.
        ASSERT_EQ(s.audio().playedCount(), c.playclip ? 1u : 0u);
        if (c.playclip) {
            EXPECT_EQ(s.audio().history().back().clip, gh::ClipLibrary::ButtonSound);
            EXPECT_EQ(s.audio().history().back().position, glm::vec3(3.0f, 4.0f, 5.0f));
        }
        effect.ButtonReleased(&btn);
        EXPECT_EQ(btn.transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(s.audio().playedCount(), c.playclip ? 1u : 0u) << "release is silent";
    }
}

// One effect component serves many buttons through the press and release bindings.
TEST(ButtonPressEffect, BoundToAButtonsPressAndReleaseItActsOnTheButtonNamed) {
    ServiceScene s;
    gh::GameObject& holder = s.engine.createObject("Effects");
    holder.addComponent<ButtonPressEffect>();
    gh::GameObject& btn = s.engine.createObject("Home");
    btn.transform().setLocalScale(glm::vec3(2.0f));
    auto& button = btn.addComponent<gh::Button>();
    button.onPress.push_back({gh::Ref<gh::GameObject>(&holder), "ButtonPressEffect.ButtonPressed",
                              gh::Ref<gh::GameObject>(&btn)});
    button.onRelease.push_back({gh::Ref<gh::GameObject>(&holder), "ButtonPressEffect.ButtonReleased",
                                gh::Ref<gh::GameObject>(&btn)});
    button.runPress();
    EXPECT_EQ(btn.transform().localScale(), glm::vec3(0.95f));
    // The object passed as argument shrinks, not the one that carries the component.
    EXPECT_EQ(holder.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(s.audio().history().back().clip, gh::ClipLibrary::ButtonSound);
    button.runRelease();
    EXPECT_EQ(btn.transform().localScale(), glm::vec3(1.0f));
}
