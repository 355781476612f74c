#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// A picture from a local file, found through the file search paths. Its content size is
// the picture's size in pixels (divided by the content scale factor), read from the PNG
// or JPEG header; its anchor is the centre. Blend function and grey drawing are kept.
class Sprite : public Node {
public:
    // A sprite without a picture.
    static Sprite* create();
    // Null (logged) when the file is missing or is not a PNG or JPEG picture.
    static Sprite* create(const std::string& filename);
    bool init() override;
    virtual bool initWithFile(const std::string& filename);

    // False (logged) for a missing or unreadable picture; the sprite keeps its picture.
    bool setTexture(const std::string& filename);
    // The name the picture was asked for, as given; "" without a picture.
    const std::string& getTexturePath() const { return texturePath_; }
    // Where the picture was found.
    const std::string& getTextureFullPath() const { return textureFullPath_; }

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }

protected:
    Sprite() = default;

private:
    std::string texturePath_;
    std::string textureFullPath_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool grey_ = false;
};

}  // namespace engine
