#include "DumpChecks.h"

#include "BoxIndex.h"
#include "Communication/SocketCommunicator.h"
#include "NodeLooks.h"
#include "PaintedCheck.h"
#include "SeenChecks.h"
#include "ToolModule/CustomPop.h"
#include "TreeDump.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/WindowScroller.h"
#include "Utils/Tables/DataManager.h"
#include "devkit/OutlineCopy.h"
#include "devkit/ScreenBox.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

using namespace engine;

namespace {

float area(const Rect& box) { return box.size.width * box.size.height; }

// Texts whose seen parts overlap by more than this share of the smaller one's are piled:
// past a third, whole letters of one are lost under the other; less is two tight lines
// touching, one's descenders over the next one's capitals.
const float kPiledShare = 0.3f;
// A picture more than this many frames wide or tall is drawn at a size nobody meant; on a
// phone that shows less than the design area, as many design areas: a background made for the
// widest phones is twice the design's width.
const float kMostFrames = 2;

// The link's give-up pop-up, shown; null when there is none.
const CustomPop* giveUpPop(const Node* node) {
    if (!node->isVisible()) return nullptr;
    if (const auto* pop = dynamic_cast<const CustomPop*>(node)) {
        const std::string giveUp =
            DataManager::getInstance()->searchCommonTexdtById(SocketCommunicator::kTextReconnectFailed);
        if (!giveUp.empty() && pop->getText() == giveUp) return pop;
    }
    for (const Node* child : node->getChildren()) {
        if (const CustomPop* pop = giveUpPop(child)) return pop;
    }
    return nullptr;
}

// A shown node drawn before the pop-up, outside it and not holding it: the screen beneath.
const Node* shownBeneath(const Node* root, const Node* pop) {
    for (const Node* child : root->getChildren()) {
        if (child == pop) return nullptr;
        if (!child->isVisible()) continue;
        return TreeDump::holds(child, pop) ? shownBeneath(child, pop) : child;
    }
    return nullptr;
}


// A node that hides what is drawn before it under its box: a picture, or a shade.
bool covers(const Node* node) {
    if (const auto* shade = dynamic_cast<const LayerColor*>(node)) return shade->getOpacity() > 0;
    const auto* panel = dynamic_cast<const ui::Layout*>(node);
    if (panel != nullptr && panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
        panel->getBackGroundColorOpacity() > 0) {
        return true;
    }
    return !NodeLooks::pictureOf(node).name.empty();
}

class Walk {
public:
    Walk(const Rect& frame, const std::atomic<int>* stop) : frame_(frame), stop_(stop), coverIndex_(frame, 0) {}

    // A stop was asked: the walk goes no further.
    bool stopped() {
        stopped_ = stopped_ || (stop_ != nullptr && *stop_ != 0);
        return stopped_;
    }

    struct Held {
        bool offView = false;  // by a scroll or clipping view
        bool scrolled = false;  // by a scroll view
        bool throughWindow = false;  // by a child its screen moves through the window itself
    };

    void visit(const Node* node, Held held) {
        if (!node->isVisible() || stopped()) return;
        ++drawn_;
        if (covers(node)) covers_.push_back({node, drawn_, ScreenBox::visiblePart(node, frame_)});
        checkOutline(node);
        // What its screen moves through the window is brought in later while it lies wholly
        // off the frame; on the frame it is judged as anything else, so what overflows it is seen.
        const bool comesLater = held.throughWindow && !ScreenBox::reachesInto(ScreenBox::of(node), frame_);
        checkTouchTarget(node, held.offView || comesLater);
        checkPicture(node, held.offView || comesLater);
        checkCutPicture(node, held.offView || held.throughWindow);
        checkText(node, held.scrolled || comesLater);
        held.offView = held.offView || ScreenBox::holdsOffViewContent(node);
        held.scrolled = held.scrolled || ScreenBox::scrolls(node);
        const auto* scroller = dynamic_cast<const WindowScroller*>(node);
        for (const Node* child : node->getChildren()) {
            if (isTextStrokeCopyName(child->getName())) continue;
            Held childHeld = held;
            childHeld.throughWindow = held.throughWindow || (scroller != nullptr && scroller->scrollsThroughWindow(child));
            visit(child, childHeld);
        }
    }

