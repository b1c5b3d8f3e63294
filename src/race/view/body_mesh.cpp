/*
 * Turns a grid of dented vertices into as few triangles as the tolerance allows, in three passes.
 * The first judges all blocks of 2 by 2 cells and records the flat ones, the second moves edge
 * vertices of finer blocks that border a flat one, and the third writes the indices. The vertices
 * are changed in place, so they have to be drawn after the call, together with the indices it
 * answers.
 */
#include "race/view/body_mesh.h"

#include <array>
#include <cassert>

namespace corvane {
namespace {

// Sizes the array of flags on the stack, so a larger grid needs it raised. A grid of 16 by 8 cells
// has 8 by 4 = 32 blocks.
constexpr int mostBlocks = 64;

struct Grid {
    std::span<Vertex> vertices;
    int columns;
    int rows;

    int index(int column, int row) const { return row * columns + column; }
    Vec2& at(int column, int row) const { return vertices[index(column, row)].position; }
    int blocksAcross() const { return (columns - 1) / 2; }
    int blocksDown() const { return (rows - 1) / 2; }
};

bool near(Vec2 point, Vec2 expected, float tolerance) {
    const Vec2 off = point - expected;
    return off.x * off.x + off.y * off.y <= tolerance * tolerance;
}

// Whether the two triangles over the block's corners draw each of its inner vertices within `tolerance`. The
// triangles meet on the diagonal from the first corner to the last, as each cell's do.
bool isFlat(const Grid& grid, int blockColumn, int blockRow, float tolerance) {
    const int left = blockColumn * 2;
    const int top = blockRow * 2;
    const Vec2 topLeft = grid.at(left, top);
    const Vec2 topRight = grid.at(left + 2, top);
    const Vec2 bottomLeft = grid.at(left, top + 2);
    const Vec2 bottomRight = grid.at(left + 2, top + 2);
    // The edge vertices are compared with the middle of their edge, the centre one with the middle
    // of the diagonal that the two triangles share. The other diagonal is not drawn, so it does
    // not count.
    return near(grid.at(left + 1, top), (topLeft + topRight) / 2.0F, tolerance) &&
           near(grid.at(left + 1, top + 2), (bottomLeft + bottomRight) / 2.0F, tolerance) &&
           near(grid.at(left, top + 1), (topLeft + bottomLeft) / 2.0F, tolerance) &&
           near(grid.at(left + 2, top + 1), (topRight + bottomRight) / 2.0F, tolerance) &&
           near(grid.at(left + 1, top + 1), (topLeft + bottomRight) / 2.0F, tolerance);
}

// Puts the vertex halfway along an edge onto the straight line between the edge's ends.
void straighten(const Grid& grid, int column, int row, int alongColumns, int alongRows) {
    grid.at(column, row) =
        (grid.at(column - alongColumns, row - alongRows) + grid.at(column + alongColumns, row + alongRows)) / 2.0F;
}

}  // namespace

std::span<const int> bodyMesh(std::span<Vertex> vertices, int columns, int rows, float tolerance,
                              std::span<int> indices) {
    const Grid grid{vertices, columns, rows};
    assert(columns % 2 == 1 && rows % 2 == 1 && grid.blocksAcross() * grid.blocksDown() <= mostBlocks);
    assert(indices.size() >= static_cast<std::size_t>((columns - 1) * (rows - 1) * 6));

    std::array<bool, mostBlocks> flat{};
    const auto flatAt = [&](int blockColumn, int blockRow) {
        // Blocks beyond the rim count as not flat, so the body's outer edge is never straightened.
        return blockColumn >= 0 && blockRow >= 0 && blockColumn < grid.blocksAcross() && blockRow < grid.blocksDown() &&
               flat[blockRow * grid.blocksAcross() + blockColumn];
    };
    // All blocks are judged before any vertex moves, or the verdict on a block would depend on
    // which neighbour came first.
    for (int blockRow = 0; blockRow < grid.blocksDown(); ++blockRow) {
        for (int blockColumn = 0; blockColumn < grid.blocksAcross(); ++blockColumn)
            flat[blockRow * grid.blocksAcross() + blockColumn] = isFlat(grid, blockColumn, blockRow, tolerance);
    }
    for (int blockRow = 0; blockRow < grid.blocksDown(); ++blockRow) {
        for (int blockColumn = 0; blockColumn < grid.blocksAcross(); ++blockColumn) {
            if (flatAt(blockColumn, blockRow)) continue;
            const int left = blockColumn * 2;
            const int top = blockRow * 2;
            // Corners stay where they are, so a flat block keeps the shape it was judged by. An
            // edge between two fine blocks is left alone, as both draw its middle vertex.
            if (flatAt(blockColumn, blockRow - 1)) straighten(grid, left + 1, top, 1, 0);
            if (flatAt(blockColumn, blockRow + 1)) straighten(grid, left + 1, top + 2, 1, 0);
            if (flatAt(blockColumn - 1, blockRow)) straighten(grid, left, top + 1, 0, 1);
            if (flatAt(blockColumn + 1, blockRow)) straighten(grid, left + 2, top + 1, 0, 1);
        }
    }

    // Row after row of cells, as the whole grid would be drawn, so that where a body folds over itself the same part
    // lies on top.
    auto next = indices.begin();
    const auto triangles = [&](int column, int row, int size) {
        for (const auto& [across, down] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, 0}, {size, size}, {0, size}})
            *next++ = grid.index(column + across, row + down);
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // A flat block is written once, at its first cell; its other three cells write
            // nothing. In a grid of 5 by 3 vertices with one flat block and one fine, that makes 6
            // + 24 = 30 indices instead of 48.
            if (!flatAt(column / 2, row / 2)) {
                triangles(column, row, 1);
            } else if (column % 2 == 0 && row % 2 == 0) {
                triangles(column, row, 2);
            }
        }
    }
    return {indices.data(), static_cast<std::size_t>(next - indices.begin())};
}

}  // namespace corvane
