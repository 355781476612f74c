#include "SeenChecks.h"

#include "BoxIndex.h"
#include "NodeLooks.h"
#include "TreeDump.h"
#include "Utils/Screen/CommonUtils.h"
#include "devkit/ScreenBox.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

using namespace engine;

namespace {

// Half of a node under one opaque thing hides it; what the float error of another frame's scale
// takes from a share is none of it (a text half under a mark stays half under).
const float kCoveredShare = 0.5f;
const float kShareError = 1e-4f;
// A picture less than this across both ways is lost under a fingertip, which covers about 80
// points of a phone's 720-point height: no face a finger finds a target by.
const float kFingerSide = 20;
// A mark less than this across both ways is a dot, too small to tell tabs apart by: small
// print is about this high.
const float kSeenMarkSide = 12;
// Two pictures more than this share on each other are a picture and its frame.
const float kFramedShare = 0.8f;
// A picture at most this many times a touch target's width and height, laid on it, is its face.
const float kFaceSpan = 2;
// A picture a frame is laid on is the size of an icon or a hero card at most: its shorter
// side this long, its longer one that.
const float kFramedShortSide = 300;
const float kFramedLongSide = 450;

float area(const Rect& box) { return box.size.width * box.size.height; }

int percentOf(float part, float whole) { return static_cast<int>(100 * (part / whole + kShareError)); }

bool smallerBothWays(const Rect& box, float side) { return box.size.width < side && box.size.height < side; }

// A shown node, the place it has in drawing order and the end of what it holds there, its
// box, the part of it a player sees and the layer of the root's that holds it (none for the
// root).
struct Drawn {
    const Node* node;
    int order;
    int end;
    Rect box;
    Rect seen;
    const Node* layer;
};

// The shown nodes in drawing order, a text's outline copies folded into it.
void collect(const Node* node, const Rect& frame, const Node* layer, const std::atomic<int>* stop,
             std::vector<Drawn>& out) {
    if (!node->isVisible() || (stop != nullptr && *stop != 0)) return;
    const Rect box = NodeLooks::showsText(node) ? ScreenBox::inked(node) : ScreenBox::of(node);
    const size_t at = out.size();
    out.push_back({node, static_cast<int>(at), 0, box, ScreenBox::visiblePart(node, box, frame), layer});
    for (const Node* child : node->getChildren()) {
        if (!isTextStrokeCopyName(child->getName())) collect(child, frame, layer != nullptr ? layer : child, stop, out);
    }
    out[at].end = static_cast<int>(out.size());
}

std::vector<Drawn> collected(const Node* root, const Rect& frame, const std::atomic<int>* stop) {
    std::vector<Drawn> drawn;
    collect(root, frame, nullptr, stop, drawn);
    return drawn;
}

// The drawn node `holder` is or holds `node`: all it holds is drawn right after it.
bool holds(const Drawn& holder, const Drawn& node) { return node.order >= holder.order && node.order < holder.end; }

// A picture that hides what is drawn before it under its box.
bool opaquePicture(const Node* node) {
    const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
    return !picture.name.empty() && node->getDisplayedOpacity() == 255 && NodeLooks::pictureFound(picture) &&
           !NodeLooks::seeThrough(node);
}

// A panel or a colour layer painted in one colour that hides what is drawn before it.
bool solidColour(const Node* node) {
    if (node->getDisplayedOpacity() != 255) return false;
    if (dynamic_cast<const LayerColor*>(node) != nullptr) return true;
    const auto* panel = dynamic_cast<const ui::Layout*>(node);
    return panel != nullptr && panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
           panel->getBackGroundColorOpacity() == 255;
}

// What a cover is named by in a finding: its picture, or its colour.
std::string coverName(const Node* node) {
    const std::string picture = NodeLooks::pictureOf(node).name;
    return picture.empty() ? "a solid colour" : picture;
}

// A picture a player would see were nothing over it, and miss: not one seen through (a shade,
// a shadow, a glow), which shows what lies beneath.
bool shownPicture(const Node* node) {
    const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
    return !picture.name.empty() && node->getDisplayedOpacity() > 0 && NodeLooks::pictureFound(picture) &&
           !NodeLooks::seeThrough(node);
}

// The nearest button holding the node, not the node itself; null when none does.
const Node* buttonAbove(const Node* node) {
    for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const ui::Button*>(up) != nullptr) return up;
    }
    return nullptr;
}

bool takesTouches(const Node* node) { return NodeLooks::touchesRefused(node).empty(); }

