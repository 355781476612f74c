/*
 * Loads the display's layout, binds its widgets to fields and keeps them in step with the player
 * models. A touch travels from the listener set in bindButtons through onBtnClick and a deferred
 * callback to jumpToScene, which checks the feature gate and then replaces the scene, pushes one,
 * opens a window or slides the side panel. Data comes the other way: a model notifies updateSelf,
 * and setUserInfo reads the values afresh. init must record the resting positions before onEnter
 * can animate from them, and onEnter and slidePanel share the panel's flags.
 */
#include "MainModule/MainInfoLayer.h"

#include "ArenaModule/RankTopScene.h"
#include "ArenaModule/SceneRob.h"
#include "CommonBuy/LayerCommonBuy.h"
#include "FormationModule/SceneFormation.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "HeroModule/SceneAllHero.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskLayer.h"
#include "MainTask/MainTaskModel.h"
#include "MysteryShop/MysteryShopScene.h"
#include "PlayerInfo/PlayerInfoLayer.h"
#include "ShopModule/ShopScene.h"
#include "StarsSuModule/StarsSUScene.h"
#include "ToolModule/Bag/SceneTool.h"
#include "TowerModule/SceneMaze.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipScene.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <string>

namespace {

// Ends of the percentage range given to the experience bar; experiencePercent maps progress in
// between.
constexpr float kExpEmpty = 13.0f;
constexpr float kExpFull = 66.0f;

// The features a button opens only once the main hero's level allows.
struct Gate {
    MAIN_BTN_TAG tag;
    FUNCTION_TYPE type;
};
// Walked by jumpToScene before it acts on a tag; a tag with no row here is not level-checked.
constexpr Gate kGates[] = {
    {MAIN_BTN_STARS_SU, FUNC_STARS_SU},
    {MAIN_BTN_TASK, FUNC_MAIN_TASK},
    {MAIN_BTN_TACTICS, FUNC_TACTICS},
    {MAIN_BTN_ARTIFACT, FUNC_ARTIFACT},
    {MAIN_BTN_STAR_CAMP, FUNC_STARS_CAMP},
    {MAIN_BTN_WORLD_BOSS, FUNC_WORLD_BOSS},
    {MAIN_BTN_ROB, FUNC_ROB},
    {MAIN_BTN_MAZE, FUNC_MAZE},
    {MAIN_BTN_RANK, FUNC_RANK_TOP},
};

// The buttons of the layout and their destinations; a name may appear under two tags' widgets.
struct Bound {
    const char* name;
    MAIN_BTN_TAG tag;
};
// Two widgets lead to the friend tag, so it is listed under both names. The img_ rows are seeked
// as plain widgets and made touchable by bindButtons like the rest.
constexpr Bound kButtons[] = {
    {"btn_vip", MAIN_BTN_VIP},
    {"btn_playerInfo", MAIN_BTN_PLAYER_INFO},
    {"btn_zhenxing", MAIN_BTN_FORMATION},
    {"btn_beibao", MAIN_BTN_BAG},
    {"btn_yingxiong", MAIN_BTN_HERO},
    {"btn_renwu", MAIN_BTN_TASK},
    {"btn_paihang", MAIN_BTN_RANK},
    {"btn_duiwu", MAIN_BTN_TEAM_PANEL},
    {"Button_zhenfa", MAIN_BTN_TACTICS},
    {"Button_shenqi", MAIN_BTN_ARTIFACT},
    {"Button_xingpan", MAIN_BTN_STAR_CAMP},
    {"Button_haoyou", MAIN_BTN_FRIEND},
    {"btn_qiandao", MAIN_BTN_SIGN},
    {"btn_youjian", MAIN_BTN_MAIL},
    {"btn_haoyou", MAIN_BTN_FRIEND},
    {"btn_shezhi", MAIN_BTN_SETTINGS},
    {"btn_liaotian", MAIN_BTN_CHAT},
    {"img_tili_tiao", MAIN_BTN_BUY_POWER},
    {"img_jinli_tiao", MAIN_BTN_BUY_ENERGY},
    {"img_jinbi_tiao", MAIN_BTN_RECHARGE},
    {"img_yinbi_tiao", MAIN_BTN_BUY_COIN},
};

// A scene whose creation failed comes in as null; the current scene then simply stays.
void replaceScene(engine::Scene* scene) {
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}

// Stacks the new scene on the running one instead of discarding it, so the city is still there
// when the new scene is popped.
void pushScene(engine::Scene* scene) {
    if (scene) engine::Director::getInstance()->pushScene(scene);
}

// Attaches the window to the running scene rather than to this layer, so it is not tied to the
// layer's own children. Does nothing if either the window or the scene is null.
void addOverScene(engine::Node* window) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (window && running) running->addChild(window);
}

}  // namespace

