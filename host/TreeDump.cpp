#include "TreeDump.h"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace engine;

std::string TreeDump::kindOf(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string kind = status == 0 && readable ? readable.get() : mangled;
    const std::string enginePrefix = "engine::";
    if (kind.compare(0, enginePrefix.size(), enginePrefix) == 0) kind.erase(0, enginePrefix.size());
    return kind;
}

Json::Value TreeDump::describe(Node* node) {
    Json::Value out(Json::objectValue);
    out["kind"] = kindOf(node);
    if (!node->getName().empty()) out["name"] = node->getName();
    if (node->getTag() != -1) out["tag"] = node->getTag();
    out["visible"] = node->isVisible();
    const Vec2 position = node->getPosition();
    out["position"].append(position.x);
    out["position"].append(position.y);
    const Size size = node->getContentSize();
    out["size"].append(size.width);
    out["size"].append(size.height);
    if (node->getOpacity() != 255) out["opacity"] = node->getOpacity();
    if (const Sprite* sprite = dynamic_cast<const Sprite*>(node)) out["texture"] = sprite->getTexturePath();
    if (const ui::Widget* widget = dynamic_cast<const ui::Widget*>(node)) widget->describe(out);
    for (Node* child : node->getChildren()) out["children"].append(describe(child));
    return out;
}

namespace {

void compactLines(const Json::Value& node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node.isMember("name") ? node["name"].asString() : "-";
    out += " " + node["kind"].asString();
    if (node.isMember("text")) {
        std::string text = node["text"].asString();
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        out += " \"" + text + "\"";
    }
    char position[64];
    std::snprintf(position, sizeof(position), " (%g, %g) ", node["position"][0].asDouble(),
                  node["position"][1].asDouble());
    out += position;
    out += node["visible"].asBool() ? "visible\n" : "hidden\n";
    for (const Json::Value& child : node["children"]) compactLines(child, depth + 1, out);
}

}  // namespace

std::string TreeDump::compact(Node* node) {
    std::string out;
    compactLines(describe(node), 0, out);
    return out;
}

Node* TreeDump::findByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}
