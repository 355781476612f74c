#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

// Boxes laid in a grid over an area, so that the ones near a box are found without going
// through them all: what the checks compare is what lies on each other, and a screen's
// nodes lie on few others each. A box outside the area falls in the cells at its edge.
class BoxIndex {
public:
    // About `expected` boxes will be added.
    BoxIndex(const engine::Rect& area, std::size_t expected);
    void add(int id, const engine::Rect& box);
    // The ids, ascending and each once, of the boxes that may share a point with `box`: all
    // that do, and some that lie near it.
    std::vector<int> near(const engine::Rect& box) const;

private:
    int column(float x) const;
    int row(float y) const;

    engine::Rect area_;
    int side_;
    std::vector<std::vector<int>> cells_;
};
