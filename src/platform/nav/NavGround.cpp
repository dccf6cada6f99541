/*
 * Turns a level's walkable triangles into a Recast compact heightfield, then marks the cells under
 * obstacle boxes as unwalkable. The build rasterises, filters, compacts and cuts in that order,
 * and the result is kept with the input and settings it came from. Erosion by an agent's radius is
 * left to the user of the ground, who works on a deep copy, so one ground can serve several radii.
 * The grid configuration is computed by one shared function, both for the build and for later
 * users.
 */
#include "platform/nav/NavGround.h"

#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/nav/RecastPtr.h"

namespace gh {

namespace {

// Positive when the path o, a, b turns left, zero when the three lie on a line. For (0,0), (1,0),
// (1,1) it gives 1.
float cross2(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex outline, seen from above, of a unit cube placed by `toWorld` (monotone chain).
std::vector<glm::vec2> footprint(const glm::mat4& toWorld, float& yMin, float& yMax) {
    std::vector<glm::vec2> pts;
    yMin = INFINITY;
    yMax = -INFINITY;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign of x, y and z, so 0 to 7 visit the eight corners.
        const glm::vec4 c((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        const glm::vec3 w(toWorld * c);
        pts.push_back({w.x, w.z});
        yMin = std::min(yMin, w.y);
        yMax = std::max(yMax, w.y);
    }
    // The chain needs the points ordered by x, then z. An upright box gives each ground corner
    // twice, and sorting puts the twins side by side.
    std::sort(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Room for both chains before points are popped. The `<= 0` tests below drop points on a
    // straight edge and duplicates as well as right turns, so an upright box ends with 4 points,
    // not 8.
    std::vector<glm::vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Walks back for the other side, starting at the second to last point because the last is
    // already in. `lower` keeps the pops from eating into the finished first chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The walk back ends on the starting point again, so the last entry is dropped. A box seen
    // edge-on leaves two points, which the caller skips.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

void cutObstacles(rcContext& ctx, const NavBuildInput& input, float climb, rcCompactHeightfield& chf) {
    std::vector<float> verts;
    for (const glm::mat4& box : input.obstacles()) {
        float yMin, yMax;
        const auto outline = footprint(box, yMin, yMax);
        if (outline.size() < 3) continue;  // a flat box covers no ground
        verts.clear();
        // Recast tests the polygon in x and z alone; the height range is passed separately, so the
        // y given here does not matter.
        for (const glm::vec2& p : outline) verts.insert(verts.end(), {p.x, yMin, p.y});
        // Reach down by a step so ground the box stands on is cut too.
        rcMarkConvexPolyArea(&ctx, verts.data(), int(outline.size()), yMin - climb, yMax, RC_NULL_AREA, chf);
    }
}

// The part of the build's configuration the ground depends on.
void groundConfig(const NavBuildInput& input, const NavSettings& s, rcConfig& cfg) {
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    // Rounded against the agent: headroom up, climb down. With cells 0.2 high, a height of 1.9
    // needs 10 cells and a climb of 0.5 allows 2.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.maxClimb / cfg.ch));
    // Reads the vertices as packed x, y, z floats and needs at least one of them.
    rcCalcBounds(&input.vertices()[0].x, int(input.vertices().size()), cfg.bmin, cfg.bmax);
    // Room above the top walkable surface for an agent's height.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
}

// Copies `n` items of `from` into memory Recast frees with the heightfield; false out of memory.
template <class T> bool copyInto(T*& to, const T* from, size_t n) {
    to = nullptr;
    // A missing array is copied as null and counts as success.
    if (!from || n == 0) return true;
    to = static_cast<T*>(rcAlloc(sizeof(T) * n, RC_ALLOC_PERM));
    if (!to) return false;
    std::memcpy(to, from, sizeof(T) * n);
    return true;
}

}  // namespace

std::unique_ptr<NavGround> NavGround::build(const NavBuildInput& input, const NavSettings& s, std::string& error) {
    if (!input.hasWalkable()) {
        error = "nothing walkable";
        return nullptr;
    }
    rcContext ctx(false);
    const float* verts = &input.vertices()[0].x;
    const int nverts = int(input.vertices().size());
    const int ntris = int(input.indices().size() / 3);
    rcConfig cfg{};
    groundConfig(input, s, cfg);

    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "heightfield too large";
        return nullptr;
    }
    // Recast sets the entries of triangles that are flat enough and leaves the others alone, so
    // they must start at 0, unwalkable. Steep triangles are still rasterised and still block the
    // space they fill.
    std::vector<unsigned char> areas(size_t(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, input.indices().data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, input.indices().data(), areas.data(), ntris, *hf,
                              cfg.walkableClimb)) {
        error = "could not rasterise the walkable geometry";
        return nullptr;
    }
    // The order matters: this filter can make a span walkable again when it is a small step up
    // from walkable ground, and the next two then remove ledges and places too low to stand in.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        error = "could not compact the heightfield";
        return nullptr;
    }
    // The compact form holds all that the later steps need, so the solid one is let go early.
    hf.reset();
    // Cut before eroding, so holes grow by the agent radius like the outer edge does.
    cutObstacles(ctx, input, s.maxClimb, *chf);
    return std::unique_ptr<NavGround>(new NavGround(input, s, chf.release()));
}

// Takes ownership of `chf` and keeps its own input and settings for suits() and config().
NavGround::NavGround(const NavBuildInput& input, const NavSettings& settings, rcCompactHeightfield* chf)
    : input_(input), settings_(settings), chf_(chf) {}

NavGround::~NavGround() { rcFreeCompactHeightfield(chf_); }

bool NavGround::suits(const NavBuildInput& input, const NavSettings& s) const {
    // Exact comparison, since a slightly different cell size already gives another grid. Edge
    // length and simplification error are not compared because they apply only after the ground is
    // made.
    const NavSettings& g = settings_;
    return g.cellSize == s.cellSize && g.cellHeight == s.cellHeight && g.agentHeight == s.agentHeight &&
           g.maxClimb == s.maxClimb && g.maxSlopeDegrees == s.maxSlopeDegrees && input == input_;
}

void NavGround::config(rcConfig& cfg) const { groundConfig(input_, settings_, cfg); }

// Erosion and region building write into the heightfield they are given, so they get a copy and
// `chf_` stays as built. The caller owns the result.
rcCompactHeightfield* NavGround::copyHeightfield() const {
    RcPtr<rcCompactHeightfield> c(rcAllocCompactHeightfield());
    if (!c) return nullptr;
    const rcCompactHeightfield& f = *chf_;
    c->width = f.width;
    c->height = f.height;
    c->spanCount = f.spanCount;
    c->walkableHeight = f.walkableHeight;
    c->walkableClimb = f.walkableClimb;
    c->borderSize = f.borderSize;
    c->maxDistance = f.maxDistance;
    c->maxRegions = f.maxRegions;
    rcVcopy(c->bmin, f.bmin);
    rcVcopy(c->bmax, f.bmax);
    c->cs = f.cs;
    c->ch = f.ch;
    // Cells are counted per grid column, the other arrays per span. `dist` is null unless a
    // distance field was built, and then has nothing to copy.
    const size_t spans = size_t(f.spanCount);
    if (!copyInto(c->cells, f.cells, size_t(f.width) * size_t(f.height)) || !copyInto(c->spans, f.spans, spans) ||
        !copyInto(c->dist, f.dist, f.dist ? spans : 0) || !copyInto(c->areas, f.areas, spans))
        return nullptr;
    return c.release();
}

}  // namespace gh
