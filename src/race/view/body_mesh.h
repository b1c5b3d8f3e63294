#pragma once

#include <span>

#include "engine/gfx/draw_list.h"

namespace corvane {

// The triangles of a dented body: a grid of `columns` by `rows` vertices, row after row, each cell split from its first
// corner to its last. Most of a dented body is still flat, and a software renderer sets triangles up one at a time, so
// a block of 2 by 2 cells whose inner vertices lie within `tolerance` of where its corners would draw them takes two
// triangles instead of eight. A finer block's vertex halfway along an edge that it shares with such a block is moved
// onto that edge, less than `tolerance` away, so that no crack opens between them.
//
// `columns` and `rows` must be odd; `indices` must hold (columns - 1) * (rows - 1) * 6. Answers the part of `indices`
// that was written.
std::span<const int> bodyMesh(std::span<Vertex> vertices, int columns, int rows, float tolerance,
                              std::span<int> indices);

}  // namespace corvane
