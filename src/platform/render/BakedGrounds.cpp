/*
 * Keeps one mesh per ground matrix from frame to frame and bakes it again when the hash of the
 * scenery differs. The first meshFor of a frame fixes that hash, so all addScenery calls must come
 * before it.
 */
#include "platform/render/BakedGrounds.h"

#include <algorithm>

#include "platform/render/ByteHash.h"
#include "platform/render/GroundMesh.h"
#include "platform/render/GroundOcclusion.h"

namespace gh {

namespace {

// The hash depends on order: the same props added in another order count as a change and bake
// again.
uint64_t hashOf(const std::vector<glm::mat4>& models) {
    ByteHash hash;
    for (const glm::mat4& m : models) hash.add(m);
    return hash.value();
}

}  // namespace

void BakedGrounds::beginFrame() {
    scenery_.clear();
    signed_ = false;
}

void BakedGrounds::addScenery(const glm::mat4& model) { scenery_.push_back(model); }

const GpuMesh& BakedGrounds::meshFor(const glm::mat4& model) {
    if (!signed_) {
        signature_ = hashOf(scenery_);
        signed_ = true;
    }
    ByteHash key;
    key.add(model);
    auto it = std::find_if(baked_.begin(), baked_.end(), [&](const Baked& b) { return b.ground == key.value(); });
    if (it == baked_.end()) {
        // The mesh sits behind a pointer, so a reference handed out earlier stays valid when
        // baked_ grows.
        baked_.push_back({key.value(), 0, std::make_unique<GpuMesh>(), false});
        it = baked_.end() - 1;
    }
    // A new entry's mesh is empty, which forces its first bake whatever the hash is.
    if (!it->gpu->empty() && it->scenery == signature_) {
        it->used = true;
        return *it->gpu;
    }
    std::vector<GroundOcclusion::Footprint> footprints;
    for (const glm::mat4& m : scenery_)
        if (auto f = GroundOcclusion::footprintOf(m, model[3].y)) footprints.push_back(*f);
    it->gpu->upload(*GroundMesh::bake(model, footprints));
    it->scenery = signature_;
    it->used = true;
    return *it->gpu;
}

void BakedGrounds::endFrame() {
    baked_.erase(std::remove_if(baked_.begin(), baked_.end(), [](const Baked& b) { return !b.used; }), baked_.end());
    for (Baked& b : baked_) b.used = false;
}

}  // namespace gh
