/*
 * Keeps three pictures with their retained frames, and has one inner sprite show the one the press
 * state calls for. Each loader stores name and type, swaps the frame and runs showState again, so
 * a change to the picture on show appears at once. shown_ points at one of the three name members,
 * so it marks the state by address and follows a renamed picture. The loaders use renderer_
 * without a check, so init has to succeed before they are called.
 */
#include "engine/ui/Button.h"

#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

Button* Button::create() { return createInitialised(new Button()); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button != nullptr) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::~Button() {
    for (SpriteFrame* frame : {normalFrame_, pressedFrame_, disabledFrame_}) {
        // Pointers can still be null here, when init failed or a picture was never loaded.
        if (frame != nullptr) frame->release();
    }
    if (renderer_ != nullptr) renderer_->release();
}

bool Button::init() {
    renderer_ = Sprite::create();
    if (renderer_ == nullptr) return false;
    // The sprite is not a child, so this reference is what keeps it alive until the destructor
    // gives it back.
    renderer_->retain();
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_ = name;
    normalType_ = type;
    normalSize_ = PictureSize::of(name, type == TextureResType::PLIST);
    keepFrame(normalFrame_, PictureSize::frameOf(name, type == TextureResType::PLIST));
    showState(shown_);
    // Has to follow the change of normalSize_, which getVirtualRendererSize returns. The other two
    // loaders leave the size alone.
    updateContentSizeWithRendererSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = name;
    pressedType_ = type;
    keepFrame(pressedFrame_, PictureSize::frameOf(name, type == TextureResType::PLIST));
    // With an empty name while the pressed picture is on show, this falls back to the normal one.
    showState(shown_);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = name;
    disabledType_ = type;
    keepFrame(disabledFrame_, PictureSize::frameOf(name, type == TextureResType::PLIST));
    showState(shown_);
}

void Button::keepFrame(SpriteFrame*& slot, SpriteFrame* frame) {
    // Retain comes before release: if the slot already holds this frame, releasing first could
    // destroy it.
    if (frame != nullptr) frame->retain();
    if (slot != nullptr) slot->release();
    slot = frame;
}

void Button::showState(const std::string* shown) {
    shown_ = shown;
    // Compares addresses, not text, so two states with the same file name stay distinct.
    if (shown == &pressed_ && !pressed_.empty()) {
        renderer_->setSpriteFrame(pressedFrame_);
    } else if (shown == &disabled_ && !disabled_.empty()) {
        renderer_->setSpriteFrame(disabledFrame_);
    } else {
        // Records the fallback too: with normal "a.png" and an empty pressed name, a press leaves
        // shown_ at normal_ and getShownTextureName gives "a.png".
        shown_ = &normal_;
        renderer_->setSpriteFrame(normalFrame_);
    }
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

void Button::onPressStateChangedToNormal() { showState(&normal_); }

void Button::onPressStateChangedToPressed() { showState(&pressed_); }

void Button::onPressStateChangedToDisabled() { showState(&disabled_); }

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    const Button* button = dynamic_cast<const Button*>(model);
    if (button == nullptr) return;
    // Goes through the loaders so that this button retains its own frames. shown_ is not copied,
    // since it would point into the model.
    loadTextureNormal(button->normal_, button->normalType_);
    loadTexturePressed(button->pressed_, button->pressedType_);
    loadTextureDisabled(button->disabled_, button->disabledType_);
    scale9_ = button->scale9_;
    capInsets_ = button->capInsets_;
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleText_ = button->titleText_;
    titleColor_ = button->titleColor_;
    titleFontSize_ = button->titleFontSize_;
    titleFontName_ = button->titleFontName_;
}

void Button::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!titleText_.empty()) out["text"] = titleText_;
    // Depends on the normal name but writes the shown one: a pressed button with "a.png" and
    // "b.png" gives "b.png".
    if (!normal_.empty()) out["texture"] = getShownTextureName();
}

}  // namespace ui
}  // namespace engine
