#include "SeenChecks.h"

#include "NodeLooks.h"
#include "devkit/ScreenBox.h"
#include "TreeDump.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <set>
#include <typeinfo>

using namespace engine;

namespace {

// More than this share of a node under one picture hides it; what the float error of another
// frame's scale adds to a share is none of it (a text half under a mark stays half under).
const float kCoveredShare = 0.5f;
const float kShareError = 1e-4f;
// Two pictures more than this share on each other are a picture and its frame.
const float kFramedShare = 0.8f;
// A picture at most this many times a touch target's width and height, laid on it, is its face.
const float kFaceSpan = 2;

float area(const Rect& box) { return box.size.width * box.size.height; }

int percentOf(float part, float whole) { return static_cast<int>(100 * part / whole); }

// A shown node, the place it has in drawing order, its box, the part of it a player sees
// and the layer of the root's that holds it (none for the root).
struct Drawn {
    const Node* node;
    int order;
    Rect box;
    Rect seen;
    const Node* layer;
};

// The shown nodes in drawing order, a text's outline copies folded into it.
void collect(const Node* node, const Rect& frame, const Node* layer, std::vector<Drawn>& out) {
    if (!node->isVisible()) return;
    const Rect box = NodeLooks::showsText(node) ? ScreenBox::inked(node) : ScreenBox::of(node);
    out.push_back({node, static_cast<int>(out.size()), box, ScreenBox::visiblePart(node, box, frame), layer});
    for (const Node* child : node->getChildren()) {
        if (!isTextStrokeCopyName(child->getName())) collect(child, frame, layer != nullptr ? layer : child, out);
    }
}

// A picture that hides what is drawn before it under its box.
bool opaquePicture(const Node* node) {
    const NodeLooks::Picture picture = NodeLooks::pictureOf(node);
    return !picture.name.empty() && node->getDisplayedOpacity() == 255 && NodeLooks::pictureFound(picture);
}

bool takesTouches(const Node* node) { return NodeLooks::touchesRefused(node).empty(); }

// A shade over what lies beneath: a colour layer, or a panel with a colour behind it.
bool shade(const Node* node) {
    if (dynamic_cast<const LayerColor*>(node) != nullptr) return true;
    const auto* panel = dynamic_cast<const ui::Layout*>(node);
    return panel != nullptr && panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
           panel->getBackGroundColorOpacity() > 0;
}

// Something a player may press, now or once the screen lets them.
bool pressable(const Node* node) { return takesTouches(node) || dynamic_cast<const ui::Button*>(node) != nullptr; }

// A view the game greyed out and shut to touches: a dialog stands over it on purpose.
bool setBack(const Node* node) {
    for (const Node* at = node; at != nullptr; at = at->getParent()) {
        const auto* widget = dynamic_cast<const ui::Widget*>(at);
        if (widget != nullptr && !widget->isEnabled() && widget->getOpacity() < 255) return true;
    }
    return false;
}

// The node or a shown node in it draws something.
bool drawsAnything(const Node* node) {
    if (!node->isVisible()) return false;
    if (NodeLooks::drawsItself(node)) return true;
    const std::vector<Node*>& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return drawsAnything(child); });
}

// A panel, not a list, that draws and takes the touches over all of its box: a screen
// opened over the one beneath, which is out of play while it stands.
bool screenOver(const Node* node) {
    return dynamic_cast<const ui::Layout*>(node) != nullptr && !ScreenBox::scrolls(node) && takesTouches(node) &&
           drawsAnything(node);
}

class Checks {
public:
    Checks(const Node* root, const Rect& frame) {
        collect(root, frame, nullptr, drawn_);
        for (const Drawn& drawn : drawn_) {
            if (pressable(drawn.node)) pressableLayers_.insert(drawn.layer);
        }
    }