    // Texts are compared once all are known, each with those near it.
    void checkPiles() {
        BoxIndex texts(frame_, texts_.size());
        for (size_t at = 0; at < texts_.size(); ++at) texts.add(static_cast<int>(at), texts_[at].seen);
        coverIndex_ = BoxIndex(frame_, covers_.size());
        for (size_t at = 0; at < covers_.size(); ++at) {
            if (!ScreenBox::isEmpty(covers_[at].seen)) coverIndex_.add(static_cast<int>(at), covers_[at].seen);
        }
        for (size_t first = 0; first < texts_.size(); ++first) {
            for (const int second : texts.near(texts_[first].seen)) {
                if (static_cast<size_t>(second) > first) checkPile(texts_[first], texts_[static_cast<size_t>(second)]);
            }
        }
    }

    void checkGiveUp(const Node* root) {
        const CustomPop* pop = giveUpPop(root);
        const Node* beneath = pop != nullptr ? shownBeneath(root, pop) : nullptr;
        if (beneath == nullptr) return;
        add("under-give-up", pop, "shows the link's give-up pop-up over " + TreeDump::pathOf(beneath));
    }

    std::vector<std::string> findings;

private:
    // A node drawn `order`-th, in tree order, seen at `seen`.
    struct Seen {
        const Node* node;
        int order;
        Rect seen;
    };

    // Between the two texts, a picture or a shade over the place where they meet: the later
    // text stands on a window over the earlier one.
    bool coveredBetween(const Seen& lower, const Seen& upper, const Rect& both) const {
        const std::vector<int> near = coverIndex_.near(both);
        return std::any_of(near.begin(), near.end(), [&](int at) {
            const Seen& cover = covers_[static_cast<size_t>(at)];
            return cover.order > lower.order && cover.order < upper.order && ScreenBox::overlap(cover.seen, both) == both;
        });
    }

    void checkOutline(const Node* node) {
        const auto* text = dynamic_cast<const ui::Text*>(node);
        if (text == nullptr) return;
        for (const Node* child : node->getChildren()) {
            const auto* copy = dynamic_cast<const ui::Text*>(child);
            if (copy == nullptr || !isTextStrokeCopyName(copy->getName()) || isOutlineCopyOf(copy, text)) continue;
            add("stale-outline", node,
                "holds " + TreeDump::quoted(text->getString()) + ", its outline " +
                    TreeDump::quoted(copy->getString()));
            return;
        }
    }

    void checkTouchTarget(const Node* node, bool held) {
        if (held || !NodeLooks::touchesRefused(node).empty() || NodeLooks::onItsWay(node)) return;
        const Rect box = ScreenBox::of(node);
        if (ScreenBox::within(box, frame_)) return;
        const bool partly = ScreenBox::reachesInto(box, frame_);
        if (partly && !seenCut(node, box)) return;
        const std::string where = partly ? ", reaching " + reachOut(box) + " of the " : ", wholly outside the ";
        add("off-frame-touch", node, "takes touches at " + ScreenBox::text(box) + where + ScreenBox::frameText(frame_));
    }

    // A player sees a target cut by the frame where it draws itself, or is a view whose content
    // lies in it; one holding the whole frame is a screen or a shade taking the touches around
    // its content, and an invisible catcher shows nothing to cut.
    bool seenCut(const Node* node, const Rect& box) const {
        if (ScreenBox::within(frame_, box)) return false;
        return NodeLooks::drawsItself(node) || ScreenBox::holdsOffViewContent(node);
    }

