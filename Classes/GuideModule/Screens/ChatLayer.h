#pragma once

#include "engine/Layer.h"

#include <string>

// One line of tutorial dialogue: a character's picture on the left or right, its name and
// the line; a tap anywhere goes on.
class ChatLayer : public engine::LayerColor {
public:
    static constexpr int kFemalePicture = 41098;
    static constexpr int kMalePicture = 41099;
    static constexpr int kLeftSide = 1;
    static constexpr int kFontSize = 26;

    // Null when the layout cannot be loaded.
    static ChatLayer* create(const std::string& line, const std::string& name, int pictureId, int side);

    const std::string& getLayoutPath() const { return mLayoutPath; }

private:
    using LayerColor::init;
    ChatLayer() = default;
    bool init(const std::string& line, const std::string& name, int pictureId, int side);

    std::string mLayoutPath;
};
