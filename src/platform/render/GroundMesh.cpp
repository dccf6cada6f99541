#include "platform/render/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace gh {

namespace {

// The plane's lattice: cells x cells coarse cells, Fine points a cell along each side.
class Lattice {
public:
    Lattice(const glm::mat4& model, int cellsX, int cellsZ, const std::vector<GroundOcclusion::Footprint>& footprints)
        : model_(model), cellsX_(cellsX), cellsZ_(cellsZ), footprints_(footprints),
          index_(size_t(cellsX * GroundMesh::Fine + 1) * size_t(cellsZ * GroundMesh::Fine + 1), UINT32_MAX) {
        mesh_ = std::make_shared<Mesh>();
    }

    glm::vec3 local(int i, int j) const {
        return {float(i) / float(cellsX_ * GroundMesh::Fine) - 0.5f, 0.0f,
                float(j) / float(cellsZ_ * GroundMesh::Fine) - 0.5f};
    }

    uint32_t vertex(int i, int j) {
        uint32_t& slot = index_[size_t(j) * size_t(cellsX_ * GroundMesh::Fine + 1) + size_t(i)];
        if (slot != UINT32_MAX) return slot;
        slot = uint32_t(mesh_->vertices.size());
        const glm::vec3 p = local(i, j);
        const glm::vec3 world(model_ * glm::vec4(p, 1.0f));
        mesh_->vertices.push_back(p);
        mesh_->normals.push_back({0.0f, 1.0f, 0.0f});
        mesh_->occlusion.push_back(GroundOcclusion::at({world.x, world.z}, footprints_));
        return slot;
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
    glm::mat4 model_;
    int cellsX_, cellsZ_;
    const std::vector<GroundOcclusion::Footprint>& footprints_;
    std::vector<uint32_t> index_;
    std::shared_ptr<Mesh> mesh_;
};

// Which cells some footprint's shade reaches: each cell near the footprint's box, by the distance
// from the cell's middle less half the cell's diagonal.
std::vector<char> shadedCells(const glm::mat4& model, int cellsX, int cellsZ,
                              const std::vector<GroundOcclusion::Footprint>& footprints) {
    std::vector<char> shaded(size_t(cellsX) * size_t(cellsZ), 0);
    const glm::vec3 origin(model * glm::vec4(-0.5f, 0.0f, -0.5f, 1.0f));
    const glm::vec3 stepX(model * glm::vec4(1.0f / float(cellsX), 0.0f, 0.0f, 0.0f));
    const glm::vec3 stepZ(model * glm::vec4(0.0f, 0.0f, 1.0f / float(cellsZ), 0.0f));
    const glm::vec2 ox(origin.x, origin.z), sx(stepX.x, stepX.z), sz(stepZ.x, stepZ.z);
    const float lenX = glm::length(sx), lenZ = glm::length(sz);
    if (lenX < 1e-6f || lenZ < 1e-6f) return shaded;
    const float halfDiagonal = 0.5f * glm::length(sx + sz);
    for (const GroundOcclusion::Footprint& f : footprints) {
        const float reach = GroundOcclusion::reach(f);
        const float radius = glm::length(f.halfX) + glm::length(f.halfZ) + reach;
        const glm::vec2 rel = f.centre - ox;
        const float cx = glm::dot(rel, sx) / (lenX * lenX), cz = glm::dot(rel, sz) / (lenZ * lenZ);
        const int x0 = std::max(0, int(std::floor(cx - radius / lenX))), x1 = std::min(cellsX - 1, int(cx + radius / lenX));
        const int z0 = std::max(0, int(std::floor(cz - radius / lenZ))), z1 = std::min(cellsZ - 1, int(cz + radius / lenZ));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 middle = ox + (float(x) + 0.5f) * sx + (float(z) + 0.5f) * sz;
                if (GroundOcclusion::distance(middle, f) < reach + halfDiagonal)
                    shaded[size_t(z) * size_t(cellsX) + size_t(x)] = 1;
            }
    }
    return shaded;
}

}  // namespace

std::shared_ptr<Mesh> GroundMesh::bake(const glm::mat4& model, const std::vector<GroundOcclusion::Footprint>& footprints) {
    const float width = glm::length(glm::vec3(model[0])), depth = glm::length(glm::vec3(model[2]));
    const int cellsX = std::clamp(int(std::ceil(width / CellMetres)), 1, 128);
    const int cellsZ = std::clamp(int(std::ceil(depth / CellMetres)), 1, 128);
    const std::vector<char> shaded = shadedCells(model, cellsX, cellsZ, footprints);
    auto fine = [&](int x, int z) {
        return x >= 0 && z >= 0 && x < cellsX && z < cellsZ && shaded[size_t(z) * size_t(cellsX) + size_t(x)];
    };
    Lattice lattice(model, cellsX, cellsZ, footprints);
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const int i0 = x * Fine, j0 = z * Fine;
            if (fine(x, z)) {
                for (int j = 0; j < Fine; ++j)
                    for (int i = 0; i < Fine; ++i) {
                        const uint32_t a = lattice.vertex(i0 + i, j0 + j), b = lattice.vertex(i0 + i + 1, j0 + j);
                        const uint32_t c = lattice.vertex(i0 + i + 1, j0 + j + 1), d = lattice.vertex(i0 + i, j0 + j + 1);
                        lattice.triangle(a, b, c);
                        lattice.triangle(a, c, d);
                    }
                continue;
            }
            // The cell's outline, corner to corner round it, with every point a fine neighbour has
            // on the edge they share.
            const bool south = fine(x, z - 1), east = fine(x + 1, z), north = fine(x, z + 1), west = fine(x - 1, z);
            if (!south && !east && !north && !west) {
                const uint32_t a = lattice.vertex(i0, j0), b = lattice.vertex(i0 + Fine, j0);
                const uint32_t c = lattice.vertex(i0 + Fine, j0 + Fine), d = lattice.vertex(i0, j0 + Fine);
                lattice.triangle(a, b, c);
                lattice.triangle(a, c, d);
                continue;
            }
            std::vector<uint32_t> ring;
            auto edge = [&](bool all, int fromI, int fromJ, int di, int dj) {
                for (int k = 0; k < Fine; ++k)
                    if (k == 0 || all) ring.push_back(lattice.vertex(fromI + di * k, fromJ + dj * k));
            };
            edge(south, i0, j0, 1, 0);
            edge(east, i0 + Fine, j0, 0, 1);
            edge(north, i0 + Fine, j0 + Fine, -1, 0);
            edge(west, i0, j0 + Fine, 0, -1);
            const uint32_t centre = lattice.vertex(i0 + Fine / 2, j0 + Fine / 2);
            for (size_t k = 0; k < ring.size(); ++k) lattice.triangle(centre, ring[k], ring[(k + 1) % ring.size()]);
        }
    }
    return lattice.take();
}

}  // namespace gh
