/*
 * Turns a node and what hangs under it into JSON, and that JSON into indented text for a terminal.
 * The JSON comes first: describeNode records the state from the top down, and compactLines then
 * walks nodes and JSON side by side, taking values from the JSON and asking the nodes which
 * children are outline copies. The two walks pair children by index, so the tree must not change
 * between them. The small questions about visibility, paths and holders climb from a node to its
 * root.
 */
#include "TreeDump.h"

#include "Utils/Screen/CommonUtils.h"
#include "devkit/OutlineCopy.h"
#include "devkit/ScreenBox.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/TypeName.h"
#include "engine/ext/ControlSlider.h"
#include "engine/ext/ControlSwitch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

std::string TreeDump::kindOf(const Node* node) {
    std::string kind = readableTypeName(typeid(*node));
    // The engine's namespace, and the unnamed one of the host's own stages, say nothing a
    // reader of the dump needs.
    for (const std::string prefix : {"engine::", "(anonymous namespace)::"}) {
        // The prefixes are tried in this order and only at the front: engine::ui::Button becomes
        // ui::Button, while a namespace further inside the name stays.
        if (kind.compare(0, prefix.size(), prefix) == 0) kind.erase(0, prefix.size());
    }
    return kind;
}

std::string TreeDump::touchRefusal(const ui::Widget* widget) {
    std::string why;
    // Reasons add up instead of stopping at the first: a disabled widget under a disabled parent
    // gives "disabled, a parent disabled".
    const auto add = [&why](const char* reason) { why += (why.empty() ? "" : ", ") + std::string(reason); };
    if (!widget->isEnabled()) add("disabled");
    if (!widget->isTouchEnabled()) add("touch disabled");
    if (!widget->isAncestorsEnabled()) add("a parent disabled");
    return why;
}

namespace {

// The append calls create the two arrays on first use, so a second call on the same object would
// leave four entries in each. compactLines reads them back by index as x, y, width and height.
void writeScreenBox(const Node* node, Json::Value& out) {
    const Rect box = ScreenBox::of(node);
    out["screenPosition"].append(ScreenBox::rounded(box.origin.x));
    out["screenPosition"].append(ScreenBox::rounded(box.origin.y));
    out["screenSize"].append(ScreenBox::rounded(box.size.width));
    out["screenSize"].append(ScreenBox::rounded(box.size.height));
}

// What the engine's own describe leaves out of the nodes that are no widgets: a switch's
// state, how full a slider or a progress timer is.
void describeControl(const Node* node, Json::Value& out) {
    if (const auto* toggle = dynamic_cast<const ext::ControlSwitch*>(node)) out["on"] = toggle->isOn();
    if (const auto* slider = dynamic_cast<const ext::ControlSlider*>(node)) {
        const float range = slider->getMaximumValue() - slider->getMinimumValue();
        // An empty range counts as 0 % instead of dividing by zero. With a minimum of 10, a
        // maximum of 30 and a value of 15 the slider is 100 * 5 / 20 = 25 % full.
        out["percent"] = range > 0 ? 100 * (slider->getValue() - slider->getMinimumValue()) / range : 0.0f;
    }
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(node)) out["percent"] = timer->getPercentage();
}

// What a player sees of a node's state, after its picture: on or off, how full, how opaque.
std::string stateText(const Json::Value& node) {
    std::string out;
    if (node.isMember("selected")) out += node["selected"].asBool() ? " on" : " off";
    if (node.isMember("on")) out += node["on"].asBool() ? " on" : " off";
    if (node.isMember("percent")) out += " " + ScreenBox::numberText(node["percent"].asDouble()) + " % full";
    // Turned from 0..255 into a whole percentage: 128 gives 50.2, written as 50 % opaque.
    if (node.isMember("displayedOpacity")) {
        out += " " + std::to_string(std::lround(100.0 * node["displayedOpacity"].asInt() / 255)) + " % opaque";
    }
    return out;
}

// The flag handed down saves a climb to the root for each node. Children of a hidden node are
// still described in full, with "shown" false.
Json::Value describeNode(Node* node, bool parentShown) {
    Json::Value out(Json::objectValue);
    out["kind"] = TreeDump::kindOf(node);
    if (!node->getName().empty()) out["name"] = node->getName();
    // Defaults are left out (tag -1, z order 0, opacity 255), so a reader has to test isMember and
    // take absence as the default.
    if (node->getTag() != -1) out["tag"] = node->getTag();
    if (node->getLocalZOrder() != 0) out["zOrder"] = node->getLocalZOrder();
    out["visible"] = node->isVisible();
    const bool shown = parentShown && node->isVisible();
    out["shown"] = shown;
    const Vec2 position = node->getPosition();
    out["position"].append(position.x);
    out["position"].append(position.y);
    const Size size = node->getContentSize();
    out["size"].append(size.width);
    out["size"].append(size.height);
    writeScreenBox(node, out);
    if (node->getOpacity() != 255) out["opacity"] = node->getOpacity();
    // What the parents that cascade theirs leave of it.
    if (node->getDisplayedOpacity() != 255) out["displayedOpacity"] = node->getDisplayedOpacity();
    if (const Sprite* sprite = dynamic_cast<const Sprite*>(node)) out["texture"] = sprite->getTexturePath();
    if (const ui::Widget* widget = dynamic_cast<const ui::Widget*>(node)) widget->describe(out);
    describeControl(node, out);
    if (const ui::Button* button = dynamic_cast<const ui::Button*>(node)) {
        const std::string refusal = TreeDump::touchRefusal(button);
        out["takesTouches"] = refusal.empty();
        if (!refusal.empty()) out["touchRefusal"] = refusal;
    }
    // One entry a child in the order of getChildren, since compactLines pairs them by index. A
    // node without children gets no "children" member.
    for (Node* child : node->getChildren()) out["children"].append(describeNode(child, shown));
    return out;
}