// Subscribes before init runs, so updateSelf has to cope with widgets that are not bound yet;
// setUserInfo checks each pointer for that reason.
MainInfoLayer::MainInfoLayer() {
    MainModel::getInstance()->addObserver(this);
    HeroModel::getInstance()->addObserver(this);
    MainTaskModel::getInstance()->addObserver(this);
}

// Mirrors the constructor. Without the removals the models would go on notifying a destroyed
// layer; this also covers the delete in create when init fails.
MainInfoLayer::~MainInfoLayer() {
    MainModel::getInstance()->removeObserver(this);
    HeroModel::getInstance()->removeObserver(this);
    MainTaskModel::getInstance()->removeObserver(this);
}

// Two-step construction: a layer whose init fails is deleted at once and null is returned. On
// success the layer is autoreleased, so the caller must add it to a parent or retain it to keep
// it.
MainInfoLayer* MainInfoLayer::create() {
    MainInfoLayer* layer = new MainInfoLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Only a failing base init or a missing main layout makes this fail. Any other absent widget
// leaves a null pointer that later code checks, so the display still comes up with that part left
// out.
bool MainInfoLayer::init() {
    if (!Layer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    mUi.root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!mUi.root) return false;
    mUi.root->setContentSize(director->getVisibleSize());
    mUi.root->setPosition(director->getVisibleOrigin());
    // The root spans the whole visible area; switched off, it takes no touches itself, while the
    // buttons inside are enabled one by one in bindButtons.
    mUi.root->setTouchEnabled(false);
    addChild(mUi.root);

    const std::string font = SystemUtils::getFontFileName();
    // Captures the font name by value, so the setter does not depend on the local string.
    auto useFont = [font](engine::ui::Text* text) { text->setFontName(font); };
    // Needed only to switch clipping on below, hence a local and not a field.
    engine::ui::Layout* clip = nullptr;
    bindWidgets(mUi.root, {
                              {"bg_juese", &mUi.bgJuese},
                              {"atl_dengji", &mUi.atlDengji},
                              {"btn_vip", &mUi.btnVip},
                              {"lab_nicheng", &mUi.labNicheng, useFont},
                              {"btn_playerInfo", &mUi.btnPlayerInfo},
                              {"lab_zhandouli", &mUi.labZhandouli, useFont},
                              {"lab_tili2", &mUi.labTili, useFont},
                              {"lab_jinli2", &mUi.labJinli, useFont},
                              {"lab_yinbi2", &mUi.labYinbi, useFont},
                              {"lab_jinbi2", &mUi.labJinbi, useFont},
                              {"img_youce", &mUi.imgYouce},
                              {"Panel_clip", &clip},
                              {"Panel_Move", &mUi.panelMove},
                          });
    // The resting places have to be read now, while the widgets still stand where the layout put
    // them; onEnter and slidePanel move the widgets later and compute from these copies.
    if (mUi.bgJuese) mUi.bgJuesePosition = mUi.bgJuese->getPosition();
    if (mUi.imgYouce) mUi.imgYoucePosition = mUi.imgYouce->getPosition();
    if (mUi.panelMove) mUi.panelMovePosition = mUi.panelMove->getPosition();
    bindButtons();

    HeroParam* hero = HeroModel::getInstance()->getMainHero();
    // A main hero with sexTyp 0, or no main hero yet, keeps the portrait the layout came with.
    if (hero && hero->sexTyp != 0 && mUi.btnPlayerInfo)
        mUi.btnPlayerInfo->loadTextures(kFemalePortrait, kFemalePortrait, "");

    if (mUi.bgJuese) {
        // The bar is built in code and hung on the player panel, so it moves along when onEnter
        // slides that panel in.
        mUi.expBar = engine::ProgressTimer::create(engine::Sprite::create(kExpBarFile));
        mUi.expBar->setType(engine::ProgressTimer::Type::BAR);
        // Midpoint x 0 fixes the left edge and change rate (1, 0) lets only the width vary, so the
        // bar grows from left to right at full height.
        mUi.expBar->setMidpoint(engine::Vec2(0, 1));
        mUi.expBar->setBarChangeRate(engine::Vec2(1, 0));
        // The layout's own widget only marks the spot; if it is absent, the bar keeps its default
        // position.
        if (engine::Node* placeholder =
                engine::ui::Helper::seekChildByName<engine::ui::Widget>(mUi.bgJuese, "img_jingyantiao"))
            mUi.expBar->setPosition(placeholder->getPosition());
        mUi.bgJuese->addChild(mUi.expBar);
    }
    // Cuts off whatever the panel's children draw outside its rectangle.
    if (clip) clip->setClippingEnabled(true);
    placeMessageBubble();

    // Optional: if this second layout does not load, init still succeeds and tipPanel stays null.
    mUi.tipPanel = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kTipLayoutFile);
    if (mUi.tipPanel) {
        mUi.tipPanel->setVisible(false);
        addChild(mUi.tipPanel);
    }
    if (engine::ui::Text* open = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(mUi.root, "Lab_open")) {
        open->setFontName(font);
        open->setString("");
    }
    showNewStarCampDots();
    // Comes last because it writes to the widgets bound above and to the experience bar; it fills
    // the display once without waiting for a model to notify.
    setUserInfo();
    return true;
}

