#include "DumpChecks.h"

#include "TreeDump.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/WindowScroller.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ext/TableView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

using ResType = ui::Widget::TextureResType;

std::string boxText(const Rect& box) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%g, %g) %gx%g", box.origin.x, box.origin.y, box.size.width, box.size.height);
    return text;
}

std::string frameText(const Size& frame) {
    char text[48];
    std::snprintf(text, sizeof(text), "%gx%g", frame.width, frame.height);
    return text;
}

std::string pointText(const Vec2& point) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%g, %g)", point.x, point.y);
    return text;
}

const Node* firstHidden(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return node;
    }
    return nullptr;
}

// Why a node that hears touches still takes none; empty when it takes them.
std::string touchesRefused(const Node* node) {
    if (!Director::getInstance()->getEventDispatcher()->hearsTouches(node)) return "no touch listener";
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    return widget != nullptr ? TreeDump::touchRefusal(widget) : std::string();
}

// A view whose content may lie outside it, brought in by scrolling or cut off on purpose.
bool holdsOffViewContent(const Node* node) {
    if (dynamic_cast<const ui::ScrollView*>(node) || dynamic_cast<const ui::PageView*>(node) ||
        dynamic_cast<const ext::TableView*>(node) || dynamic_cast<const ClippingNode*>(node)) {
        return true;
    }
    const auto* layout = dynamic_cast<const ui::Layout*>(node);
    return layout != nullptr && layout->isClippingEnabled();
}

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

// The holder is the node or one of its parents.
bool holds(const Node* holder, const Node* node) {
    for (const Node* up = node; up != nullptr; up = up->getParent()) {
        if (up == holder) return true;
    }
    return false;
}

bool pictureFound(const std::string& name, ResType type) {
    if (type == ResType::PLIST && SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr) return true;
    return !FileUtils::getInstance()->fullPathForFilename(name).empty();
}

struct Picture {
    std::string name;
    ResType type;
};

// The picture the node shows itself; an empty name when it shows none.
Picture pictureOf(const Node* node) {
    if (const auto* image = dynamic_cast<const ui::ImageView*>(node)) {
        return {image->getTextureName(), image->getTextureResType()};
    }
    if (const auto* button = dynamic_cast<const ui::Button*>(node)) {
        return {button->getShownTextureName(), button->getNormalTextureResType()};
    }
    if (const auto* box = dynamic_cast<const ui::CheckBox*>(node)) {
        return {box->getBackGroundTextureName(), box->getTextureResType()};
    }
    if (const auto* bar = dynamic_cast<const ui::LoadingBar*>(node)) {
        return {bar->getTextureName(), bar->getTextureResType()};
    }
    if (const auto* layout = dynamic_cast<const ui::Layout*>(node)) {
        return {layout->getBackGroundImageFileName(), layout->getBackGroundImageResType()};
    }
    // A sprite of a sheet's frame shows the frame's name, found in the frame cache.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return {sprite->getTexturePath(), ResType::PLIST};
    return {"", ResType::LOCAL};
}

class Walk {
public:
    explicit Walk(const Size& frame) : frame_(frame) {}

    void visit(const Node* node, bool held) {
        if (!node->isVisible()) return;
        checkOutline(node);
        checkTouchTarget(node, held);
        checkPicture(node);
        held = held || holdsOffViewContent(node);
        const auto* scroller = dynamic_cast<const WindowScroller*>(node);
        for (const Node* child : node->getChildren()) {
            if (isTextStrokeCopyName(child->getName())) continue;
            visit(child, held || (scroller != nullptr && scroller->scrollsThroughWindow(child)));
        }
    }

    std::vector<std::string> findings;

private:
    void checkOutline(const Node* node) {
        const auto* text = dynamic_cast<const ui::Text*>(node);
        if (text == nullptr) return;
        for (const Node* child : node->getChildren()) {
            const auto* copy = dynamic_cast<const ui::Text*>(child);
            if (copy == nullptr || !isTextStrokeCopyName(copy->getName()) || copy->getString() == text->getString()) {
                continue;
            }
            add("stale-outline", node,
                "holds \"" + text->getString() + "\", its outline \"" + copy->getString() + "\"");
            return;
        }
    }

    void checkTouchTarget(const Node* node, bool held) {
        if (held || !touchesRefused(node).empty()) return;
        const Rect box = TreeDump::screenBox(node);
        if (box.getMaxX() > 0 && box.getMinX() < frame_.width && box.getMaxY() > 0 && box.getMinY() < frame_.height) {
            return;
        }
        add("off-frame-touch", node,
            "takes touches at " + boxText(box) + ", wholly outside the " + frameText(frame_) + " frame");
    }

    void checkPicture(const Node* node) {
        const Picture picture = pictureOf(node);
        if (picture.name.empty() || pictureFound(picture.name, picture.type)) return;
        add("missing-picture", node, "shows " + picture.name + ", which no search path holds");
    }

    void add(const char* check, const Node* node, const std::string& what) {
        findings.push_back(std::string("check ") + check + ": " + DumpChecks::pathOf(node) + " " + what);
    }

    Size frame_;
};

}  // namespace

std::vector<std::string> DumpChecks::findings(Node* root, const Size& frame) {
    Walk walk(frame);
    if (root != nullptr && firstHidden(root->getParent()) == nullptr) walk.visit(root, false);
    return walk.findings;
}

std::string DumpChecks::pointRefusal(const Vec2& point, const Size& frame) {
    if (point.x >= 0 && point.x <= frame.width && point.y >= 0 && point.y <= frame.height) return "";
    return pointText(point) + " lies outside the " + frameText(frame) + " frame";
}

std::string DumpChecks::tapRefusal(Node* node, const Size& frame) {
    if (const Node* hidden = firstHidden(node)) {
        return hidden == node ? "it is not shown" : "it is not shown: " + pathOf(hidden) + " is hidden";
    }
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    if (widget != nullptr && (!widget->isEnabled() || !widget->isAncestorsEnabled())) {
        return "it takes no touches (" + TreeDump::touchRefusal(widget) + ")";
    }
    // A screen may take the touches of what it holds, and a panel hand its own to a button in it.
    if (!hearsNearby(node)) return "it takes no touches (nothing in it or around it hears them)";
    const Size size = node->getContentSize();
    const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    const std::string off = pointRefusal(centre, frame);
    if (!off.empty()) return "its centre " + off;
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    for (const EventListenerTouchOneByOne* claimer : input->touchClaimersAt(centre)) {
        const Node* taker = claimer->getAssociatedNode();
        if (holds(node, taker)) return "";
        // A holder may take the touches of what it shows, but not those its node would take
        // itself (a mask over a pop-up still scaling in); one that cannot be asked hit-tests
        // them itself.
        const bool holder = holds(taker, node);
        if (holder && (!claimer->claimsAt || !input->hearsTouches(node))) return "";
        if (claimer->claimsAt && (holder || claimer->isSwallowTouches())) {
            return "the touch at its centre " + pointText(centre) + " is taken by " + pathOf(taker);
        }
    }
    return "the touch at its centre " + pointText(centre) + " reaches nothing";
}

std::string DumpChecks::pathOf(const Node* node) {
    std::string path;
    for (; node != nullptr; node = node->getParent()) {
        const std::string name = node->getName().empty() ? TreeDump::kindOf(node) : node->getName();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}