// One of the outline copies of the text, folded into it; a copy holding another text, or
// holding nodes of its own, is printed.
bool foldedCopy(const Node* child, const Node* text) {
    const auto* label = dynamic_cast<const ui::Text*>(text);
    return label != nullptr && isOutlineCopyOf(child, label) && child->getChildren().empty();
}

// Counts the whole subtree without the node itself: one child with two children of its own makes
// 3. Outline copies are counted too, as they have JSON entries; a missing "children" reads as null
// and gives 0.
int nodesUnder(const Json::Value& node) {
    int count = 0;
    for (const Json::Value& child : node["children"]) count += 1 + nodesUnder(child);
    return count;
}

// The node and its description, children in the same order.
void compactLines(const Node* tree, const Json::Value& node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node.isMember("name") ? node["name"].asString() : "-";
    out += " " + node["kind"].asString();
    if (node.isMember("text")) out += " " + TreeDump::quoted(node["text"].asString());
    const std::vector<Node*>& children = tree->getChildren();
    const bool outlined =
        std::any_of(children.begin(), children.end(), [tree](const Node* child) { return foldedCopy(child, tree); });
    if (outlined) out += " outlined";
    if (node.isMember("texture") && !node["texture"].asString().empty()) out += " [" + node["texture"].asString() + "]";
    if (node.isMember("backGroundImage")) out += " [" + node["backGroundImage"].asString() + "]";
    out += stateText(node);
    // The order among its siblings: what a later sibling of a lower order draws under.
    if (node.isMember("zOrder")) out += " z " + std::to_string(node["zOrder"].asInt());
    out += " " + ScreenBox::text(Rect(node["screenPosition"][0].asFloat(), node["screenPosition"][1].asFloat(),
                                      node["screenSize"][0].asFloat(), node["screenSize"][1].asFloat()));
    if (!node["shown"].asBool()) {
        const int under = nodesUnder(node);
        out += " hidden";
        if (under > 0) out += ", " + std::to_string(under) + (under == 1 ? " node" : " nodes") + " under it";
        out += "\n";
        return;
    }
    out += " shown";
    if (node.isMember("takesTouches")) {
        out += node["takesTouches"].asBool() ? ", takes touches"
                                             : ", takes no touches (" + node["touchRefusal"].asString() + ")";
    }
    out += "\n";
    // The index also runs over the folded copies, so children[at] and the JSON entry at the same
    // place stay the same node.
    for (size_t at = 0; at < children.size(); ++at) {
        if (!foldedCopy(children[at], tree)) compactLines(children[at], node["children"][static_cast<Json::ArrayIndex>(at)], depth + 1, out);
    }
}

}  // namespace

// The climb starts at the parent, as describeNode looks at the node's own flag itself. A root has
// a null parent, for which firstHidden gives null, so nothing above hides it.
Json::Value TreeDump::describe(Node* node) { return describeNode(node, TreeDump::firstHidden(node->getParent()) == nullptr); }

std::string TreeDump::quoted(std::string text) {
    // The search goes on two characters further, past the backslash and the n just written. The
    // text is a copy, so the caller's string stays as it was.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return "\"" + text + "\"";
}

std::string TreeDump::compact(Node* node) {
    std::string out;
    compactLines(node, describe(node), 0, out);
    return out;
}

std::string TreeDump::pathOf(const Node* node) {
    std::string path;
    // Climbs from the node and puts each name in front, so the root ends up first: c, then b/c,
    // then a/b/c. A null node gives an empty path.
    for (; node != nullptr; node = node->getParent()) {
        const std::string name = node->getName().empty() ? kindOf(node) : node->getName();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

const Node* TreeDump::firstHidden(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return node;
    }
    return nullptr;
}

// Compares pointers on the way up, so a node holds itself. A null node gives false, even for a
// null holder.
bool TreeDump::holds(const Node* holder, const Node* node) {
    for (const Node* up = node; up != nullptr; up = up->getParent()) {
        if (up == holder) return true;
    }
    return false;
}
