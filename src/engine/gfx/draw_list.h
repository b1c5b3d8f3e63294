#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace corvane {

class Texture;
struct Image;

struct Vertex {
    Vec2 position{};
    Color color = colors::white;
    Vec2 uv{};  // from 0 to 1: textures do not repeat
};

enum class Blend { Alpha, Add, Opaque };

// One frame as batches of triangles in pixels, ready for a window or for rasterize().
struct DrawList {
    struct Batch {
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        Rect clip;  // whole pixels
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    int width = 0;
    int height = 0;
    Color background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // counted from the batch's first vertex
    std::vector<Batch> batches;

    void clear(int newWidth, int newHeight, Color newBackground) {
        width = newWidth;
        height = newHeight;
        background = newBackground;
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

// Draws the frame as a graphics card would, but without one and the same on every machine.
Image rasterize(const DrawList& list);

}  // namespace corvane
