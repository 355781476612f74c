#include "TapCheck.h"

#include "TreeDump.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

bool hearsUnder(const Node* node) {
    if (Director::getInstance()->getEventDispatcher()->hearsTouches(node)) return true;
    const std::vector<Node*>& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return hearsUnder(child); });
}

// The node, one of its parents or one of the nodes under it hears touches.
bool hearsNearby(const Node* node) {
    for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (Director::getInstance()->getEventDispatcher()->hearsTouches(up)) return true;
    }
    return hearsUnder(node);
}

// Why nothing of the node is seen, for a node of which nothing is; `cutBy` the clipping
// view that left nothing of it, if one did.
std::string unseen(const Node* node, const Node* cutBy, const Rect& frame) {
    const Rect box = ScreenBox::of(node);
    if (ScreenBox::isEmpty(box)) return "nothing of it is seen: its box " + ScreenBox::text(box) + " is empty";
    if (cutBy != nullptr) return "nothing of it is seen: " + TreeDump::pathOf(cutBy) + " cuts it away";
    return "nothing of it is seen: " + ScreenBox::text(box) + " lies outside the " + ScreenBox::frameText(frame);
}

// The places of a node's seen part a finger tries, across and down, where its middle is taken.
constexpr int kAimSteps = 5;

// A shown sibling drawn after the node whose box holds the point: a building half behind
// the next one.
const Node* drawnOver(const Node* node, const Vec2& point) {
    const Node* parent = node->getParent();
    if (parent == nullptr) return nullptr;
    const std::vector<Node*>& siblings = parent->getChildren();
    const auto self = std::find(siblings.begin(), siblings.end(), node);
    if (self == siblings.end()) return nullptr;
    for (auto later = self + 1; later != siblings.end(); ++later) {
        const Node* sibling = *later;
        if (sibling->getLocalZOrder() < node->getLocalZOrder() || !sibling->isVisible()) continue;
        if (ScreenBox::of(sibling).containsPoint(point)) return sibling;
    }
    return nullptr;
}

// Whether a touch at the point reaches the node, as the dispatcher would hand it now.
TapCheck::Aim landing(const Node* node, const Vec2& point) {
    const std::string at = "the touch at " + ScreenBox::pointText(point);
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    for (const EventListenerTouchOneByOne* claimer : input->touchClaimersAt(point)) {
        const Node* taker = claimer->getAssociatedNode();
        if (TreeDump::holds(node, taker)) return {point, ""};
        // A holder may take the touches of what it shows, but not those its node would take
        // itself (a mask over a pop-up still scaling in); one that cannot be asked hit-tests
        // them itself.
        const bool holder = TreeDump::holds(taker, node);
        if (holder && (!claimer->claimsAt || !input->hearsTouches(node))) {
            // A holder that finds the picture under the finger finds the one drawn on top.
            const Node* over = input->hearsTouches(node) ? nullptr : drawnOver(node, point);
            if (over != nullptr) return {point, at + " lands on " + TreeDump::pathOf(over) + ", drawn over it"};
            return {point, ""};
        }
        if (!claimer->claimsAt && claimer->wouldSwallowAt(point)) {
            return {point, at + " may be taken by " + TreeDump::pathOf(taker) + ", whose listener cannot be asked"};
        }
        if (claimer->claimsAt && (holder || claimer->wouldSwallowAt(point))) {
            return {point, at + " is taken by " + TreeDump::pathOf(taker)};
        }
    }
    return {point, at + " reaches nothing"};
}

}  // namespace

std::string TapCheck::pointRefusal(const Vec2& point, const Rect& frame) {
    if (frame.containsPoint(point)) return "";
    return ScreenBox::pointText(point) + " lies outside the " + ScreenBox::frameText(frame);
}

TapCheck::Aim TapCheck::aim(Node* node, const Rect& frame) {
    if (const Node* hidden = TreeDump::firstHidden(node)) {
        return {{}, hidden == node ? "it is not shown" : "it is not shown: " + TreeDump::pathOf(hidden) + " is hidden"};
    }
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    if (widget != nullptr && (!widget->isEnabled() || !widget->isAncestorsEnabled())) {
        return {{}, "it takes no touches (" + TreeDump::touchRefusal(widget) + ")"};
    }
    // A screen may take the touches of what it holds, and a panel hand its own to a button in it.
    if (!hearsNearby(node)) return {{}, "it takes no touches (nothing in it or around it hears them)"};
    const Node* cutBy = nullptr;
    const Rect part = ScreenBox::visiblePart(node, ScreenBox::of(node), frame, &cutBy);
    if (ScreenBox::isEmpty(part)) return {{}, unseen(node, cutBy, frame)};
    // The middle of what is seen first; where another node covers it there, a finger takes
    // the first place of the seen part, row by row from the top left, that reaches the node
    // (a building half behind another, a corner left free by a column of buttons).
    const TapCheck::Aim middle = landing(node, ScreenBox::aimAt(node, frame));
    if (middle.refusal.empty()) return middle;
    for (int row = kAimSteps - 1; row >= 0; --row) {
        for (int column = 0; column < kAimSteps; ++column) {
            const Vec2 point(part.origin.x + part.size.width * (static_cast<float>(column) + 0.5f) / kAimSteps,
                             part.origin.y + part.size.height * (static_cast<float>(row) + 0.5f) / kAimSteps);
            const TapCheck::Aim other = landing(node, point);
            if (other.refusal.empty()) return other;
        }
    }
    return middle;
}
