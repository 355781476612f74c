#include "PaintedCheck.h"

#include "NodeLooks.h"
#include "TreeDump.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using namespace engine;

namespace {

const uint8_t kOpaque = 255;
// The bare parts a finding names; the rest it counts.
const size_t kNamedParts = 4;
// Past this many bare parts (a band strewn with icons), they are counted as cut, not joined.
const size_t kMostJoined = 256;

float area(const Rect& box) { return box.size.width * box.size.height; }

// The boxes the node paints opaquely, each cut by the clipping views above it (not by the
// frame): its colour and its picture, each over its box; a shade shows the frame beneath.
std::vector<Rect> paintedBy(const Node* node) {
    std::vector<Rect> painted;
    if (node->getDisplayedOpacity() != kOpaque) return painted;
    const auto add = [&](const Rect& box) {
        const Rect seen = ScreenBox::visiblePart(node, box, ScreenBox::noFrame());
        if (!ScreenBox::isEmpty(seen)) painted.push_back(seen);
    };
    const auto* panel = dynamic_cast<const ui::Layout*>(node);
    if (dynamic_cast<const LayerColor*>(node) != nullptr ||
        (panel != nullptr && panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
         panel->getBackGroundColorOpacity() == kOpaque)) {
        add(ScreenBox::of(node));
    }
    const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
    if (!picture.name.empty() && NodeLooks::pictureFound(picture) && !NodeLooks::seeThrough(node)) {
        add(ScreenBox::of(node));
    }
    return painted;
}

// Spans the design area one way and half of it the other: a screen's background, not a bar
// or a dialog.
bool spansTheDesign(const Rect& box) {
    const Size design = Director::getInstance()->getWinSize();
    const float slack = ScreenBox::kEdgeSlack;
    const bool high = box.size.height >= design.height - slack;
    const bool wide = box.size.width >= design.width - slack;
    return (high && box.size.width >= design.width / 2 - slack) ||
           (wide && box.size.height >= design.height / 2 - slack);
}

// The boxes, one picture or its tiles, fill a part of the design area that spans it; what
// hangs past the design area's edges is no gap between tiles.
bool background(const std::vector<Rect>& boxes) {
    if (boxes.empty()) return false;
    Vec2 low(boxes.front().getMinX(), boxes.front().getMinY());
    Vec2 high(boxes.front().getMaxX(), boxes.front().getMaxY());
    for (const Rect& box : boxes) {
        low = Vec2(std::min(low.x, box.getMinX()), std::min(low.y, box.getMinY()));
        high = Vec2(std::max(high.x, box.getMaxX()), std::max(high.y, box.getMaxY()));
    }
    const Rect design(Vec2::ZERO, Director::getInstance()->getWinSize());
    const Rect around = ScreenBox::overlap(Rect(low.x, low.y, high.x - low.x, high.y - low.y), design);
    return spansTheDesign(around) && ScreenBox::bareParts(boxes, around).empty();
}

class Painting {
public:
    // What the node paints itself; a background is the first node whose own paint, or its and
    // its children's together, is one.
    std::vector<Rect> visit(const Node* node) {
        if (!node->isVisible()) return {};
        const std::vector<Rect> own = paintedBy(node);
        if (!own.empty() && NodeLooks::onItsWay(node)) moving_ = true;
        if (background_ == nullptr && background(own)) background_ = node;
        painted_.insert(painted_.end(), own.begin(), own.end());
        std::vector<Rect> tiles = own;
        for (const Node* child : node->getChildren()) {
            const std::vector<Rect> childOwn = visit(child);
            tiles.insert(tiles.end(), childOwn.begin(), childOwn.end());
        }
        if (background_ == nullptr && tiles.size() > own.size() && background(tiles)) background_ = node;
        return own;
    }

    std::vector<std::string> findings(const Rect& frame) const {
        if (background_ == nullptr || moving_) return {};
        std::vector<Rect> bare = ScreenBox::bareParts(painted_, frame);
        if (bare.empty()) return {};
        if (bare.size() <= kMostJoined) joinNeighbours(bare);
        float bareArea = 0;
        for (const Rect& part : bare) bareArea += area(part);
        return {"check bare-frame: " + TreeDump::pathOf(background_) + " paints the background, yet leaves " +
                partsText(bare) + " of the " + ScreenBox::frameText(frame) + " bare (" +
                ScreenBox::numberText(100 * bareArea / area(frame)) + " % of it)"};
    }

private:
    // Two bare parts side by side along a whole edge of each are one.
    static void joinNeighbours(std::vector<Rect>& parts) {
        const auto same = [](float a, float b) { return std::abs(a - b) <= ScreenBox::kEdgeSlack; };
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t a = 0; a < parts.size() && !joined; ++a) {
                for (size_t b = a + 1; b < parts.size() && !joined; ++b) {
                    const Rect& one = parts[a];
                    const Rect& other = parts[b];
                    const bool column = same(one.getMinX(), other.getMinX()) && same(one.getMaxX(), other.getMaxX()) &&
                                        (same(one.getMaxY(), other.getMinY()) || same(other.getMaxY(), one.getMinY()));
                    const bool row = same(one.getMinY(), other.getMinY()) && same(one.getMaxY(), other.getMaxY()) &&
                                     (same(one.getMaxX(), other.getMinX()) || same(other.getMaxX(), one.getMinX()));
                    if (!column && !row) continue;
                    const Vec2 low(std::min(one.getMinX(), other.getMinX()), std::min(one.getMinY(), other.getMinY()));
                    const Vec2 high(std::max(one.getMaxX(), other.getMaxX()), std::max(one.getMaxY(), other.getMaxY()));
                    parts[a] = Rect(low.x, low.y, high.x - low.x, high.y - low.y);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                }
            }
        }
    }

    // "(0, 0) 140x720 and (1420, 0) 140x720", from the left; past a few, the rest counted.
    static std::string partsText(std::vector<Rect> parts) {
        std::sort(parts.begin(), parts.end(), [](const Rect& a, const Rect& b) {
            return a.getMinX() != b.getMinX() ? a.getMinX() < b.getMinX() : a.getMinY() < b.getMinY();
        });
        const size_t named = std::min(parts.size(), kNamedParts);
        std::string text;
        for (size_t at = 0; at < named; ++at) {
            const bool last = at + 1 == named && named == parts.size();
            text += (at == 0 ? "" : last ? " and " : ", ") + ScreenBox::text(parts[at]);
        }
        if (named < parts.size()) text += " and " + std::to_string(parts.size() - named) + " parts more";
        return text;
    }

    const Node* background_ = nullptr;
    bool moving_ = false;
    std::vector<Rect> painted_;
};

}  // namespace

std::vector<std::string> PaintedCheck::findings(const Node* root, const Rect& frame) {
    Painting painting;
    painting.visit(root);
    return painting.findings(frame);
}
