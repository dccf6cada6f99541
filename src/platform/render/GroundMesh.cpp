#include "platform/render/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace gh {

namespace {

// Fine cells a side of the largest cell.
constexpr int Widest = 1 << GroundMesh::Levels;

// A cell of the lattice: its lowest corner and its side, in fine cells.
struct Cell {
    int i, j, size;
};

// The plane's lattice of fine cells' corners: the vertices, made as the cells use them, and which
// points are some cell's corner.
class Lattice {
public:
    Lattice(const glm::mat4& model, int countX, int countZ, const std::vector<GroundOcclusion::Footprint>& footprints)
        : model_(model), countX_(countX), countZ_(countZ), footprints_(footprints),
          index_(points(), UINT32_MAX), corner_(points(), 0) {
        mesh_ = std::make_shared<Mesh>();
    }

    glm::vec3 local(float i, float j) const { return {i / float(countX_) - 0.5f, 0.0f, j / float(countZ_) - 0.5f}; }
    glm::vec3 world(float i, float j) const { return glm::vec3(model_ * glm::vec4(local(i, j), 1.0f)); }

    void markCorners(const Cell& c) {
        for (int k = 0; k < 4; ++k) corner_[slot(c.i + (k & 1) * c.size, c.j + (k >> 1) * c.size)] = 1;
    }
    bool isCorner(int i, int j) const { return corner_[slot(i, j)] != 0; }

    uint32_t vertex(int i, int j) {
        uint32_t& v = index_[slot(i, j)];
        if (v != UINT32_MAX) return v;
        v = uint32_t(mesh_->vertices.size());
        const glm::vec3 w = world(float(i), float(j));
        mesh_->vertices.push_back(local(float(i), float(j)));
        mesh_->normals.push_back({0.0f, 1.0f, 0.0f});
        mesh_->occlusion.push_back(GroundOcclusion::at({w.x, w.z}, footprints_));
        return v;
    }

    // Facing up whichever way round the points were given.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        const std::vector<glm::vec3>& v = mesh_->vertices;
        if (glm::cross(v[b] - v[a], v[c] - v[a]).y < 0.0f) std::swap(b, c);
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }

    std::shared_ptr<Mesh> take() {
        mesh_->recomputeBounds();
        return mesh_;
    }

private:
    size_t points() const { return size_t(countX_ + 1) * size_t(countZ_ + 1); }
    size_t slot(int i, int j) const { return size_t(j) * size_t(countX_ + 1) + size_t(i); }

    glm::mat4 model_;
    int countX_, countZ_;
    const std::vector<GroundOcclusion::Footprint>& footprints_;
    std::vector<uint32_t> index_;
    std::vector<char> corner_;
    std::shared_ptr<Mesh> mesh_;
};

// Whether some footprint's shade may reach into the cell: by the distance from its middle, less
// half its diagonal.
bool shaded(const Lattice& lattice, const Cell& c, const std::vector<GroundOcclusion::Footprint>& footprints) {
    const float half = 0.5f * float(c.size);
    const glm::vec3 middle = lattice.world(float(c.i) + half, float(c.j) + half);
    const float halfDiagonal = 0.5f * glm::distance(lattice.world(float(c.i), float(c.j)),
                                                    lattice.world(float(c.i + c.size), float(c.j + c.size)));
    return std::any_of(footprints.begin(), footprints.end(), [&](const GroundOcclusion::Footprint& f) {
        return GroundOcclusion::distance({middle.x, middle.z}, f) < GroundOcclusion::reach(f) + halfDiagonal;
    });
}

// The cell as it is, or its four quarters, each split again while shade may fall in it.
void split(const Lattice& lattice, const Cell& c, const std::vector<GroundOcclusion::Footprint>& footprints,
           std::vector<Cell>& leaves) {
    if (c.size == 1 || !shaded(lattice, c, footprints)) {
        leaves.push_back(c);
        return;
    }
    const int h = c.size / 2;
    for (int k = 0; k < 4; ++k) split(lattice, {c.i + (k & 1) * h, c.j + (k >> 1) * h, h}, footprints, leaves);
}

// Two triangles, or, where smaller cells' corners lie on its sides, a fan from its middle round
// every such point (a fine cell has no point on its sides but its corners).
void triangulate(Lattice& lattice, const Cell& c) {
    std::vector<uint32_t> ring;
    auto side = [&](int fromI, int fromJ, int di, int dj) {
        for (int k = 0; k < c.size; ++k) {
            const int i = fromI + di * k, j = fromJ + dj * k;
            if (lattice.isCorner(i, j)) ring.push_back(lattice.vertex(i, j));
        }
    };
    const int i1 = c.i + c.size, j1 = c.j + c.size;
    side(c.i, c.j, 1, 0);
    side(i1, c.j, 0, 1);
    side(i1, j1, -1, 0);
    side(c.i, j1, 0, -1);
    if (ring.size() == 4) {
        lattice.triangle(ring[0], ring[1], ring[2]);
        lattice.triangle(ring[0], ring[2], ring[3]);
        return;
    }
    const uint32_t centre = lattice.vertex(c.i + c.size / 2, c.j + c.size / 2);
    for (size_t k = 0; k < ring.size(); ++k) lattice.triangle(centre, ring[k], ring[(k + 1) % ring.size()]);
}

// Fine cells along a side: whole largest cells, each fine one no wider than FineMetres.
int fineCount(float metres) {
    const int widest = std::clamp(int(std::ceil(metres / (GroundMesh::FineMetres * float(Widest)))), 1, 32);
    return widest * Widest;
}

}  // namespace

std::shared_ptr<Mesh> GroundMesh::bake(const glm::mat4& model, const std::vector<GroundOcclusion::Footprint>& footprints) {
    const int countX = fineCount(glm::length(glm::vec3(model[0]))), countZ = fineCount(glm::length(glm::vec3(model[2])));
    Lattice lattice(model, countX, countZ, footprints);
    std::vector<Cell> leaves;
    for (int j = 0; j < countZ; j += Widest)
        for (int i = 0; i < countX; i += Widest) split(lattice, {i, j, Widest}, footprints, leaves);
    for (const Cell& c : leaves) lattice.markCorners(c);
    for (const Cell& c : leaves) triangulate(lattice, c);
    return lattice.take();
}

}  // namespace gh