    // Where the topmost pop-up starts: what is drawn before it lies beneath on purpose. A
    // pop-up is a shade or a panel taking every touch over the frame, or a window opened
    // over the screen: a layer whose own opaque picture fills the frame. A picture filling
    // the frame in the layer of what it hides is no window: that content lies under its own
    // background.
    int firstUncovered(const Rect& frame) const {
        for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
            if (!ScreenBox::within(frame, ScreenBox::of(it->node))) continue;
            if (shade(it->node) || screenOver(it->node)) return it->order;
            if (opaquePicture(it->node)) {
                if (const Drawn* window = windowOf(it->node)) return window->order;
            }
        }
        return 0;
    }

    void checkCovered(const Rect& frame) {
        const int from = firstUncovered(frame);
        for (const Drawn& target : drawn_) {
            if (target.order < from || ScreenBox::isEmpty(target.seen) || setBack(target.node)) continue;
            const bool text = NodeLooks::showsText(target.node);
            if (!text && !(takesTouches(target.node) && drawsAnything(target.node))) continue;
            const Drawn* cover = coverOver(target, text);
            if (cover == nullptr) continue;
            const int share = percentOf(area(ScreenBox::overlap(cover->seen, target.seen)), area(target.seen));
            const std::string what =
                text ? TreeDump::quoted(*NodeLooks::textOf(target.node)) + " lies" : "takes touches";
            add("covered", target.node,
                what + " under " + TreeDump::pathOf(cover->node) + " [" + NodeLooks::pictureOf(cover->node).name +
                    "] (" + std::to_string(share) + " % of it)");
        }
    }

    void checkBlankButtons() {
        for (const Drawn& button : drawn_) {
            if (dynamic_cast<const ui::Button*>(button.node) == nullptr || ScreenBox::isEmpty(button.seen) ||
                !takesTouches(button.node) || drawsAnything(button.node) || pictureBeneath(button)) {
                continue;
            }
            add("blank-button", button.node,
                "takes touches at " + ScreenBox::text(button.seen) + " and shows no picture, caption or drawn child");
        }
    }

    void checkEmptyPictures() {
        for (const Drawn& picture : drawn_) {
            const bool pictureNode = dynamic_cast<const ui::ImageView*>(picture.node) != nullptr ||
                                     typeid(*picture.node) == typeid(Sprite);
            if (!pictureNode || !NodeLooks::pictureOf(picture.node).name.empty() ||
                !picture.node->getChildren().empty()) {
                continue;
            }
            add("empty-picture", picture.node, "at " + ScreenBox::text(ScreenBox::of(picture.node)) + " shows no picture");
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
    // The nearest layer holding the node.
    const Drawn* windowOf(const Node* node) const {
        for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
            if (dynamic_cast<const Layer*>(up) == nullptr) continue;
            for (const Drawn& drawn : drawn_) {
                if (drawn.node == up) return &drawn;
            }
            return nullptr;
        }
        return nullptr;
    }

    // A picture laid on a picture drawn before it, the two of about one box: a frame on an
    // icon, open in the middle in a real picture.
    bool frames(const Drawn& cover) const { return liesOnPictureBefore(cover, kFramedShare); }

    // A picture that takes no touches laid on a touch target, not much larger than it: the
    // icon or frame a player sees and taps it by.
    static bool faces(const Drawn& target, const Drawn& cover) {
        return !takesTouches(cover.node) && cover.seen.size.width <= kFaceSpan * target.seen.size.width &&
               cover.seen.size.height <= kFaceSpan * target.seen.size.height;
    }

    // A picture on a layer of the root's own with nothing to press: a tip or a notice over
    // the screen, which blocks nothing and goes by itself.
    bool notice(const Drawn& target, const Drawn& cover) const {
        return cover.layer != target.layer && pressableLayers_.count(cover.layer) == 0;
    }

    // The first opaque picture drawn after the target, not in it nor a frame nor a touch
    // target's face nor a notice, that hides more than half of what is seen of it.
    const Drawn* coverOver(const Drawn& target, bool text) const {
        for (size_t at = static_cast<size_t>(target.order) + 1; at < drawn_.size(); ++at) {
            const Drawn& cover = drawn_[at];
            if (TreeDump::holds(target.node, cover.node) || !opaquePicture(cover.node) || frames(cover) ||
                notice(target, cover)) {
                continue;
            }
            if (!text && faces(target, cover)) continue;
            const float covered = area(ScreenBox::overlap(cover.seen, target.seen));
            if (covered > (kCoveredShare + kShareError) * area(target.seen)) return &cover;
        }
        return nullptr;
    }

    // A picture drawn before the button that it mostly lies on, and that mostly lies under
    // it: the button is a touch area over that picture.
    bool pictureBeneath(const Drawn& button) const { return liesOnPictureBefore(button, kCoveredShare); }

    // A seen opaque picture drawn before `top` that shares more than `share` of each one's
    // whole box, as the layout lays them, however much of them a list's edge cuts away.
    bool liesOnPictureBefore(const Drawn& top, float share) const {
        for (int at = 0; at < top.order; ++at) {
            const Drawn& picture = drawn_[static_cast<size_t>(at)];
            if (!opaquePicture(picture.node) || ScreenBox::isEmpty(picture.seen)) continue;
            const float both = area(ScreenBox::overlap(picture.box, top.box));
            if (both > share * area(top.box) && both > share * area(picture.box)) return true;
        }
        return false;
    }

    void add(const char* check, const Node* node, const std::string& what) {
        findings.push_back(std::string("check ") + check + ": " + TreeDump::pathOf(node) + " " + what);
    }

    std::vector<Drawn> drawn_;
    std::set<const Node*> pressableLayers_;
};

}  // namespace

std::vector<std::string> SeenChecks::findings(const Node* root, const Rect& frame) {
    Checks checks(root, frame);
    checks.checkCovered(frame);
    checks.checkBlankButtons();
    checks.checkEmptyPictures();
    checks.checkOwnNames();
    return checks.findings;
}
