/*
 * Turns nodes into upright screen rectangles and does the arithmetic on them: cutting, comparing,
 * finding uncovered areas and printing. Node boxes come from the of() overloads, which map a
 * rectangle in the node's own space to the screen. Visibility starts from such a box, cuts it to a
 * frame and then to each clipping ancestor, and the aiming point is taken from what remains. An
 * empty rectangle means nothing is left, and it is tested with isEmpty rather than by its
 * position.
 */
#include "devkit/ScreenBox.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/ext/TableView.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

using namespace engine;

std::string ScreenBox::numberText(double value) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f", rounded(value));
    std::string shown = text;
    // The two decimals guarantee a point, so the zeros of a whole number are never eaten: "40.00"
    // becomes "40." and then "40", "12.50" becomes "12.5".
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

Rect ScreenBox::of(const Node* node) {
    const Size size = node->getContentSize();
    // A skeleton is drawn from its foot point up, its middle over it, and touched there.
    if (dynamic_cast<const spine::SkeletonAnimation*>(node) != nullptr) {
        return of(node, Rect(-size.width / 2, 0, size.width, size.height));
    }
    return of(node, Rect(Vec2::ZERO, size));
}

Rect ScreenBox::of(const Node* node, const Rect& part) {
    // All four corners are needed because a turned node's lowest or leftmost point can be any of
    // them. The result is the upright box around them, larger than the node itself when it is
    // turned at a slant.
    const Vec2 corners[] = {node->convertToWorldSpace(Vec2(part.getMinX(), part.getMinY())),
                            node->convertToWorldSpace(Vec2(part.getMaxX(), part.getMinY())),
                            node->convertToWorldSpace(Vec2(part.getMinX(), part.getMaxY())),
                            node->convertToWorldSpace(Vec2(part.getMaxX(), part.getMaxY()))};
    return Rect::around(corners);
}

Rect ScreenBox::inked(const Node* node) {
    const auto* text = dynamic_cast<const ui::Text*>(node);
    if (text == nullptr) return of(node);
    const Size box = node->getContentSize();
    const Size laid = text->getVirtualRendererSize();
    // Laid-out text larger than its box counts only up to the box, so the offsets below never go
    // negative.
    const float width = std::min(box.width, laid.width);
    const float height = std::min(box.height, laid.height);
    float x = 0;
    // In a box 200 wide, text laid out 120 wide starts at 40 when centred, at 80 when
    // right-aligned and at 0 otherwise.
    if (text->getTextHorizontalAlignment() == ui::TextHAlignment::CENTER) x = (box.width - width) / 2;
    if (text->getTextHorizontalAlignment() == ui::TextHAlignment::RIGHT) x = box.width - width;
    // The y axis points up, so top alignment, the default here, has the larger offset and bottom
    // alignment has 0.
    float y = box.height - height;
    if (text->getTextVerticalAlignment() == ui::TextVAlignment::CENTER) y = (box.height - height) / 2;
    if (text->getTextVerticalAlignment() == ui::TextVAlignment::BOTTOM) y = 0;
    // Still in the node's own space until here; of() applies the scale and turn.
    return of(node, Rect(x, y, width, height));
}