// The private-message bubble waits, hidden and untouchable, beside the chat button.
void MainInfoLayer::placeMessageBubble() {
    auto* bubble = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "img_di");
    auto* text = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(mUi.root, "lab_xiaoxi");
    auto* chat = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "btn_liaotian");
    if (text) {
        text->setFontName(SystemUtils::getFontFileName());
        // Shifts relative to the layout's position, so it must run once per loaded layout; a
        // second run would move the text by another 8 units.
        text->setPosition(text->getPosition() + engine::Vec2(0, kBubbleTextDrop));
        text->setFontSize(kBubbleFontSize);
        text->setTouchEnabled(false);
    }
    if (!bubble) return;
    // Positions are relative to the parent, so the 60 units to the right of the chat button hold
    // when both widgets share one.
    if (chat) bubble->setPosition(chat->getPosition() + engine::Vec2(kBubbleOffset, 0));
    bubble->setVisible(false);
    bubble->setTouchEnabled(false);
}

// Shows the dots on both the team button, which slides the panel, and the star-camp button, or on
// neither: all widgets are looked up before the first dot is made visible. An unset key reads as 0
// and leaves the dots alone.
void MainInfoLayer::showNewStarCampDots() {
    if (engine::UserDefault::getInstance()->getIntegerForKey(kNewStarCampKey, 0) == 0) return;
    auto* team = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "btn_duiwu");
    auto* camp = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Button_xingpan");
    engine::Node* teamDot = team ? team->getChildByName("dian") : nullptr;
    engine::Node* campDot = camp ? camp->getChildByName("dian") : nullptr;
    if (!teamDot || !campDot) return;
    teamDot->setVisible(true);
    campDot->setVisible(true);
}

// Runs once from init, after the root is loaded. A name the layout lacks is skipped, so the table
// may hold more names than the layout does.
void MainInfoLayer::bindButtons() {
    for (const Bound& bound : kButtons) {
        auto* button = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, bound.name);
        if (!button) continue;
        // The listener outlives the loop, so it captures this copy of the tag rather than the
        // loop's reference.
        const MAIN_BTN_TAG tag = bound.tag;
        button->setTouchEnabled(true);
        button->addTouchEventListener([this, tag](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, tag);
        });
    }
}

