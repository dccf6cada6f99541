/*
 * Adds seven component types to the registry the caller passes, keeping nothing itself;
 * DrivingEffects and SplashEmitter, which the renderer also looks for among the live components,
 * are not among them.
 */
#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundDust.h"
#include "platform/render/HealthBar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneLighting.h"

namespace gh {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>();
    registry.add<MeshRenderer>();
    registry.add<Model>();
    registry.add<HealthBar>();
    registry.add<ParticleEffect>();
    registry.add<SceneLighting>();
    registry.add<GroundDust>();
}

}  // namespace gh
