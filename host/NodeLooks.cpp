#include "NodeLooks.h"

#include "TreeDump.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/PictureHeader.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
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

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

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

namespace {

// A picture lets what lies beneath show when on the whole its pixels let through more of it
// than they paint over: a mean alpha under half. A shade or a glow is so all over, a picture
// with soft edges or a few holes is not.
constexpr uint64_t kSeenThroughMeanAlpha = 128;

bool mostlySeenThrough(const PixelImage& pixels) {
    if (pixels.empty()) return false;
    uint64_t sum = 0;
    for (size_t at = 3; at < pixels.rgba.size(); at += 4) sum += pixels.rgba[at];
    return sum < kSeenThroughMeanAlpha * (pixels.rgba.size() / 4);
}

// A JPEG, which has no alpha, is not decoded.
bool pictureSeenThrough(const NodeLooks::Picture& picture) {
    FileUtils* files = FileUtils::getInstance();
    const SpriteFrame* frame = picture.type == ResType::PLIST
                                   ? SpriteFrameCache::getInstance()->getSpriteFrameByName(picture.name)
                                   : nullptr;
    const std::string path = frame != nullptr ? frame->getTextureFullPath() : files->fullPathForFilename(picture.name);
    if (path.empty()) return false;
    const std::string bytes = files->getDataFromFile(path);
    const std::optional<PictureInfo> info = readPictureHeader(bytes);
    if (!info || info->format == PictureFormat::JPEG) return false;
    const PixelImage pixels = decodePicture(bytes);
    return mostlySeenThrough(frame != nullptr && !pixels.empty() ? cutFrame(pixels, *frame) : pixels);
}

const Sprite* rendererOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite;
    if (const auto* image = dynamic_cast<const ui::ImageView*>(node)) return image->getVirtualRenderer();
    if (const auto* button = dynamic_cast<const ui::Button*>(node)) return button->getVirtualRenderer();
    return nullptr;
}

}  // namespace

bool NodeLooks::seeThrough(const Node* node) {
    const Sprite* renderer = rendererOf(node);
    // Adding its colour to what is drawn beneath, it brightens that and hides none of it.
    if (renderer != nullptr && renderer->getBlendFunc().dst == blend::ONE) return true;
    const Picture picture = pictureOf(node);
    if (picture.name.empty()) return false;
    // Keyed by the name asked for: what it resolves to stands while the search paths do.
    static std::mutex mutex;
    static uint64_t generation = 0;
    static std::unordered_map<std::string, bool> known;
    const uint64_t now = FileUtils::getInstance()->lookupGeneration();
    const std::string name = std::to_string(static_cast<int>(picture.type)) + ":" + picture.name;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (generation != now) {
            known.clear();
            generation = now;
        }
        const auto found = known.find(name);
        if (found != known.end()) return found->second;
    }
    const bool seen = pictureSeenThrough(picture);
    std::lock_guard<std::mutex> lock(mutex);
    // Read under search paths since changed, it may be another file's: not kept.
    if (generation == now) known.emplace(name, seen);
    return seen;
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
