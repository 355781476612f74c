/*
 * Shows one dialogue line over a dimmed screen and waits for a tap. The layout is chosen by side,
 * its widgets are looked up by name and filled, and the placeholder label is replaced by rich text
 * of the same box. A touch listener covering the whole screen then removes the layer and hands
 * control back to GuideManager, which decides what comes next.
 */
#include "GuideModule/Screens/ChatLayer.h"

#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace {

constexpr uint8_t kDimOpacity = 160;
constexpr float kBobSeconds = 0.35f;

// "x|y" (or "x,y"): the two numbers, or false.
bool parsePoint(const std::string& text, engine::Vec2& point) {
    // strtof leaves end at the first character it did not use, which must be the separator after x
    // and the end of the text after y. "0.5|0.2" gives (0.5, 0.2); "0.5" alone fails and leaves
    // point untouched.
    const char* start = text.c_str();
    char* end = nullptr;
    const float x = std::strtof(start, &end);
    if (end == start || (*end != '|' && *end != ',')) return false;
    start = end + 1;
    const float y = std::strtof(start, &end);
    if (end == start || *end != '\0') return false;
    point = engine::Vec2(x, y);
    return true;
}

}  // namespace

ChatLayer* ChatLayer::create(const std::string& line, const std::string& name, int pictureId, int side) {
    ChatLayer* layer = new ChatLayer();
    if (!layer->init(line, name, pictureId, side)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ChatLayer::init(const std::string& line, const std::string& name, int pictureId, int side) {
    if (!LayerColor::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(kDimOpacity);
    // The swap comes before the picture is used, so both the texture and the anchor row below
    // follow the player's sex: 41099 becomes 41098 when sex is 1.
    if (pictureId == kMalePicture && MainModel::getInstance()->getMainParam()->sex == 1) pictureId = kFemalePicture;

    // Any side other than kLeftSide gets the right-hand layout.
    mLayoutPath = side == kLeftSide ? "Image/UInewbieChat/UInewbieChat_left.ExportJson"
                                    : "Image/UInewbieChat/UInewbieChat_right.ExportJson";
    engine::ui::Layout* root = ScreenFrame("ChatLayer", mLayoutPath.c_str()).addTo(this);
    if (root == nullptr) return false;
    // The root must not take the tap itself; the listener below handles it.
    root->setTouchEnabled(false);

    engine::ui::ImageView* picture = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Text* lineLabel = nullptr;
    engine::ui::ImageView* nextMark = nullptr;
    bindWidgets(root, {
                          {"img_NPC", &picture},
                          {"Lab_npcmingzi", &nameLabel},
                          {"lab_duihua", &lineLabel},
                          {"img_xiayibu", &nextMark},
                      });
    if (picture != nullptr) {
        picture->loadTexture("Image/Icon/integrityCard/" + std::to_string(pictureId) + ".png");
        // The anchor shifts the picture relative to its fixed position in the layout. With no row,
        // or an unreadable cell, the layout's own anchor stays.
        if (const RowData* row = DataManager::getInstance()->searchCardAcPointById(pictureId)) {
            engine::Vec2 anchor;
            const std::string cell = row->getStringData("point");
            if (parsePoint(cell, anchor)) {
                picture->setAnchorPoint(anchor);
            } else {
                engine::log("ChatLayer: CardAcPoint %d has no point: %s", pictureId, cell.c_str());
            }
        }
    }
    if (nameLabel != nullptr) {
        useUiFont(nameLabel);
        nameLabel->setColor(engine::Color3B(255, 255, 255));
        nameLabel->setString(name);
    }
    if (lineLabel != nullptr && lineLabel->getParent() != nullptr) {
        // The label only serves as a template: hidden, it still gives the size and position of the
        // text box. The rich text joins the same parent, so the copied position means the same
        // spot.
        lineLabel->setVisible(false);
        SimpleRichText* text = SimpleRichText::create();
        // Without this the widget would size itself to its content and the size set below would
        // not hold the line inside the box.
        text->ignoreContentAdaptWithSize(false);
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->setContentSize(lineLabel->getContentSize());
        text->setPosition(lineLabel->getPosition());
        text->setString(line, kFontSize, engine::Color3B(255, 255, 255));
        lineLabel->getParent()->addChild(text);
    }
    if (nextMark != nullptr) {
        // The two moves cancel out, 10 down and 10 up over 0.7 seconds, so the mark does not drift
        // however long the player waits.
        nextMark->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -10)),
                                      engine::MoveBy::create(kBobSeconds, engine::Vec2(0, 10))})));
    }

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; otherwise onTouchEnded would not be called.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->claimsAt = [](const engine::Vec2&) { return true; };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // The removal may delete this layer: nothing of it is read afterwards.
        removeFromParent();
        GuideManager::getInstance()->next();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
