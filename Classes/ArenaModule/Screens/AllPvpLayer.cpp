/*
 * Builds the list of modes from the show table and opens the chosen one. init binds the layout
 * first, then setListView clones the hidden template button once per table row and asks openLv
 * whether the row is open. That answer and the level needed are handed to the entry's touch
 * listener, which ends in onEntry: a locked entry shows a tip, an open one pushes its scene on top
 * of this one.
 */
#include "ArenaModule/Screens/AllPvpLayer.h"

#include <string>
#include <vector>

#include "ArenaModule/Screens/PvpScene.h"
#include "ArenaModule/Screens/SceneRob.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kOpensAtText = 20340;
constexpr int kLevelText = 10001;
constexpr float kRewardScale = 0.8f;
const engine::Color3B kDescStroke(94, 4, 0);
const engine::Color3B kLockStroke(119, 29, 61);
const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";

std::string lockText(int openLevel) {
    DataManager* data = DataManager::getInstance();
    return data->searchCommonTexdtById(kOpensAtText) + std::to_string(openLevel) +
           data->searchCommonTexdtById(kLevelText);
}

template <class W>
W* entryWidget(engine::Node* entry, const std::string& name) {
    // Searches inside one clone, because the same widget names occur in the copies of the
    // template.
    return engine::ui::Helper::seekWidgetByName<W>(entry, name);
}

}  // namespace

AllPvpLayer* AllPvpLayer::create() { return engine::createInitialised(new AllPvpLayer()); }

bool AllPvpLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    setListView();
    return true;
}

void AllPvpLayer::onExit() {
    engine::Layer::onExit();
    // Drops the shared layout reader when the screen leaves; it belongs to no single layer.
    engine::ui::LayoutReader::destroyInstance();
}

void AllPvpLayer::initUI() {
    mUi.root = ScreenFrame("AllPvpLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(HEAD_INFO_TYPE_ALL_PVP, [] { routes::mainCity.replace(); })
                   .addTo(this);
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root,
                {
                    {"ListView_13", &mUi.list},
                    {"Button_di", &mUi.entryTemplate, [](engine::ui::Button* entry) { entry->setVisible(false); }},
                });
}

void AllPvpLayer::setListView() {
    // Both widgets come from the layout by name, so either may be absent, and then the list stays
    // empty.
    if (mUi.list == nullptr || mUi.entryTemplate == nullptr) return;
    mUi.list->removeAllItems();
    for (auto& [id, row] : DataManager::getInstance()->getTablePvpAllShow()->getTableData()) {
        auto* entry = static_cast<engine::ui::Widget*>(mUi.entryTemplate->clone());
        if (auto* icon = entryWidget<engine::ui::ImageView>(entry, "Image_icon")) {
            icon->loadTexture("Image/UIJingjichang/icon/" + row.getStringData("icon") + ".png");
        }
        auto* openLook = entryWidget<engine::ui::Layout>(entry, "Panel_all");
        auto* mask = entryWidget<engine::ui::ImageView>(entry, "Image_zhezhao");
        std::vector<int> rewards;
        StringFormat::parseCsvStringVec(row.getStringData("show"), rewards);
        // Stays 0 when the function level row is missing; the entry is then locked and its text
        // names level 0.
        int openLevel = 0;
        const bool open = openLv(row.getIntData("openLv"), openLevel);
        if (openLook != nullptr) openLook->setVisible(open);
        if (mask != nullptr) mask->setVisible(!open);
        if (open && openLook != nullptr) {
            if (auto* desc = entryWidget<engine::ui::Text>(openLook, "Label_miaoshu")) {
                useUiFont(desc);
                setTextOutlined(desc, "         " + row.getStringData("des"), kDescStroke, 2.0f);
            }
            for (size_t i = 0; i < rewards.size(); ++i) {
                // Slots are numbered from 1, so rewards[0] goes into "jiangli1". A reward without
                // a slot in the layout is passed over.
                auto* slot = entryWidget<engine::ui::Layout>(openLook, "jiangli" + std::to_string(i + 1));
                UIToolHeader* icon = slot != nullptr ? UIToolHeader::create(rewards[i]) : nullptr;
                if (icon == nullptr) continue;
                icon->setAnchorPoint(engine::Vec2::ZERO);
                icon->setScale(kRewardScale);
                icon->setTipsEnabled(true);
                slot->addChild(icon);
            }
        } else if (auto* lock = entryWidget<engine::ui::Text>(entry, "Label_kaiqi")) {
            useUiFont(lock);
            setTextOutlined(lock, lockText(openLevel), kLockStroke, 2.0f);
        }
        const int mode = id;
        // The lock state is captured by value while the list is built, and setListView runs from
        // init alone, so a level gained later does not unlock an entry already on show.
        entry->addTouchEventListener([this, open, mode, openLevel](engine::Ref* sender, TouchType type) {
            onEntry(sender, type, open, mode, openLevel);
        });
        // The template was hidden in initUI, so the finished copy has to be shown explicitly.
        entry->setVisible(true);
        mUi.list->pushBackCustomItem(entry);
    }
    mUi.list->refreshView();
    mUi.list->jumpToLeft();
}

bool AllPvpLayer::openLv(int functionLevelId, int& openLevel) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchFunctionLevelById(functionLevelId), "AllPvpLayer",
                                  DATA_FUNCTION_LEVEL, functionLevelId);
    if (row == nullptr) return false;
    // Written before the hero is looked up, so the lock text has its level even when there is no
    // main hero. With "avlLv" 20, a hero of level 20 passes and one of 19 does not.
    openLevel = row->getIntData("avlLv");
    const HeroParam* main = HeroModel::getInstance()->getMainHero();
    return main != nullptr && main->level >= openLevel;
}

void AllPvpLayer::onEntry(engine::Ref*, TouchType type, bool open, int id, int openLevel) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (!open) {
        CustomTips::showUtf8(lockText(openLevel), kTipBackground, 35, kTipColour);
        return;
    }
    // An id other than 1 or 2 leaves this null, and touching such an open entry does nothing
    // beyond the click. A new mode needs its own line here as well as its table row.
    engine::Scene* mode = nullptr;
    if (id == kArenaMode) mode = PvpScene::create(true);
    if (id == kPlunderMode) mode = SceneRob::create(true);
    if (mode != nullptr) engine::Director::getInstance()->pushScene(mode);
}
