#include "race/view/body_mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace corvane {
namespace {

constexpr int columns = 17;
constexpr int rows = 9;
constexpr float tolerance = 0.01F;

// A body's grid as a car lies on the track: turned, stretched and moved, which keeps every block flat.
std::vector<Vertex> lyingGrid() {
    const Affine lying = Affine::translation({3, -40}) * Affine::rotation(30) * Affine::scaling({0.12F, 0.06F});
    std::vector<Vertex> grid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) grid.push_back({.position = lying * Vec2{column, row}});
    }
    return grid;
}

struct Dent {
    int column;
    int row;
    float depth;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

std::vector<Vertex> dentedGrid(const std::vector<Dent>& dents) {
    std::vector<Vertex> grid = lyingGrid();
    for (const Dent& dent : dents) grid[dent.row * columns + dent.column].position += Vec2{dent.depth, -dent.depth};
    return grid;
}

Mesh dented(const std::vector<Dent>& dents) {
    Mesh mesh{dentedGrid(dents), {}};
    std::array<int, (columns - 1) * (rows - 1) * 6> indices{};
    const auto used = bodyMesh(mesh.vertices, columns, rows, tolerance, indices);
    mesh.indices.assign(used.begin(), used.end());
    return mesh;
}

// Each edge of a triangle, as the pair of its vertices. In a mesh without a crack, an edge inside the outline is
// drawn by exactly two triangles, and no vertex lies on another triangle's edge without being one of its corners.
std::multiset<std::pair<int, int>> edgesOf(const std::vector<int>& indices) {
    std::multiset<std::pair<int, int>> edges;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const int from = indices[first + corner];
            const int to = indices[first + (corner + 1) % 3];
            edges.insert({std::min(from, to), std::max(from, to)});
        }
    }
    return edges;
}

bool onOutline(int index) {
    const int column = index % columns;
    const int row = index / columns;
    return column == 0 || row == 0 || column == columns - 1 || row == rows - 1;
}

TEST(BodyMesh, DrawsWhatIsStillFlatWithFewerTrianglesAndLeavesNoCrack) {
    const struct {
        std::vector<Dent> dents;
        int triangles;
    } cases[] = {
        // Within the tolerance, all 32 blocks take two triangles each.
        {{{3, 3, tolerance / 4}}, 32 * 2},
        // A block's middle vertex: that block alone is drawn in full.
        {{{3, 3, 0.5F}}, 31 * 2 + 8},
        // Halfway along an edge: the two blocks that share it.
        {{{4, 3, 0.5F}}, 30 * 2 + 2 * 8},
        // A corner of four blocks.
        {{{4, 4, 0.5F}}, 28 * 2 + 4 * 8},
        // On the outline.
        {{{0, 0, 0.5F}}, 31 * 2 + 8},
        // A flat block's edge a little bent, beside one drawn in full, which meets it on its straight edge.
        {{{3, 3, 0.5F}, {3, 2, tolerance / 2}}, 31 * 2 + 8},
    };
    for (const auto& [dents, triangles] : cases) {
        SCOPED_TRACE(testing::Message() << "dent at " << dents.front().column << ", " << dents.front().row);
        const Mesh mesh = dented(dents);
        EXPECT_EQ(mesh.indices.size(), static_cast<std::size_t>(triangles) * 3);

        // The dent is drawn where it is, and nothing moves by more than the tolerance.
        const std::vector<Vertex> body = dentedGrid(dents);
        for (std::size_t index = 0; index < body.size(); ++index) {
            EXPECT_LE(glm::distance(mesh.vertices[index].position, body[index].position), tolerance * 1.001F)
                << "vertex " << index;
        }

        // Without a crack: an edge inside the outline is drawn from both sides, or it is a coarse block's and its
        // finer neighbour meets it with two halves whose middle lies on it.
        const auto edges = edgesOf(mesh.indices);
        const auto meetsFinerHalves = [&](int from, int to) {
            const int middle = (from + to) / 2;
            const bool coarse = to - from == 2 ? from / columns == to / columns : to - from == 2 * columns;
            if (!coarse || !edges.contains({from, middle}) || !edges.contains({middle, to})) return false;
            const Vec2 between = (mesh.vertices[from].position + mesh.vertices[to].position) / 2.0F;
            return glm::distance(mesh.vertices[middle].position, between) < 1e-5F;
        };
        for (const auto& [from, to] : edges) {
            if ((onOutline(from) && onOutline(to)) || edges.count({from, to}) == 2) continue;
            const int length = to - from;
            EXPECT_TRUE(meetsFinerHalves(from, to) || meetsFinerHalves(from - length, to) ||
                        meetsFinerHalves(from, to + length))
                << "edge " << from << "-" << to << " is drawn once";
        }
    }
}

}  // namespace
}  // namespace corvane
