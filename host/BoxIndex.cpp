#include "BoxIndex.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Past this many cells a side, a whole-frame box costs more to lay than the grid saves.
const int kMostSide = 64;

// The cell of a place `at` cells along, kept within the grid (a NaN in the first).
int cellAt(float at, int side) {
    if (!(at > 0)) return 0;
    return at >= static_cast<float>(side - 1) ? side - 1 : static_cast<int>(at);
}

}  // namespace

BoxIndex::BoxIndex(const Rect& area, size_t expected)
    : area_(area),
      side_(std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(expected)))), 1, kMostSide)),
      cells_(static_cast<size_t>(side_ * side_)) {}

int BoxIndex::column(float x) const {
    return area_.size.width > 0 ? cellAt((x - area_.getMinX()) / area_.size.width * static_cast<float>(side_), side_)
                                : 0;
}

int BoxIndex::row(float y) const {
    return area_.size.height > 0
               ? cellAt((y - area_.getMinY()) / area_.size.height * static_cast<float>(side_), side_)
               : 0;
}

void BoxIndex::add(int id, const Rect& box) {
    for (int y = row(box.getMinY()); y <= row(box.getMaxY()); ++y) {
        for (int x = column(box.getMinX()); x <= column(box.getMaxX()); ++x) {
            cells_[static_cast<size_t>(y * side_ + x)].push_back(id);
        }
    }
}

std::vector<int> BoxIndex::near(const Rect& box) const {
    std::vector<int> found;
    for (int y = row(box.getMinY()); y <= row(box.getMaxY()); ++y) {
        for (int x = column(box.getMinX()); x <= column(box.getMaxX()); ++x) {
            const std::vector<int>& cell = cells_[static_cast<size_t>(y * side_ + x)];
            found.insert(found.end(), cell.begin(), cell.end());
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
