/*
 * Builds the two displays that follow an affection gain. One loads a small layout, fills in its
 * text and picture, and lets an action sequence lift, fade and remove it. The other adds up the
 * friendship of the levels a hero has passed, appends it to the reward list kept by LoveModel and
 * builds a pop-up from that list. The caller has to add the pop-up to a node itself.
 */
#include "LoveModule/Screens/LoveGains.h"

#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "engine/Actions.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace lovegains {

namespace {

constexpr int kFriendShipItemRow = 10111;

}  // namespace

void floatGain(engine::Node* parent, int zOrder, const std::string& text, const char* icon,
               std::function<void()> done) {
    // `done` still runs when the layout can't be loaded, so a caller that waits on it isn't left
    // hanging.
    auto* gain = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("goodwill gain", kGainLayoutFile));
    if (gain == nullptr) {
        if (done) done();
        return;
    }
    auto* body = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(gain, "Img_addlove_0");
    auto* value = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(gain, "Lab_value");
    if (auto* image = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(gain, "Image_146");
        image != nullptr && icon != nullptr)
        image->loadTexture(icon);
    if (value != nullptr) {
        useUiFont(value);
        setTextOutlined(value, text, engine::Color3B(16, 59, 25), 2.0f);
    }
    parent->addChild(gain, zOrder);
    // Without the picture widget the whole layout moves instead, so the sequence that ends in its
    // removal still runs.
    engine::Node* moving = body != nullptr ? static_cast<engine::Node*>(body) : gain;
    moving->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 150)),
                                               engine::FadeOut::create(0.2f), engine::CallFunc::create([gain, done] {
                                                   if (done) done();
                                                   gain->removeFromParent();
                                               })));
}

LoveGoodWillPrize* upgradePrize(const LOVE_HERO_INFO& hero) {
    if (hero.oldLevel >= hero.level) return nullptr;
    DataManager* tables = DataManager::getInstance();
    int sum = 0;
    // The current level's own row is left out: a rise from 3 to 5 sums rows 3 and 4. A missing row
    // adds nothing.
    for (int level = hero.oldLevel; level < hero.level; ++level) {
        const RowData* row = rowOrLog(tables->searchLoveLevelById(level), "affection screen", DATA_LOVE_LEVEL, level);
        if (row != nullptr && row->getIntData("friendShip") > 0) sum += row->getIntData("friendShip");
    }
    std::vector<SEND_GIFT_REWARD>* rewards = LoveModel::getInstance()->getLoveGiftReeardVec();
    if (const RowData* friendShip = rowOrLog(tables->searchToolSystemById(kFriendShipItemRow), "affection screen",
                                             DATA_TOOL_SYSTEM, kFriendShipItemRow))
        rewards->push_back({friendShip->getIntData("value"), sum});
    return LoveGoodWillPrize::create(hero, rewards, [] {});
}

}  // namespace lovegains