// Runs each time the layer enters the stage, not just the first time, so it resets both the
// animation and the panel state.
void MainInfoLayer::onEnter() {
    Layer::onEnter();
    if (mUi.bgJuese) {
        // Starts 150 units above the recorded place and eases down to it in a quarter of a second.
        // Starting from the stored position, not the current one, keeps repeated entries from
        // drifting.
        mUi.bgJuese->setPosition(mUi.bgJuesePosition + engine::Vec2(0, kPanelEnterHeight));
        mUi.bgJuese->runAction(
            engine::EaseSineOut::create(engine::MoveTo::create(kPanelEnterSeconds, mUi.bgJuesePosition)));
    }
    // The flags and the position must agree: shut means x equals the panel's own width, open means
    // x is 0. slidePanel picks its next target from the flag alone.
    mPanelOpen = false;
    mPanelIdle = true;
    if (mUi.panelMove)
        mUi.panelMove->setPosition(engine::Vec2(mUi.panelMove->getContentSize().width, mUi.panelMovePosition.y));
}

// The sound plays on press and the action waits for release. Moved and cancelled touches match
// neither branch, so dragging off a button and letting go triggers nothing.
void MainInfoLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, MAIN_BTN_TAG tag) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        // A second release in the same frame finds the key pending and leaves it.
        scheduleOnce(
            [this, tag](float) {
                unschedule(kClickKey);
                jumpToScene(tag);
            },
            0.0f, kClickKey);
    }
}

// Can be called with a tag directly, without a touch; the gate therefore sits here and not in
// onBtnClick.
void MainInfoLayer::jumpToScene(MAIN_BTN_TAG tag) {
    // A closed feature ends the call before anything is created. For example, the rank tag meets
    // the FUNC_RANK_TOP row and goes on only if the guide reports it open, whereas the bag tag has
    // no row and goes straight to the switch.
    for (const Gate& gate : kGates) {
        if (gate.tag == tag && !GuideManager::getInstance()->isFunctionOpen(gate.type, true)) return;
    }
    switch (tag) {
        case MAIN_BTN_FORMATION: replaceScene(SceneFormation::create(FORMATION_MODE_NORMAL)); break;
        case MAIN_BTN_BAG: replaceScene(SceneTool::create()); break;
        case MAIN_BTN_HERO: replaceScene(SceneAllHero::create()); break;
        case MAIN_BTN_STARS_SU: replaceScene(StarsSUScene::create(false)); break;
        case MAIN_BTN_TASK: addOverScene(MainTaskLayer::create()); break;
        case MAIN_BTN_TEAM_PANEL: slidePanel(); break;
        // The VIP and recharge tags open the same scene on different panels, and both push it so
        // that the city is kept underneath.
        case MAIN_BTN_VIP: pushScene(VipScene::createScene(Panel_Type_Vip, -1)); break;
        case MAIN_BTN_OPERATE_ACT: CLocalData::getInstance()->setIntegerForKeyValue(kWelfareSeenFlag, 1); break;
        case MAIN_BTN_SHOP: replaceScene(ShopScene::createScene(0, false)); break;
        case MAIN_BTN_MYSTERY_SHOP: replaceScene(MysteryShopScene::createScene(10)); break;
        case MAIN_BTN_SETTINGS:
            // Unlike the windows opened with addOverScene, this one becomes a child of the layer
            // itself, at an order above the children init added with the default.
            if (PlayerInfoLayer* settings = PlayerInfoLayer::createSysSetLayer()) addChild(settings, kWindowZOrder);
            break;
        case MAIN_BTN_ROB: replaceScene(SceneRob::create(false)); break;
        case MAIN_BTN_MAZE: replaceScene(SceneMaze::create(false)); break;
        case MAIN_BTN_PLAYER_INFO: addOverScene(PlayerInfoLayer::create()); break;
        case MAIN_BTN_RANK: replaceScene(RankTopScene::createScene(false)); break;
        case MAIN_BTN_RECHARGE: pushScene(VipScene::createScene(Panel_Type_Recharge, -1)); break;
        case MAIN_BTN_BUY_COIN: addOverScene(LayerCommonBuy::create(COMMON_BUY_COIN)); break;
        case MAIN_BTN_BUY_POWER: addOverScene(LayerCommonBuy::create(COMMON_BUY_POWER)); break;
        case MAIN_BTN_BUY_ENERGY: addOverScene(LayerCommonBuy::create(COMMON_BUY_ENERGY)); break;
        default: break;
    }
}