// The nearest view holding the node that scrolls what it holds; null when none does.
const Node* scrollViewAbove(const Node* node) {
    for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (ScreenBox::scrolls(up)) return up;
    }
    return nullptr;
}

// A shade over what lies beneath: a colour layer, or a panel with a colour behind it.
bool shade(const Node* node) {
    if (dynamic_cast<const LayerColor*>(node) != nullptr) return true;
    const auto* panel = dynamic_cast<const ui::Layout*>(node);
    return panel != nullptr && panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
           panel->getBackGroundColorOpacity() > 0;
}

// Something a player may press, now or once the screen lets them.
bool pressable(const Node* node) { return dynamic_cast<const ui::Button*>(node) != nullptr || takesTouches(node); }

// The view holding the node that the game greyed out and shut to touches, as it does under
// a dialog; null when there is none.
const Node* setBackView(const Node* node) {
    for (const Node* at = node; at != nullptr; at = at->getParent()) {
        const auto* widget = dynamic_cast<const ui::Widget*>(at);
        if (widget != nullptr && !widget->isEnabled() && widget->getOpacity() < 255) return at;
    }
    return nullptr;
}

// The node's own opaque picture, or its shown children's, fill the frame: one background, or
// its tiles.
bool ownPicturesFill(const Node* node, const Rect& frame) {
    std::vector<Rect> boxes;
    const auto add = [&](const Node* picture) {
        if (picture->isVisible() && opaquePicture(picture)) boxes.push_back(ScreenBox::of(picture));
    };
    add(node);
    for (const Node* child : node->getChildren()) add(child);
    return !boxes.empty() && ScreenBox::bareParts(boxes, frame).empty();
}

// A panel, not a list, that takes the touches over all of its box and draws over the whole
// frame itself: a screen opened over the one beneath, which is out of play while it stands.
// A see-through panel holding a few pictures hides nothing beneath it.
bool screenOver(const Node* node, const Rect& frame) {
    return dynamic_cast<const ui::Layout*>(node) != nullptr && !ScreenBox::scrolls(node) && takesTouches(node) &&
           ownPicturesFill(node, frame);
}

// A widget a player presses, as opposed to a panel, which may catch touches over a picture
// or around a window without showing anything of its own.
bool pressedWidget(const Node* node) {
    return dynamic_cast<const ui::Widget*>(node) != nullptr && dynamic_cast<const ui::Layout*>(node) == nullptr;
}

// What the covered check judges a node as.
enum class Kind { None, Text, Touch, Picture };

class Checks {
public:
    Checks(const Node* root, const Rect& frame, const std::atomic<int>* stop)
        : frame_(frame),
          drawn_(collected(root, frame, stop)),
          covers_(frame, drawn_.size()),
          pictures_(frame, drawn_.size()),
          pressables_(frame, drawn_.size()) {
        opaque_.reserve(drawn_.size());
        for (const Drawn& drawn : drawn_) {
            orders_.emplace(drawn.node, drawn.order);
            if (pressableLayers_.count(drawn.layer) == 0 && pressable(drawn.node)) pressableLayers_.insert(drawn.layer);
            opaque_.push_back(opaquePicture(drawn.node));
            if (ScreenBox::isEmpty(drawn.seen)) continue;
            if (opaque_.back() || solidColour(drawn.node)) covers_.add(drawn.order, drawn.seen);
            if (shownPicture(drawn.node)) pictures_.add(drawn.order, drawn.box);
            if (holdsPressable(drawn.node)) pressables_.add(drawn.order, drawn.seen);
        }
        reachBeneath();
    }

