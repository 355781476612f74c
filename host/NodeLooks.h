#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Node;
}

// What a node shows a player by itself, as the checks read it: its picture, its text, and
// whether it takes touches.
class NodeLooks {
public:
    struct Picture {
        std::string name;
        engine::ui::Widget::TextureResType type;
    };
    // The picture the node shows itself; an empty name when it shows none.
    static Picture pictureOf(const engine::Node* node);
    // Some search path (or, for a frame name, the sprite-frame cache) holds it.
    static bool pictureFound(const Picture& picture);
    // A player sees what lies beneath through the node's picture: most of the picture lets it
    // show (a shade, a shadow, a glow), or the node adds its light to it. Read from the
    // picture's pixels once per file or frame while the search paths stand.
    static bool seeThrough(const engine::Node* node);
    // The text a node shows itself; null for a node that shows none.
    static const std::string* textOf(const engine::Node* node);
    // A text of more than blanks.
    static bool showsText(const engine::Node* node);
    // What a player sees of the node itself: a picture, a text, a shade, an animation.
    static bool drawsItself(const engine::Node* node);
    // The node or a parent plays an action that ends: it moves, fades or scales in, and is
    // judged where it comes to rest.
    static bool onItsWay(const engine::Node* node);
    // Why a node that hears touches still takes none; empty when it takes them.
    static std::string touchesRefused(const engine::Node* node);
};
