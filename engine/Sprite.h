#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;

// A picture: a local file found through the file search paths, or a sprite frame (a
// rectangle of a sheet). Its content size is the picture's original size in pixels
// divided by the content scale factor (for a file, read from its PNG or JPEG header); its
// anchor is the centre. Blend function and grey drawing are kept.
class Sprite : public Node {
public:
    // A sprite without a picture.
    static Sprite* create();
    // Null (logged) when the file is missing or is not a PNG or JPEG picture.
    static Sprite* create(const std::string& filename);
    // Null (logged) when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // False (logged) for a missing or unreadable picture; the sprite keeps its picture.
    bool setTexture(const std::string& filename);
    // Retained; null leaves the sprite without a picture.
    void setSpriteFrame(SpriteFrame* frame);
    // The frame shown (for a file, a frame of the whole picture); null without a picture.
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // The name the picture was asked for, as given (file or frame name); "" without one.
    const std::string& getTexturePath() const { return texturePath_; }
    // Where the picture was found ("" when the frame's sheet picture is missing).
    const std::string& getTextureFullPath() const;

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }

protected:
    Sprite() = default;

private:
    void showFrame(SpriteFrame* frame, const std::string& name);

    std::string texturePath_;
    SpriteFrame* frame_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool grey_ = false;
};

}  // namespace engine