    // Where the topmost pop-up starts: what is drawn before it lies beneath on purpose. A
    // pop-up is a shade or a panel taking every touch over the frame, or a window opened
    // over the screen: a layer whose own opaque picture fills the frame. A picture filling
    // the frame in the layer of what it hides is no window: that content lies under its own
    // background.
    int firstUncovered(const Rect& frame) const {
        for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
            if (shade(it->node) && shadesAllBeneath(*it)) return it->order;
            if (!ScreenBox::within(frame, ScreenBox::of(it->node))) continue;
            if (shade(it->node) || screenOver(it->node, frame)) return it->order;
            if (opaque_[static_cast<size_t>(it->order)]) {
                if (const Drawn* window = windowOf(it->node)) return window->order;
            }
        }
        return 0;
    }

    void checkCovered(const Rect& frame) {
        const int from = firstUncovered(frame);
        for (const Drawn& target : drawn_) {
            if (target.order < from || ScreenBox::isEmpty(target.seen) || underDialog(target)) continue;
            const Kind kind = kindOf(target);
            if (kind == Kind::None) continue;
            const Drawn* cover = coverOver(target, kind);
            if (cover == nullptr) continue;
            const int share = percentOf(area(ScreenBox::overlap(cover->seen, target.seen)), area(target.seen));
            std::string what = "takes touches";
            if (kind == Kind::Text) what = TreeDump::quoted(*NodeLooks::textOf(target.node)) + " lies";
            if (kind == Kind::Picture) what = "[" + NodeLooks::pictureOf(target.node).name + "] lies";
            add("covered", target.node,
                what + " under " + TreeDump::pathOf(cover->node) + " [" + coverName(cover->node) + "] (" +
                    std::to_string(share) + " % of it)");
        }
    }

    // A button on its way (a dialog popping in) is judged once it has come to rest, at its
    // size then, as every check reading sizes judges it.
    void checkBlankButtons() {
        for (const Drawn& button : drawn_) {
            if (!pressedWidget(button.node) || ScreenBox::isEmpty(button.seen) || !takesTouches(button.node) ||
                NodeLooks::onItsWay(button.node) || drawsFindable(button.node)) {
                continue;
            }
            const bool draws = drawsAnything(button.node);
            if (pictureBeneath(button)) continue;
            add("blank-button", button.node,
                "takes touches at " + ScreenBox::text(button.seen) +
                    (draws ? " and shows no picture a finger finds (each less than " +
                                 ScreenBox::numberText(kFingerSide) + " points across), caption or drawn child"
                           : " and shows no picture, caption or drawn child"));
        }
    }

    // Sibling tabs that show one picture and nothing else telling them apart: their
    // captions or icons are missing. Each is named beside the first of its kind.
    void checkAlikeTabs() {
        std::map<std::tuple<const Node*, std::string, std::string>, const Node*> firsts;
        for (const Drawn& tab : drawn_) {
            if (!tabLike(tab)) continue;
            const std::string picture = NodeLooks::pictureOf(tab.node).name;
            const auto [first, isFirst] =
                firsts.emplace(std::make_tuple(tab.node->getParent(), picture, tellOf(tab.node)), tab.node);
            if (isFirst) continue;
            add("alike-tabs", tab.node,
                "shows [" + picture + "] as its sibling " + TreeDump::pathOf(first->second) +
                    " does, with no caption or icon telling them apart");
        }
    }

    void checkEmptyPictures() {
        for (const Drawn& picture : drawn_) {
            const bool pictureNode =
                dynamic_cast<const ui::ImageView*>(picture.node) != nullptr || typeid(*picture.node) == typeid(Sprite);
            if (!pictureNode || !NodeLooks::pictureOf(picture.node).name.empty() ||
                !picture.node->getChildren().empty()) {
                continue;
            }
            add("empty-picture", picture.node,
                "at " + ScreenBox::text(ScreenBox::of(picture.node)) + " shows no picture");
        }
    }

    void checkOwnNames() {
        for (const Drawn& text : drawn_) {
            const std::string* shown = NodeLooks::textOf(text.node);
            if (shown == nullptr || shown->empty() || *shown != text.node->getName()) continue;
            add("own-name", text.node, "reads its own name");
        }
    }

    std::vector<std::string> findings;

