#pragma once
// The stand-in ad on screen: a full-screen panel with a close button, or a banner strip.
// The panels survive scene loads, since the game shows an ad just before it changes scene.
#include "platform/ads/AdKind.h"
#include "platform/core/Component.h"

namespace gh {

class Engine;
class GameObject;

class AdPanel : public Component {
    GH_COMPONENT(AdPanel)
public:
    // Draws over every other canvas.
    static constexpr int SortOrder = 1000;

    static GameObject& create(Engine& engine, AdKind kind);
    static GameObject& createBanner(Engine& engine);

    // Bound to the close button.
    void close();
    void reflect(Reflect& r) override;
};

}  // namespace gh