Rect ScreenBox::visibleFrame() {
    const Director* director = Director::getInstance();
    return Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Rect ScreenBox::noFrame() {
    // Large but finite, so the upper edges come out as ordinary numbers, -1e9 + 2e9 = 1e9, and
    // overlap() works unchanged.
    constexpr float kFar = 1e9f;
    return Rect(-kFar, -kFar, 2 * kFar, 2 * kFar);
}

bool ScreenBox::within(const Rect& box, const Rect& frame) {
    return box.getMinX() >= frame.getMinX() - kEdgeSlack && box.getMaxX() <= frame.getMaxX() + kEdgeSlack &&
           box.getMinY() >= frame.getMinY() - kEdgeSlack && box.getMaxY() <= frame.getMaxY() + kEdgeSlack;
}

bool ScreenBox::reachesInto(const Rect& box, const Rect& frame) {
    // Against a frame from 0 to 100, a box ending at 0.4 does not reach in and one ending at 0.6
    // does. The comparisons use edges, not area, which is why a box without size can pass.
    return box.getMaxX() > frame.getMinX() + kEdgeSlack && box.getMinX() < frame.getMaxX() - kEdgeSlack &&
           box.getMaxY() > frame.getMinY() + kEdgeSlack && box.getMinY() < frame.getMaxY() - kEdgeSlack;
}

bool ScreenBox::clips(const Node* node) {
    if (dynamic_cast<const ext::TableView*>(node) != nullptr) return true;
    const auto* layout = dynamic_cast<const ui::Layout*>(node);
    // A layout cuts its children only while its clipping is switched on, so the answer can change
    // at run time.
    return layout != nullptr && layout->isClippingEnabled();
}

bool ScreenBox::scrolls(const Node* node) {
    return dynamic_cast<const ui::ScrollView*>(node) || dynamic_cast<const ui::PageView*>(node) ||
           dynamic_cast<const ext::TableView*>(node);
}

bool ScreenBox::holdsOffViewContent(const Node* node) {
    return clips(node) || scrolls(node) || dynamic_cast<const ClippingNode*>(node);
}

Vec2 ScreenBox::aimAt(const Node* node, const Rect& frame) {
    // With a frame ending at x 60, a node from 0 to 100 is aimed at x 30, not at 50, which lies
    // close to the cut.
    const Rect part = visiblePart(node, frame);
    return centre(isEmpty(part) ? of(node) : part);
}

Rect ScreenBox::visiblePart(const Node* node, const Rect& frame) { return visiblePart(node, of(node), frame); }

Rect ScreenBox::visiblePart(const Node* node, const Rect& box, const Rect& frame, const Node** cutBy) {
    // Cleared first, so it stays null when the frame alone leaves nothing: the loop below is then
    // not entered.
    if (cutBy != nullptr) *cutBy = nullptr;
    Rect part = overlap(box, frame);
    // Starts at the parent, so a clipping node is not cut by itself. The walk ends once nothing is
    // left, which makes cutBy the nearest ancestor that removed the last of the box.
    for (const Node* up = node->getParent(); up != nullptr && !isEmpty(part); up = up->getParent()) {
        if (!clips(up)) continue;
        part = overlap(part, of(up));
        if (isEmpty(part) && cutBy != nullptr) *cutBy = up;
    }
    return part;
}

namespace {

// What is left of the part once the box is cut out of it: the strips beside the box, as
// high as the part, then those below and above it; none thinner than the slack.
void cutOut(const Rect& part, const Rect& box, std::vector<Rect>& left) {
    const auto keep = [&](float minX, float maxX, float minY, float maxY) {
        if (maxX - minX > ScreenBox::kEdgeSlack && maxY - minY > ScreenBox::kEdgeSlack) {
            left.emplace_back(minX, minY, maxX - minX, maxY - minY);
        }
    };
    // Needs a box that overlaps the part. Cutting a box of x 20 to 60, y 30 to 50 out of a part of
    // 0 to 100 both ways leaves 20x100 on the left, 40x100 on the right, 40x30 below and 40x50
    // above.
    const float middleMin = std::max(part.getMinX(), box.getMinX());
    const float middleMax = std::min(part.getMaxX(), box.getMaxX());
    keep(part.getMinX(), middleMin, part.getMinY(), part.getMaxY());
    keep(middleMax, part.getMaxX(), part.getMinY(), part.getMaxY());
    // The clamp gives a strip of no height when the box reaches past the part's edge, and keep()
    // drops it.
    keep(middleMin, middleMax, part.getMinY(), std::max(part.getMinY(), box.getMinY()));
    keep(middleMin, middleMax, std::min(part.getMaxY(), box.getMaxY()), part.getMaxY());
}

}  // namespace

std::vector<Rect> ScreenBox::bareParts(std::vector<Rect> boxes, const Rect& frame) {
    // The largest first: a background leaves nothing for the rest to cut.
    std::sort(boxes.begin(), boxes.end(),
              [](const Rect& a, const Rect& b) { return a.size.width * a.size.height > b.size.width * b.size.height; });
    std::vector<Rect> bare;
    if (!isEmpty(frame)) bare.push_back(frame);
    // The bare parts never overlap one another: each box either leaves a part whole or replaces it
    // with separate strips inside it.
    for (const Rect& box : boxes) {
        if (bare.empty()) break;
        std::vector<Rect> left;
        for (const Rect& part : bare) {
            // Boxes that only touch the part remove nothing from it.
            if (isEmpty(overlap(part, box))) {
                left.push_back(part);
            } else {
                cutOut(part, box, left);
            }
        }
        bare = std::move(left);
    }
    return bare;
}

Rect ScreenBox::overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    // Shared edges count as no overlap. Both sizes are zeroed, so a gap in one direction never
    // leaves a negative width or height.
    if (right <= left || top <= bottom) return Rect(left, bottom, 0, 0);
    return Rect(left, bottom, right - left, top - bottom);
}

Vec2 ScreenBox::centre(const Rect& box) { return Vec2(box.getMidX(), box.getMidY()); }

bool ScreenBox::isEmpty(const Rect& box) { return box.size.width <= 0 || box.size.height <= 0; }

double ScreenBox::rounded(double value) {
    const double cents = std::round(value * 100) / 100;
    // A value such as -0.004 rounds to negative zero, which equals 0 and is replaced by it.
    return cents == 0 ? 0 : cents;  // never "-0"
}

std::string ScreenBox::text(const Rect& box) {
    return "(" + numberText(box.origin.x) + ", " + numberText(box.origin.y) + ") " + numberText(box.size.width) + "x" +
           numberText(box.size.height);
}

std::string ScreenBox::pointText(const Vec2& point) {
    return "(" + numberText(point.x) + ", " + numberText(point.y) + ")";
}

std::string ScreenBox::frameText(const Rect& frame) {
    const std::string size = numberText(frame.size.width) + "x" + numberText(frame.size.height) + " frame";
    return frame.origin == Vec2::ZERO ? size : size + " from " + pointText(frame.origin);
}