private:
    // The edges of a box: least left and bottom, most right and top.
    struct Reach {
        float left = std::numeric_limits<float>::infinity();
        float bottom = std::numeric_limits<float>::infinity();
        float right = -std::numeric_limits<float>::infinity();
        float top = -std::numeric_limits<float>::infinity();
    };

    // For each place in drawing order, how far what is seen drawing itself before it reaches,
    // leaving out the nodes holding what is drawn there: all else drawn before has ended.
    void reachBeneath() {
        std::vector<std::vector<int>> endingAt(drawn_.size() + 1);
        for (const Drawn& drawn : drawn_) {
            if (!ScreenBox::isEmpty(drawn.seen) && NodeLooks::drawsItself(drawn.node)) {
                endingAt[static_cast<size_t>(drawn.end)].push_back(drawn.order);
            }
        }
        Reach reach;
        reachBeneath_.reserve(drawn_.size());
        for (size_t at = 0; at < drawn_.size(); ++at) {
            for (const int ended : endingAt[at]) {
                const Rect& seen = drawn_[static_cast<size_t>(ended)].seen;
                reach.left = std::min(reach.left, seen.getMinX());
                reach.bottom = std::min(reach.bottom, seen.getMinY());
                reach.right = std::max(reach.right, seen.getMaxX());
                reach.top = std::max(reach.top, seen.getMaxY());
            }
            reachBeneath_.push_back(reach);
        }
    }

    // A shade over all that is drawn before it and seen, though not over the whole frame: the
    // pop-up of a screen its game leaves at the design's size on a wider phone. The layers
    // and panels holding it are the screen it stands on.
    bool shadesAllBeneath(const Drawn& shade) const {
        const Rect box = ScreenBox::of(shade.node);
        const Reach& reach = reachBeneath_[static_cast<size_t>(shade.order)];
        const float slack = ScreenBox::kEdgeSlack;
        return !(reach.left < box.getMinX() - slack) && !(reach.right > box.getMaxX() + slack) &&
               !(reach.bottom < box.getMinY() - slack) && !(reach.top > box.getMaxY() + slack);
    }

    // The nearest layer holding the node.
    const Drawn* windowOf(const Node* node) const {
        for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
            if (dynamic_cast<const Layer*>(up) != nullptr) return drawnOf(up);
        }
        return nullptr;
    }

    // A picture laid on an icon-sized picture drawn before it that it surrounds, the two of
    // about one box: a frame on an icon or a card, open in the middle in a real picture, the
    // icon drawn at any strength (dimmed for one not yet won). A picture on a dialog's
    // background of its size hides the dialog; one on a touch target's own picture is its
    // face (unless it takes the touches itself, as a card's frame does).
    bool frames(const Drawn& cover, const Drawn& target, Kind kind) const {
        if (!opaque_[static_cast<size_t>(cover.order)]) return false;
        return pictureBefore(cover, kFramedShare, [&](const Drawn& framed) {
                   const Size size = framed.box.size;
                   return (&framed != &target || kind == Kind::Picture || takesTouches(cover.node)) &&
                          std::min(size.width, size.height) <= kFramedShortSide &&
                          std::max(size.width, size.height) <= kFramedLongSide &&
                          ScreenBox::within(framed.box, cover.box);
               }) != nullptr;
    }

    // A shown tab: a check box with a picture of its own among siblings of which one is
    // picked, as a row of tabs always has one.
    bool tabLike(const Drawn& drawn) {
        if (dynamic_cast<const ui::CheckBox*>(drawn.node) == nullptr || ScreenBox::isEmpty(drawn.seen) ||
            NodeLooks::pictureOf(drawn.node).name.empty() || NodeLooks::onItsWay(drawn.node)) {
            return false;
        }
        const Node* parent = drawn.node->getParent();
        const auto known = picked_.find(parent);
        if (known != picked_.end()) return known->second;
        const std::vector<Node*>& siblings = parent->getChildren();
        const bool picked = std::any_of(siblings.begin(), siblings.end(), [](const Node* sibling) {
            const auto* box = dynamic_cast<const ui::CheckBox*>(sibling);
            return box != nullptr && sibling->isVisible() && box->isSelected();
        });
        picked_.emplace(parent, picked);
        return picked;
    }

    // What tells a touch target apart from one of its siblings: its caption, and the pictures
    // and texts shown in it (a mark on its way at the size it comes to rest at, unknown yet:
    // taken as seen).
    const std::string& tellOf(const Node* node) {
        const auto known = tells_.find(node);
        if (known != tells_.end()) return known->second;
        std::string tell;
        if (const auto* button = dynamic_cast<const ui::Button*>(node)) tell += button->getTitleText();
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible() || isTextStrokeCopyName(child->getName())) continue;
            const std::string* text = NodeLooks::textOf(child);
            const bool seenMark = NodeLooks::onItsWay(child) || !smallerBothWays(ScreenBox::of(child), kSeenMarkSide);
            tell += "[" + (seenMark ? NodeLooks::pictureOf(child).name : std::string()) + "|" +
                    (text != nullptr ? *text : "") + "|" + tellOf(child) + "]";
        }
        return tells_.emplace(node, std::move(tell)).first->second;
    }

    // A picture that takes no touches laid on a touch target and belonging to it: the icon or
    // frame a player sees and taps it by. It lies within the target's box, or in the button
    // that holds the target and not much larger than it. One a finger cannot find is no face;
    // one only standing at the target's place hides it. (A picture in the target itself is
    // part of it.)
    static bool faces(const Drawn& target, const Drawn& cover) {
        if (takesTouches(cover.node) || smallerBothWays(cover.box, kFingerSide)) return false;
        if (ScreenBox::within(cover.box, target.box)) return true;
        const Node* button = buttonAbove(target.node);
        return button != nullptr && cover.seen.size.width <= kFaceSpan * target.seen.size.width &&
               cover.seen.size.height <= kFaceSpan * target.seen.size.height && TreeDump::holds(button, cover.node);
    }

    // A picture laid over a picture that belongs with it: content within the box of the
    // background it lies on, the two of about one box (a plate and what is laid on it), or
    // another piece of the one button both are parts of (an item's frame over its icon).
    static bool laidWith(const Drawn& target, const Drawn& cover) {
        const float both = area(ScreenBox::overlap(cover.box, target.box));
        if (ScreenBox::within(cover.box, target.box) ||
            (both > kFramedShare * area(cover.box) && both > kFramedShare * area(target.box))) {
            return true;
        }
        const Node* button = buttonAbove(target.node);
        return button != nullptr && TreeDump::holds(button, cover.node);
    }

    // In a view the game greyed out and shut to touches, under a dialog drawn after it: a
    // node over the view, outside it, that is or holds something to press.
    bool underDialog(const Drawn& target) {
        const Node* view = setBackView(target.node);
        const Drawn* drawnView = view != nullptr ? drawnOf(view) : nullptr;
        if (drawnView == nullptr) return false;
        const auto known = underDialog_.find(view);
        if (known != underDialog_.end()) return known->second;
        const std::vector<int> near = pressables_.near(drawnView->seen);
        const bool under = std::any_of(near.begin(), near.end(), [&](int at) {
            const Drawn& dialog = drawn_[static_cast<size_t>(at)];
            return dialog.order > drawnView->order && !holds(*drawnView, dialog) &&
                   !ScreenBox::isEmpty(ScreenBox::overlap(dialog.seen, drawnView->seen));
        });
        underDialog_.emplace(view, under);
        return under;
    }

    bool holdsPressable(const Node* node) {
        if (!node->isVisible()) return false;
        const auto known = holdsPressable_.find(node);
        if (known != holdsPressable_.end()) return known->second;
        bool holding = pressable(node);
        for (const Node* child : node->getChildren()) {
            if (holding) break;
            holding = holdsPressable(child);
        }
        holdsPressable_.emplace(node, holding);
        return holding;
    }

    // The node or a shown node in it draws something a finger finds: no picture less than a
    // fingertip across alone.
    static bool drawsFindable(const Node* node) {
        if (!node->isVisible()) return false;
        if (NodeLooks::drawsItself(node) && !onlyATinyPicture(node)) return true;
        const std::vector<Node*>& children = node->getChildren();
        return std::any_of(children.begin(), children.end(), [](const Node* child) { return drawsFindable(child); });
    }

    // A picture on its way is judged at the size it comes to rest at: not yet.
    static bool onlyATinyPicture(const Node* node) {
        if (NodeLooks::pictureOf(node).name.empty() || !smallerBothWays(ScreenBox::of(node), kFingerSide) ||
            NodeLooks::onItsWay(node)) {
            return false;
        }
        const auto* button = dynamic_cast<const ui::Button*>(node);
        const bool caption = button != nullptr && button->getTitleText().find_first_not_of(' ') != std::string::npos;
        return !caption && !NodeLooks::showsText(node);
    }

    // The node or a shown node in it draws something.
    bool drawsAnything(const Node* node) {
        if (!node->isVisible()) return false;
        const auto known = drawsAnything_.find(node);
        if (known != drawsAnything_.end()) return known->second;
        bool draws = NodeLooks::drawsItself(node);
        for (const Node* child : node->getChildren()) {
            if (draws) break;
            draws = drawsAnything(child);
        }
        drawsAnything_.emplace(node, draws);
        return draws;
    }

    const Drawn* drawnOf(const Node* node) const {
        const auto found = orders_.find(node);
        return found != orders_.end() ? &drawn_[static_cast<size_t>(found->second)] : nullptr;
    }

    // A picture on a layer of the root's own with nothing to press: a tip or a notice over
    // the screen, which blocks nothing and goes by itself.
    bool notice(const Drawn& target, const Drawn& cover) const {
        return cover.layer != target.layer && pressableLayers_.count(cover.layer) == 0;
    }

    // What the covered check judges a node as: a text, a touch target that shows something, a
    // picture, or none of these.
    Kind kindOf(const Drawn& target) {
        if (NodeLooks::showsText(target.node)) return Kind::Text;
        if (takesTouches(target.node) && drawsAnything(target.node)) return Kind::Touch;
        // A picture no bigger than a dot hidden is nothing a player misses: a bar's end piece.
        // A background, half the frame or more both ways, lies under the content on it.
        const bool background =
            target.box.size.width >= frame_.size.width / 2 && target.box.size.height >= frame_.size.height / 2;
        const bool judged = shownPicture(target.node) && !smallerBothWays(target.box, kSeenMarkSide) && !background;
        return judged ? Kind::Picture : Kind::None;
    }

    // The first opaque picture or solid colour drawn after the target, not in it nor a frame
    // nor a touch target's face nor a picture's fellow nor a notice, that hides at least half
    // of what is seen of it.
    const Drawn* coverOver(const Drawn& target, Kind kind) const {
        // A picture in a list or a dragged map is judged only under what scrolls with it: from
        // under a fixed bar or another parallax layer the player drags it.
        const Node* view = kind == Kind::Picture ? scrollViewAbove(target.node) : nullptr;
        const Drawn* scrolled = view != nullptr ? drawnOf(view) : nullptr;
        for (const int at : covers_.near(target.seen)) {
            const Drawn& cover = drawn_[static_cast<size_t>(at)];
            // A picture still on its way (a bar sliding down) is judged where it comes to rest,
            // once the screen has settled.
            if (cover.order <= target.order || holds(target, cover) || frames(cover, target, kind) ||
                notice(target, cover) || NodeLooks::onItsWay(cover.node)) {
                continue;
            }
            if (kind == Kind::Touch && faces(target, cover)) continue;
            if (kind == Kind::Picture &&
                (laidWith(target, cover) || (scrolled != nullptr && !holds(*scrolled, cover)))) {
                continue;
            }
            const float covered = area(ScreenBox::overlap(cover.seen, target.seen));
            if (covered >= (kCoveredShare - kShareError) * area(target.seen)) return &cover;
        }
        return nullptr;
    }

    // An opaque picture drawn before the button that it mostly lies on, and that mostly lies
    // under it: the button is a touch area over that picture.
    bool pictureBeneath(const Drawn& button) const {
        return pictureBefore(button, kCoveredShare,
                             [&](const Drawn& picture) { return opaque_[static_cast<size_t>(picture.order)]; }) != nullptr;
    }

    // A seen picture a player sees, drawn before `top`, as `fits` asks, that shares more than
    // `share` of each one's whole box, as the layout lays them, however much of them a list's
    // edge cuts away.
    template <typename Fits>
    const Drawn* pictureBefore(const Drawn& top, float share, const Fits& fits) const {
        for (const int at : pictures_.near(top.box)) {
            if (at >= top.order) break;
            const Drawn& picture = drawn_[static_cast<size_t>(at)];
            const float both = area(ScreenBox::overlap(picture.box, top.box));
            if (both > share * area(top.box) && both > share * area(picture.box) && fits(picture)) return &picture;
        }
        return nullptr;
    }

    void add(const char* check, const Node* node, const std::string& what) {
        findings.push_back(std::string("check ") + check + ": " + TreeDump::pathOf(node) + " " + what);
    }

    Rect frame_;
    std::vector<Drawn> drawn_;
    std::unordered_map<const Node*, int> orders_;
    // Whether each drawn node is an opaque picture.
    std::vector<bool> opaque_;
    // The seen opaque pictures and solid colours by what is seen of them, the seen shown
    // pictures by their whole boxes, and what holds something to press by what is seen of it.
    BoxIndex covers_;
    BoxIndex pictures_;
    BoxIndex pressables_;
    std::vector<Reach> reachBeneath_;
    std::set<const Node*> pressableLayers_;
    std::unordered_map<const Node*, bool> picked_;
    std::unordered_map<const Node*, std::string> tells_;
    std::unordered_map<const Node*, bool> underDialog_;
    std::unordered_map<const Node*, bool> holdsPressable_;
    std::unordered_map<const Node*, bool> drawsAnything_;
};

}  // namespace

std::vector<std::string> SeenChecks::findings(const Node* root, const Rect& frame, const std::atomic<int>* stop) {
    Checks checks(root, frame, stop);
    if (stop != nullptr && *stop != 0) return {};
    checks.checkCovered(frame);
    checks.checkBlankButtons();
    checks.checkAlikeTabs();
    checks.checkEmptyPictures();
    checks.checkOwnNames();
    return checks.findings;
}