    // How far the box reaches past each edge of the frame it lies partly on: "60 past the
    // right and 40 past the top".
    std::string reachOut(const Rect& box) const {
        const std::pair<const char*, float> edges[] = {
            {"left", frame_.getMinX() - box.getMinX()},
            {"right", box.getMaxX() - frame_.getMaxX()},
            {"bottom", frame_.getMinY() - box.getMinY()},
            {"top", box.getMaxY() - frame_.getMaxY()},
        };
        std::string reach;
        for (const auto& [edge, past] : edges) {
            if (past <= ScreenBox::kEdgeSlack) continue;
            reach += (reach.empty() ? "" : " and ") + ScreenBox::numberText(past) + " past the " + edge;
        }
        return reach;
    }

    void checkPicture(const Node* node, bool held) {
        const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
        if (picture.name.empty()) return;
        if (!NodeLooks::pictureFound(picture)) {
            add("missing-picture", node, "shows " + picture.name + ", which no search path holds");
        }
        const Rect box = ScreenBox::of(node);
        if (held || !oversized(box)) return;
        const Size measure = measureOf();
        const std::string against = measure == frame_.size ? ScreenBox::frameText(frame_)
                                                                : ScreenBox::numberText(measure.width) + "x" +
                                                                      ScreenBox::numberText(measure.height) +
                                                                      " design area";
        add("oversized-picture", node,
            "shows " + picture.name + " at " + ScreenBox::text(box) + ", more than twice the " + against);
    }

    // The frame, or the design area where it shows less.
    Size measureOf() const {
        const Size design = Director::getInstance()->getWinSize();
        return Size(std::max(frame_.size.width, design.width), std::max(frame_.size.height, design.height));
    }

    bool oversized(const Rect& box) const {
        const Size measure = measureOf();
        return box.size.width > kMostFrames * measure.width || box.size.height > kMostFrames * measure.height;
    }

    // A picture partly past the frame's edge, taking no touches (off-frame-touch judges those):
    // a player sees it cut, unless it bleeds.
    void checkCutPicture(const Node* node, bool held) {
        const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
        if (held || picture.name.empty() || node->getDisplayedOpacity() == 0 || !NodeLooks::pictureFound(picture) ||
            NodeLooks::touchesRefused(node).empty() || NodeLooks::onItsWay(node)) {
            return;
        }
        const Rect box = ScreenBox::of(node);
        if (oversized(box) || ScreenBox::within(box, frame_) || !ScreenBox::reachesInto(box, frame_) ||
            bleeds(node, box)) {
            return;
        }
        add("cut-picture", node,
            "shows " + picture.name + " at " + ScreenBox::text(box) + ", reaching " + reachOut(box) + " of the " +
                ScreenBox::frameText(frame_));
    }

    // Wherever the frame cuts the node's box, it is meant to reach past that edge: a band across
    // the whole frame (a background over all of it is a band both ways), a background piece
    // laid to the design area's edge and spanning half of it along that edge (it bleeds off a
    // screen narrower than the design), or a picture hung from the edge by an edge of its own
    // (a beam coming in from above, swaying).
    bool bleeds(const Node* node, const Rect& box) const {
        const Rect design(Vec2::ZERO, Director::getInstance()->getWinSize());
        const float slack = ScreenBox::kEdgeSlack;
        // Hung from an edge of its own, laid on the frame's.
        const Vec2 anchor = node->convertToWorldSpace(node->getAnchorPointInPoints());
        const Vec2 hung = node->getAnchorPoint();
        const auto on = [&](float own, float edgeOfOwn, float at, float edge) {
            return own == edgeOfOwn && std::abs(at - edge) <= slack;
        };
        const bool across = box.getMinX() <= frame_.getMinX() + slack && box.getMaxX() >= frame_.getMaxX() - slack;
        const bool upright = box.getMinY() <= frame_.getMinY() + slack && box.getMaxY() >= frame_.getMaxY() - slack;
        const bool tall = box.size.height >= design.size.height / 2 - slack;
        const bool wide = box.size.width >= design.size.width / 2 - slack;
        const struct {
            float past;  // beyond the frame's edge
            bool meant;
        } sides[] = {
            {frame_.getMinX() - box.getMinX(), across || on(hung.x, 0, anchor.x, frame_.getMinX()) ||
                                                   (tall && box.getMinX() <= design.getMinX() + slack)},
            {box.getMaxX() - frame_.getMaxX(), across || on(hung.x, 1, anchor.x, frame_.getMaxX()) ||
                                                   (tall && box.getMaxX() >= design.getMaxX() - slack)},
            {frame_.getMinY() - box.getMinY(), upright || on(hung.y, 0, anchor.y, frame_.getMinY()) ||
                                                   (wide && box.getMinY() <= design.getMinY() + slack)},
            {box.getMaxY() - frame_.getMaxY(), upright || on(hung.y, 1, anchor.y, frame_.getMaxY()) ||
                                                   (wide && box.getMaxY() >= design.getMaxY() - slack)},
        };
        return std::all_of(std::begin(sides), std::end(sides),
                           [](const auto& side) { return side.past <= ScreenBox::kEdgeSlack || side.meant; });
    }

