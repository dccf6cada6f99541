/*
 * Computes each material's tile texel by texel from noise and simple line patterns. make runs
 * twice over the tile: first it collects detail and paint through texelOf and sums the unpainted
 * detail, then it scales the detail by that average and packs the bytes, which it can't do before
 * the whole tile is known. The recipes take u and v as parts of a tile, and their periodic
 * patterns go a whole number of times across it so that copies meet at the edges.
 */
#include "platform/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/TileNoise.h"

namespace gh {

namespace {

constexpr float Tau = 6.28318530718f;

// Detail multiplies the part's colour (1 keeps it); paint replaces it by its own colour.
struct Texel {
    glm::vec3 detail{1.0f};
    glm::vec3 paint{0.0f};
    float painted = 0.0f;
};

const glm::vec3 WhitePaint(0.9f, 0.9f, 0.86f);
const glm::vec3 YellowPaint(0.95f, 0.76f, 0.12f);

// Distance from u to the nearest whole number: lines at the tile's edges.
float edgeDistance(float u) { return std::abs(u - std::round(u)); }

// Cracks: the borders between cells, kept where a slow mask lets them through.
float crackDarkness(const TileNoise& n, float u, float v, int count, float width) {
    const float wobble = 0.02f * (n.value(u, v, 16) - 0.5f);
    const glm::vec2 c = n.cells(u + wobble, v - wobble, count);
    // Full where the two numbers from cells are equal, gone once they differ by width.
    const float line = 1.0f - glm::smoothstep(0.0f, width, c.y - c.x);
    const float mask = glm::smoothstep(0.45f, 0.6f, n.fbm(u, v, 3, 2));
    return line * mask;
}

Texel asphalt(const TileNoise& n, float u, float v) {
    const float grit = n.value(u, v, 128) - 0.5f;
    const float stones = n.value(u, v, 64) - 0.5f;
    const float wear = n.fbm(u, v, 4, 3) - 0.5f;
    float k = 1.0f + 0.34f * grit + 0.2f * stones + 0.22f * wear;
    // A full crack takes away 60% of the brightness, leaving 0.4 of it.
    k *= 1.0f - 0.6f * crackDarkness(n, u, v, 3, 0.006f);
    return {glm::vec3(k)};
}

// Lane lines along the tile's v at its u edges, dashed, each dash centred on a tile's edge: a
// marked driving surface.
Texel markedAsphalt(const TileNoise& n, float u, float v) {
    Texel t = asphalt(n, u, v);
    // On a 10-metre tile the line is solid to 8 cm from the edge and gone at 14 cm; the
    // neighbouring tile draws its other half.
    const float line = 1.0f - glm::smoothstep(0.008f, 0.014f, edgeDistance(u));
    // True for v from 0.8 through the edge to 0.2: a 4-metre dash and a 6-metre gap on a 10-metre
    // tile.
    const float dash = glm::fract(v + 0.2f) < 0.4f ? 1.0f : 0.0f;
    const float worn = glm::smoothstep(0.25f, 0.5f, n.fbm(u, v, 16, 3));
    t.painted = line * dash * (0.6f + 0.4f * worn);
    t.paint = WhitePaint * (0.9f + 0.1f * worn);
    return t;
}

Texel sand(const TileNoise& n, float u, float v) {
    const float drift = n.fbm(u, v, 2, 3);
    // Six ripples along v and one across u, both whole numbers, so the sine closes at the tile's
    // edges; drift only bends them.
    const float ripple = std::sin(Tau * (6.0f * v + 1.5f * drift + u));
    const float grain = n.value(u, v, 128) - 0.5f;
    const float patch = n.fbm(u, v, 4, 2) - 0.5f;
    const float k = 1.0f + 0.08f * ripple + 0.16f * grain + 0.16f * patch;
    return {glm::vec3(k * 1.02f, k, k * 0.97f)};
}

Texel snow(const TileNoise& n, float u, float v) {
    const float drift = n.fbm(u, v, 3, 4) - 0.5f;
    const float crust = n.value(u, v, 64) - 0.5f;
    // At the default size of 256 this is one draw a texel; a larger tile shares each draw among
    // neighbouring texels.
    const float sparkle = n.random(int(u * 256.0f), int(v * 256.0f), 256, 3) > 0.985f ? 0.12f : 0.0f;
    const float k = 1.0f + 0.22f * drift + 0.06f * crust + sparkle;
    // Hollows a touch blue, where the sky's light lies.
    const float cold = std::max(0.0f, -drift) * 0.2f;
    // A drift of -0.4 gives cold 0.08: red loses 0.08, green 0.04, and blue gains 0.016.
    return {glm::vec3(k - cold, k - 0.5f * cold, k + 0.2f * cold)};
}

Texel grass(const TileNoise& n, float u, float v) {
    const float blades = n.value(u, v, 128) - 0.5f;
    const float tufts = n.value(u, v, 32) - 0.5f;
    const float patch = n.fbm(u, v, 3, 3);
    const float k = 1.0f + 0.36f * blades + 0.18f * tufts;
    // Dry patches yellow, lush ones deeper green.
    const float dry = glm::smoothstep(0.5f, 0.75f, patch), lush = 1.0f - glm::smoothstep(0.25f, 0.45f, patch);
    // The ranges don't overlap: lush ends at a patch of 0.45 and dry starts at 0.5, so a texel
    // takes one tint at most.
    const glm::vec3 tint = glm::vec3(1.0f) + dry * glm::vec3(0.22f, 0.06f, -0.2f) + lush * glm::vec3(-0.12f, 0.0f, -0.06f);
    return {k * tint};
}

Texel dirt(const TileNoise& n, float u, float v) {
    const float clumps = n.fbm(u, v, 8, 4) - 0.5f;
    const float grit = n.value(u, v, 128) - 0.5f;
    const glm::vec2 c = n.cells(u, v, 12);
    const float pebble = 1.0f - glm::smoothstep(0.016f, 0.024f, c.x);
    // A rising step times a falling one makes a ring, strongest at 0.022, around the pebble's
    // fading edge.
    const float rim = glm::smoothstep(0.012f, 0.022f, c.x) * (1.0f - glm::smoothstep(0.022f, 0.032f, c.x));
    const float k = 1.0f + 0.3f * clumps + 0.18f * grit + 0.18f * pebble - 0.12f * rim;
    const float damp = glm::smoothstep(0.55f, 0.75f, n.fbm(u, v, 2, 2));
    return {glm::vec3(k) * (1.0f - 0.18f * damp)};
}

// Slabs with a joint at the tile's edges, pores and stains.
Texel concrete(const TileNoise& n, float u, float v) {
    const float grain = n.value(u, v, 128) - 0.5f;
    const float stain = n.fbm(u, v, 4, 3) - 0.5f;
    const float pore = n.random(int(u * 256.0f), int(v * 256.0f), 256, 4) > 0.97f ? 1.0f : 0.0f;
    // The smaller distance joins both directions into one grid of joints; on a 4-metre tile they
    // are full to 1.6 cm from the edge and gone at 3.2 cm.
    const float joint = 1.0f - glm::smoothstep(0.004f, 0.008f, std::min(edgeDistance(u), edgeDistance(v)));
    float k = 1.0f + 0.1f * grain + 0.18f * stain - 0.14f * pore;
    k *= 1.0f - 0.45f * joint;
    return {glm::vec3(k)};
}

// Eight planks across v, each its own shade, with grain along u, gaps and a knot now and then.
Texel wood(const TileNoise& n, float u, float v) {
    const int planks = 8;
    // The clamp keeps v = 1 on the last plank. A v of 0.3 is 2.4 planks, so plank 2, with across
    // 0.4.
    const int plank = std::min(planks - 1, int(v * float(planks)));
    const float across = v * float(planks) - float(plank);
    const float shade = n.random(plank, 0, planks, 5) - 0.5f;
    const float end = n.random(plank, 1, planks, 6);
    const float grain = std::sin(Tau * (40.0f * v + 3.0f * n.fbm(u, v, 4, 3)));
    const float fibre = n.value(u, v, 16, 256) - 0.5f;
    const float gap = 1.0f - glm::smoothstep(0.03f, 0.08f, std::min(across, 1.0f - across));
    // One butt joint a plank, at its random end. The distance wraps: u = 0.99 and end = 0.01 are
    // 0.02 apart, so a joint near the edge goes on at the tile's other side.
    const float butt = 1.0f - glm::smoothstep(0.003f, 0.007f, edgeDistance(u - end));
    const glm::vec2 knotCell = n.cells(u, v, 5);
    const float knot = 1.0f - glm::smoothstep(0.006f, 0.016f, knotCell.x);
    float k = 1.0f + 0.26f * shade + 0.08f * grain + 0.1f * fibre - 0.3f * knot;
    // The larger of the two, not both, so a corner where gap and joint cross is not darkened
    // twice.
    k *= 1.0f - 0.55f * std::max(gap, butt);
    return {glm::vec3(k * 1.02f, k, k * 0.98f)};
}

// Painted metal eaten by rust: blotches of rust's own brown, whatever the paint, pitted, with
// streaks running down.
Texel rust(const TileNoise& n, float u, float v) {
    const float eaten = n.fbm(u, v, 4, 4);
    const float streak = n.value(u, v, 48, 4) - 0.5f;
    const float pits = n.value(u, v, 128) - 0.5f;
    Texel t{glm::vec3(1.0f + 0.16f * streak + 0.08f * pits)};
    // Stops at 0.9, so a tenth of the part's own colour still shows through the thickest rust.
    t.painted = 0.9f * glm::smoothstep(0.58f, 0.7f, eaten);
    t.paint = glm::vec3(0.42f, 0.2f, 0.09f) * (0.85f + 0.6f * pits + 0.3f * streak);
    return t;
}

// Concrete with yellow chevrons pointing up the slope (along v), centred on u = 0.
Texel rampDeck(const TileNoise& n, float u, float v) {
    Texel t = concrete(n, u, v);
    // Folds u to run from -0.5 to 0.5 about the tile's edge: 0.9 becomes -0.1.
    const float across = u < 0.5f ? u : u - 1.0f;
    // Two stripes a tile along v. Away from the centre the same phase comes at a lower v, by 0.35
    // of a tile at across 0.5, so the point leads towards higher v.
    const float stripe = glm::fract(2.0f * v + 1.4f * std::abs(across));
    const float chevron = stripe < 0.22f ? 1.0f : 0.0f;
    const float worn = glm::smoothstep(0.3f, 0.55f, n.fbm(u, v, 16, 3));
    t.painted = chevron * (0.55f + 0.45f * worn);
    t.paint = YellowPaint * (0.9f + 0.1f * worn);
    return t;
}

Texel texelOf(SurfaceMaterial m, const TileNoise& n, float u, float v) {
    switch (m) {
        case SurfaceMaterial::Asphalt: return asphalt(n, u, v);
        case SurfaceMaterial::Sand: return sand(n, u, v);
        case SurfaceMaterial::Snow: return snow(n, u, v);
        case SurfaceMaterial::Grass: return grass(n, u, v);
        case SurfaceMaterial::Dirt: return dirt(n, u, v);
        case SurfaceMaterial::Concrete: return concrete(n, u, v);
        case SurfaceMaterial::Wood: return wood(n, u, v);
        case SurfaceMaterial::Rust: return rust(n, u, v);
        case SurfaceMaterial::MarkedAsphalt: return markedAsphalt(n, u, v);
        case SurfaceMaterial::RampDeck: return rampDeck(n, u, v);
        case SurfaceMaterial::Plain:
        default: return {};
    }
}

// Clamped first, as bright grains can pass 1 after scaling and would not fit a byte.
uint8_t toByte(float x) { return uint8_t(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

RgbaImage SurfaceTextures::make(SurfaceMaterial material, int size) {
    // Seeded by the material's number, so materials don't share one pattern and a tile comes out
    // the same on each run.
    const TileNoise noise(uint32_t(material) + 1u);
    std::vector<Texel> texels(size_t(size) * size_t(size));
    glm::dvec3 sum(0.0);
    size_t unpainted = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Texel centres, so u and v stay strictly between 0 and 1.
            const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
            Texel& t = texels[size_t(y) * size_t(size) + size_t(x)];
            t = texelOf(material, noise, u, v);
            // Even faintly painted texels stay out of the average, which is for the detail that
            // the part's colour shows through.
            if (t.painted > 0.0f) continue;
            sum += glm::dvec3(t.detail);
            ++unpainted;
        }
    }
    // Gaps, cracks and tints leave the detail's average off 1: scaled back, channel by channel,
    // the part's colour is the surface's average colour.
    const glm::vec3 mean = unpainted ? glm::vec3(sum / double(unpainted)) : glm::vec3(1.0f);
    // A channel averaging 0.8 is scaled by 0.625 to average 0.5, which the shader doubles back to
    // 1. The floor of 0.05 keeps a nearly black channel from a huge scale or a division by zero.
    const glm::vec3 scale = 0.5f / glm::max(mean, glm::vec3(0.05f));
    RgbaImage image;
    image.width = image.height = size;
    image.pixels.resize(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const Texel& t = texels[i];
        // Paint is not scaled: the shader uses it as it is, without the doubling that detail gets.
        const glm::vec3 stored = glm::mix(t.detail * scale, t.paint, t.painted);
        uint8_t* p = &image.pixels[i * 4];
        p[0] = toByte(stored.r);
        p[1] = toByte(stored.g);
        p[2] = toByte(stored.b);
        p[3] = toByte(t.painted);
    }
    return image;
}

// Sets the real size of the patterns too: wood's eight planks over 2 metres are 25 cm each, and
// concrete's slabs are 4 metres.
float SurfaceTextures::tileMetres(SurfaceMaterial material) {
    switch (material) {
        case SurfaceMaterial::Concrete: return 4.0f;
        case SurfaceMaterial::Wood: return 2.0f;
        case SurfaceMaterial::Rust: return 3.0f;
        case SurfaceMaterial::RampDeck: return 5.0f;
        case SurfaceMaterial::MarkedAsphalt: return 10.0f;
        default: return 8.0f;
    }
}

}  // namespace gh