// Toggles the panel between x 0 (open) and x equal to its width (shut). Taps during a slide are
// ignored, because a second move would run against the first and leave the flags out of step with
// the position.
void MainInfoLayer::slidePanel() {
    if (!mPanelIdle || !mUi.panelMove) return;
    mPanelIdle = false;
    // Fixed before the move starts, so the callback at the end records the direction this slide
    // really took.
    const bool opening = !mPanelOpen;
    const engine::Vec2 target(opening ? 0.0f : mUi.panelMove->getContentSize().width, mUi.panelMovePosition.y);
    mUi.panelMove->runAction(
        engine::Sequence::create({engine::EaseSineIn::create(engine::MoveTo::create(kSlideSeconds, target)),
                                  engine::CallFunc::create([this, opening] {
                                      // Set only when the move has finished; until then
                                      // isPanelOpen still reports the side the panel came from.
                                      mPanelOpen = opening;
                                      mPanelIdle = true;
                                  })}));
}

// Linear between the two ends: 50 of 200 points gives 13 + 53 * 0.25 = 26.25.
float MainInfoLayer::experiencePercent(int exp, int required) {
    // Also keeps the division below from meeting a zero.
    if (required <= 0) return kExpFull;
    return kExpEmpty + (kExpFull - kExpEmpty) * static_cast<float>(exp) / static_cast<float>(required);
}

// Rereads all values and so does not need to know which model changed. The hero part and the
// currency part are independent: without a main hero the currencies are still refreshed, and
// without a player record the hero's values stay updated.
void MainInfoLayer::setUserInfo() {
    if (HeroParam* hero = HeroModel::getInstance()->getMainHero()) {
        if (mUi.atlDengji) mUi.atlDengji->setString(std::to_string(hero->level));
        if (mUi.labNicheng) mUi.labNicheng->setString(hero->getRealName());
        if (mUi.labZhandouli) mUi.labZhandouli->setString(std::to_string(HeroModel::getInstance()->getTotalFighting()));
        // The required experience is looked up for the hero's current level, so a level-up changes
        // both ends of the fraction at once.
        if (mUi.expBar)
            mUi.expBar->setPercentage(
                experiencePercent(hero->exp, DataManager::getInstance()->searchHeroExpRequired(hero->level)));
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (!player) return;
    if (mUi.labJinbi) mUi.labJinbi->setString(StringFormat::formatNumber(player->gold, true));
    if (mUi.labYinbi) mUi.labYinbi->setString(StringFormat::formatNumber(player->coin, true));
    // Shown as current over cap, for example 37/120; the same goes for the energy below.
    if (mUi.labTili) mUi.labTili->setString(std::to_string(player->power) + "/" + std::to_string(player->maxPower));
    if (mUi.labJinli) mUi.labJinli->setString(std::to_string(player->energy) + "/" + std::to_string(player->maxEnergy));
    // The texture is chosen by file name, so level 3 loads btn_VIP3.png; a new level needs an
    // image of that name.
    if (mUi.btnVip) mUi.btnVip->loadTextureNormal("Image/Icon/vip/btn_VIP" + std::to_string(player->vipLevel) + ".png");
}

// Serves all three observed models; the argument is ignored since setUserInfo fetches what it
// needs.
void MainInfoLayer::updateSelf(void*) { setUserInfo(); }
