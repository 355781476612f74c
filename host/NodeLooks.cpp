#include "NodeLooks.h"

#include "TreeDump.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/armature/Armature.h"
#include "engine/ext/EditBox.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

using namespace engine;

using ResType = ui::Widget::TextureResType;

NodeLooks::Picture NodeLooks::pictureOf(const Node* node) {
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
    if (const auto* slider = dynamic_cast<const ui::Slider*>(node)) {
        return {slider->getBarTextureName(), slider->getTextureResType()};
    }
    if (const auto* layout = dynamic_cast<const ui::Layout*>(node)) {
        return {layout->getBackGroundImageFileName(), layout->getBackGroundImageResType()};
    }
    // A sprite of a sheet's frame shows the frame's name, found in the frame cache.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return {sprite->getTexturePath(), ResType::PLIST};
    return {"", ResType::LOCAL};
}

bool NodeLooks::pictureFound(const Picture& picture) {
    if (picture.type == ResType::PLIST && SpriteFrameCache::getInstance()->getSpriteFrameByName(picture.name) != nullptr) {
        return true;
    }
    return !FileUtils::getInstance()->fullPathForFilename(picture.name).empty();
}

const std::string* NodeLooks::textOf(const Node* node) {
    if (const auto* text = dynamic_cast<const ui::Text*>(node)) return &text->getString();
    if (const auto* text = dynamic_cast<const ui::TextBMFont*>(node)) return &text->getString();
    if (const auto* text = dynamic_cast<const ui::TextAtlas*>(node)) return &text->getString();
    return nullptr;
}

namespace {

bool notBlank(const std::string& text) { return text.find_first_not_of(" \t\n") != std::string::npos; }

}  // namespace

bool NodeLooks::showsText(const Node* node) {
    const std::string* text = textOf(node);
    return text != nullptr && notBlank(*text);
}

std::string NodeLooks::touchesRefused(const Node* node) {
    if (!Director::getInstance()->getEventDispatcher()->hearsTouches(node)) return "no touch listener";
    const auto* widget = dynamic_cast<const ui::Widget*>(node);
    return widget != nullptr ? TreeDump::touchRefusal(widget) : std::string();
}

bool NodeLooks::drawsItself(const Node* node) {
    if (!pictureOf(node).name.empty() || showsText(node)) return true;
    if (const auto* button = dynamic_cast<const ui::Button*>(node)) {
        if (button->getTitleText().find_first_not_of(' ') != std::string::npos) return true;
    }
    if (dynamic_cast<const ui::RichText*>(node) != nullptr) return node->getContentSize().width > 0;
    // A text field shows what was typed, or its placeholder while empty; an edit box its
    // background too.
    if (const auto* field = dynamic_cast<const ui::TextField*>(node)) {
        return notBlank(field->getString() + field->getPlaceHolder());
    }
    if (const auto* box = dynamic_cast<const ext::EditBox*>(node)) {
        return !box->getBackgroundFile().empty() || notBlank(box->getText() + box->getPlaceHolder());
    }
    if (const auto* panel = dynamic_cast<const ui::Layout*>(node)) {
        return panel->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
               panel->getBackGroundColorOpacity() > 0;
    }
    // A colour layer at no opacity is a modal layer's touch catcher, drawing nothing.
    if (const auto* shade = dynamic_cast<const LayerColor*>(node)) return shade->getOpacity() > 0;
    return dynamic_cast<const Armature*>(node) || dynamic_cast<const spine::SkeletonAnimation*>(node) ||
           dynamic_cast<const ProgressTimer*>(node);
}

bool NodeLooks::onItsWay(const engine::Node* node) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (; node != nullptr; node = node->getParent()) {
        if (actions->hasEndingActions(const_cast<engine::Node*>(node))) return true;
    }
    return false;
}
