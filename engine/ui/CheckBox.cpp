/*
 * Holds picture names and a selected flag; the code here creates no sprite and measures only the
 * background. The five loaders share one textureType_, so the last one called sets it for all. A
 * released touch flips the flag and reports it, while a copy replays the model's loads and takes
 * over its flag, but not its event callback.
 */
#include "engine/ui/CheckBox.h"

#include "engine/CreateHelper.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create() { return createInitialised(new CheckBox()); }

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    CheckBox* box = create();
    if (box != nullptr)
        box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    // Passes one type to all five, so the order of the calls does not affect textureType_.
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) {
    background_ = name;
    textureType_ = type;
    backgroundSize_ = PictureSize::of(name, type == TextureResType::PLIST);
    // Runs after backgroundSize_ is set, because getVirtualRendererSize returns that value. No
    // other picture changes the size.
    updateContentSizeWithRendererSize();
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
    backgroundSelected_ = name;
    textureType_ = type;
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) {
    cross_ = name;
    textureType_ = type;
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
    backgroundDisabled_ = name;
    textureType_ = type;
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
    crossDisabled_ = name;
    textureType_ = type;
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // The touch callback may have removed the box or set its state; the toggle works on
    // what it finds then.
    selected_ = !selected_;
    if (!eventCallback_) return;
    // Calls a copy, so the function stays alive if it replaces the listener or the box goes away
    // while it runs.
    const EventCallback callback = eventCallback_;
    callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
}

Widget* CheckBox::createCloneInstance() const { return CheckBox::create(); }

void CheckBox::copySpecialProperties(const Widget* model) {
    const CheckBox* box = dynamic_cast<const CheckBox*>(model);
    // A model of another kind leaves this box unchanged.
    if (box == nullptr) return;
    loadTextures(box->background_, box->backgroundSelected_, box->cross_, box->backgroundDisabled_, box->crossDisabled_,
                 box->textureType_);
    selected_ = box->selected_;
}

void CheckBox::describe(Json::Value& out) const {
    Widget::describe(out);
    out["selected"] = selected_;
    // Gives the background name even while the box is selected.
    if (!background_.empty()) out["texture"] = background_;
}

}  // namespace ui
}  // namespace engine