    void checkText(const Node* node, bool scrolled) {
        if (!NodeLooks::showsText(node)) return;
        const Rect inked = ScreenBox::inked(node);
        const Rect seen = ScreenBox::visiblePart(node, inked, frame_);
        // A text on its way (a damage number rising, a bar sliding in) passes the others and the frame.
        const bool onItsWay = NodeLooks::onItsWay(node);
        if (!ScreenBox::isEmpty(seen) && !onItsWay) texts_.push_back({node, drawn_, seen});
        if (scrolled || onItsWay) return;
        // What a clipping view cuts away is not seen reaching out either.
        const Rect box = ScreenBox::visiblePart(node, inked, ScreenBox::noFrame());
        if (ScreenBox::isEmpty(box) || ScreenBox::within(box, frame_)) return;
        add("off-frame-text", node,
            TreeDump::quoted(*NodeLooks::textOf(node)) + " at " + ScreenBox::text(box) + " reaches outside the " +
                ScreenBox::frameText(frame_));
    }

    void checkPile(const Seen& first, const Seen& second) {
        if (TreeDump::holds(first.node, second.node) || TreeDump::holds(second.node, first.node)) return;
        const Rect both = ScreenBox::overlap(first.seen, second.seen);
        const float smaller = std::min(area(first.seen), area(second.seen));
        if (ScreenBox::isEmpty(both) || area(both) <= kPiledShare * smaller) return;
        if (coveredBetween(first, second, both)) return;
        const int share = static_cast<int>(100 * area(both) / smaller);
        add("piled-texts", second.node,
            TreeDump::quoted(*NodeLooks::textOf(second.node)) + " lies on " + TreeDump::pathOf(first.node) + " " +
                TreeDump::quoted(*NodeLooks::textOf(first.node)) + " (" + std::to_string(share) + " % of the smaller)");
    }

    void add(const char* check, const Node* node, const std::string& what) {
        findings.push_back(std::string("check ") + check + ": " + TreeDump::pathOf(node) + " " + what);
    }

    Rect frame_;
    const std::atomic<int>* stop_;
    bool stopped_ = false;
    int drawn_ = 0;
    std::vector<Seen> texts_;
    std::vector<Seen> covers_;
    // The covers seen, by where; laid once the walk is done.
    BoxIndex coverIndex_;
};

}  // namespace

std::vector<std::string> DumpChecks::findings(Node* root, const Rect& frame, When when, const std::atomic<int>* stop) {
    Walk walk(frame, stop);
    if (root == nullptr || TreeDump::firstHidden(root->getParent()) != nullptr) return walk.findings;
    walk.visit(root, {});
    if (walk.stopped()) return {};
    walk.checkPiles();
    if (when == When::Ending) walk.checkGiveUp(root);
    std::vector<std::string> seen = SeenChecks::findings(root, frame, stop);
    if (walk.stopped()) return {};
    for (std::string& finding : seen) walk.findings.push_back(std::move(finding));
    for (std::string& finding : PaintedCheck::findings(root, frame)) walk.findings.push_back(std::move(finding));
    if (walk.stopped()) return {};
    return walk.findings;
}
