/*
 * Drives the main city's head-up display in a running scene and checks which buttons, red dots and
 * windows it shows. A test prepares tables, model state or server replies first, then calls hud(),
 * which opens a new city and returns its info layer. From there it steps frames, sends
 * notifications, pushes replies or taps, and reads the widgets back. The models are singletons and
 * the once-per-login flags are stored settings, so both outlast a city: a second hud() stands for
 * a later arrival in the same login, and many case loops destroy the model so that the next city
 * asks the server again.
 */
#include "MainCityWorld.h"

#include "BossModule/Screens/BossScene.h"
#include "ChatModule/ChatController.h"
#include "ChatModule/Screens/LayerChatMessage.h"
#include "DataCollection.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FirstRecharge/FirstRechargeController.h"
#include "FirstRecharge/Screens/FirstRechargeLayer.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GoldActivity/Screens/GoldActivityScene.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityScene.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "Sign/Screens/LayerSign.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"
#include "Widget/LayerWaiting.h"
#include "Widget/ServicePage/LayerCustomerService.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/ext/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/ServerClock.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace support::layout;

class MainInfoLayerTest : public MainCityWorld {
protected:
    // Opens a new city on each call, so two calls in a row test a second arrival. Fetch the layer
    // again after a call; the earlier one belonged to the scene that was replaced.
    MainInfoLayer* hud() { return openCity()->getInfoLayer(); }
    // The head-up display of the running city.
    static MainInfoLayer* widgetLayer() { return static_cast<MainCityScene*>(running())->getInfoLayer(); }
    // Returns the plain widget type. Callers cast the result to Button, Text or ImageView, which
    // is right only as long as the layout keeps that kind of widget under the name.
    static engine::ui::Widget* widget(MainInfoLayer* layer, const char* name) {
        return support::widget<engine::ui::Widget>(layer->getUi().root, name);
    }
    static engine::ui::Widget* tipWidget(MainInfoLayer* layer, const char* name) {
        return support::widget<engine::ui::Widget>(layer->getUi().tipPanel, name);
    }
    // Gives false both for a child that was never made and for one that is hidden. It reads the
    // child's own flag and not its parent's, so a dot can count as shown on a hidden button; the
    // first-recharge case {6, false, true} depends on that.
    static bool childShown(const engine::Node* parent, const char* name) {
        const engine::Node* child = parent->getChildByName(name);
        return child != nullptr && child->isVisible();
    }
    static engine::Vec2 middleOf(const engine::Node* node) {
        return support::aimAt(node);
    }
    void tapWidget(const engine::Node* node) { tapAt(middleOf(node)); }
    // For a test that never connects: the link may still reach the loopback server within
    // its frames and mask the screen for the HUD's unanswered requests. The tap goes in
    // before the next frame can mask it again.
    void tapPastTheLink(const engine::Node* node) {
        LayerWaiting::hideWaiting();
        engine::tap(middleOf(node));
        engine::Director::getInstance()->getEventDispatcher()->dispatchQueuedInput();
        frame();
    }
    // The OpenFunction rows as "id,level,icon" triples; their names and descriptions follow the id.
    void openFunctions(const std::vector<std::vector<int>>& rows) {
        std::string csv = "id,level,name,icon,dec\n";
        // The row {2, 15} becomes "2,15,Feature 2,func2,Opens feature 2". The tests read these
        // parts back as the picture name func2 and as the detail text of the tip.
        for (const auto& row : rows) {
            const std::string id = std::to_string(row[0]);
            csv += id + "," + std::to_string(row[1]) + ",Feature " + id + ",func" + id + ",Opens feature " + id + "\n";
        }
        folder.writePackageTable(DATA_OPEN_FUNC, csv);
        // Drops the tables already read, so that the next lookup takes the file just written. It
        // has to come after the write.
        DataManager::getInstance()->resetAll();
    }
    // Gives the store a roster of one main hero at this level. The tests then call the setter
    // under test or open a new city, so that the display works with the new level.
    void mainHeroAt(int level) { heroes.store()->initData(HeroData::list({HeroData::mainHero(1, level)})); }
    static std::string strokeColourOf(const engine::ui::Text* text) {
        const TextOutline outline = outlineOf(text);
        // A text without an outline reads as "none", so a missing stroke can't be taken for a
        // black one, which reads "0,0,0".
        if (outline.copies == 0) return "none";
        const engine::Color4B colour = outline.colour;
        return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
    }
};

// A strip of nine buttons tagged 1 to 9, laid out right to left, so that tag order and
// layout order differ.
support::LayoutWidget nineButtonHud() {
    support::LayoutWidget icon = panel("icon", 900, 100).at(300, 600);
    for (int tag = 1; tag <= 9; ++tag) {
        // Tag 1 starts at x 800 and tag 9 at x 0. A strip filled in layout order would begin with
        // tag 9, so the test can tell the two orders apart.
        icon.add(button("slot" + std::to_string(tag)).size(90, 90).at(100.0f * (9 - tag), 0).tag(tag));
    }
    return panel("Pnl_mainui", 1280, 720).add(icon);
}

TEST_F(MainInfoLayerTest, StripPacksVisibleButtonsFromTheLeftInTagOrder) {
    layout(MainInfoLayer::kLayoutFile, nineButtonHud());
    MainInfoLayer* layer = hud();
    ASSERT_EQ(layer->getActivityNodes().size(), 9u);
    const std::vector<engine::Vec2>& slots = layer->getActivitySlots();
    // The slots are the buttons' own layout positions in rising order, 0 to 800, although the
    // buttons were added from right to left.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_FLOAT_EQ(slots[i].x, 100.0f * i);
    auto slot = [layer](int tag) {
        return static_cast<engine::ui::Button*>(widget(layer, ("slot" + std::to_string(tag)).c_str()));
    };
    // The buttons are shown in the order 9, 2, 5 to prove that the order of the calls doesn't
    // matter. By tag, 2 takes the slot at 0, 5 the one at 100 and 9 the one at 200; hidden buttons
    // take no slot.
    for (int tag : {9, 2, 5}) layer->setActivityButtonVisible(slot(tag), true);
    EXPECT_FLOAT_EQ(slot(2)->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(slot(5)->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(slot(9)->getPositionX(), 200.0f);
    for (int tag : {1, 3, 4, 6, 7, 8}) EXPECT_FALSE(slot(tag)->isVisible()) << tag;

    layer->setActivityButtonVisible(slot(2), false);
    EXPECT_FALSE(slot(2)->isVisible());
    EXPECT_FLOAT_EQ(slot(5)->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(slot(9)->getPositionX(), 100.0f);

    // The same visibility again lays nothing out: a moved button stays where it was put.
    slot(9)->setPositionX(555.0f);
    layer->setActivityButtonVisible(slot(9), true);
    EXPECT_FLOAT_EQ(slot(9)->getPositionX(), 555.0f);
    // A real change lays out the whole strip again, which also brings button 9 back from 555. Tags
    // 5, 7 and 9 now stand at 0, 100 and 200.
    layer->setActivityButtonVisible(slot(7), true);
    EXPECT_FLOAT_EQ(slot(7)->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(slot(9)->getPositionX(), 200.0f);
}

TEST_F(MainInfoLayerTest, SampleStripShowsTheStandingButtonsInTagOrder) {
    MainInfoLayer* layer = hud();
    // Tags 11 (recharge), 12 (welfare) and 14 (shop) are always shown; the others wait for their models.
    EXPECT_FLOAT_EQ(widget(layer, "btn_chongzhianniu")->getPositionX(), 45.0f);
    EXPECT_FLOAT_EQ(widget(layer, "btn_fulidating")->getPositionX(), 145.0f);
    EXPECT_FLOAT_EQ(widget(layer, "btn_cuilianbaoxia")->getPositionX(), 245.0f);
    for (const char* hidden : {"btn_shouchong", "btn_kuanghuan", "btn_xianshishenjiang", "btn_tianjiangjinbi",
                               "btn_steryShop", "btn_libaoshangcheng"}) {
        EXPECT_FALSE(widget(layer, hidden)->isVisible()) << hidden;
    }
}

TEST_F(MainInfoLayerTest, FirstRechargeButtonFollowsTheRewardState) {
    struct Case {
        int state;
        bool shown;
        bool dot;
    };
    // -1 (not told yet) and 7 leave the button as the state before left it.
    const Case cases[] = {{0, true, false},  {1, true, true},  {2, true, false}, {3, true, true},
                          {4, true, false},  {5, true, true},  {6, false, true}, {7, false, true},
                          {-1, false, true}, {2, true, false}, {7, true, false}};
    MainInfoLayer* layer = hud();
    engine::ui::Widget* button = widget(layer, "btn_shouchong");
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    // Model and button live through the whole loop, so the order of the cases matters. After 5 the
    // dot is lit; 6 hides the button and leaves the dot as it is, and 7 and -1 change nothing.
    // After 2 the same 7 finds the button shown without a dot and keeps it so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        model->setRewardState(c.state);
        // The state is set before the notification goes out, so that the display finds the new
        // value in the model when it is called.
        ObserverParam param{model, nullptr, FirstRechargeModel::kNotifyPayResult};
        model->notifyObservers(&param);
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(childShown(button, "Img_redDot"), c.dot);
    }
    // The singleton would carry its last state into the next test.
    FirstRechargeModel::destroyInstance();
}

TEST_F(MainInfoLayerTest, MysteryShopShowsItsCountdownWhileOfferedInTheCity) {
    // The clock stands at 1000 and the stamp is the moment the offer ends. A stamp of 4725
    // therefore leaves 3725 seconds, which is one hour, two minutes and five seconds.
    LocalTimer::getInstance()->startTimer(1000);
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    // The offer and its stamp go into the model before the city opens, because the new display
    // takes its first state from there without any notification.
    shop->setIsMainShow(true);
    shop->setStamp(1000 + 3725);
    MainInfoLayer* layer = hud();
    engine::ui::Widget* button = widget(layer, "btn_steryShop");
    auto* time = static_cast<engine::ui::Text*>(widget(layer, "Label_Time"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(time->getString(), formatTime(3725, ':'));
    EXPECT_EQ(time->getTextColor().r, 216);
    EXPECT_EQ(time->getTextColor().g, 255);
    EXPECT_EQ(time->getTextColor().b, 97);
    EXPECT_EQ(strokeColourOf(time), "12,80,26");

    // The notification carries a pointer to this local vector. That works because the observers
    // run inside notifyObservers, before the vector goes out of scope.
    std::vector<bool> ended = {true};
    ObserverParam end{shop, &ended, 10089};
    shop->notifyObservers(&end);
    EXPECT_FALSE(button->isVisible());
    shop->setStamp(1000 + 59);
    // The end notification has hidden the button, but the shop is still marked for the main city.
    // With a stamp 59 seconds ahead, this notification shows the button again and writes the new
    // countdown.
    ObserverParam tick{shop, nullptr, 3};
    shop->notifyObservers(&tick);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(time->getString(), formatTime(59, ':'));

    // Shown inside another screen, the city does not offer it.
    shop->setIsInterShow(true);
    EXPECT_FALSE(widget(hud(), "btn_steryShop")->isVisible());
    MysteryShopModel::destroyInstance();
}

TEST_F(MainInfoLayerTest, HeroDotLooksForWorkOverTheRoster) {
    struct Case {
        const char* name;
        std::vector<Json::Value> heroes;
        std::vector<Json::Value> items;
        bool dot;
    };
    Json::Value emptyWeapon = HeroData::hero(2, HeroData::kBlade);
    // The other five slots are filled, so the weapon slot alone can raise the dot. A slot of -1 is
    // empty, while 9 stands for a worn weapon. The copies are taken at different stages, so the
    // order of these lines matters.
    for (const char* slot : {"body", "earring", "head", "warhorse", "warbook"}) emptyWeapon[slot] = 1;
    emptyWeapon["weapon"] = -1;
    Json::Value emptyWeaponOnBattle = emptyWeapon;
    emptyWeaponOnBattle["battleflag"] = 1;
    Json::Value fullyWorn = emptyWeapon;
    fullyWorn["weapon"] = 9;
    const Json::Value ore = HeroData::item(100, HeroData::kOre, 5);
    const Json::Value sword = HeroData::item(101, HeroData::kSword, 1);
    const Json::Value chips = HeroData::item(102, HeroData::kChip, 30);
    // An advance counts just for a hero in the line-up. An empty slot with a fitting item counts
    // in or out of it, and so does a chip to recruit with. Chips light nothing when the roster is
    // empty.
    const Case cases[] = {
        {"can advance, out of the line-up", {fullyWorn}, {ore}, false},
        {"can advance, in the line-up", {HeroData::hero(2, HeroData::kBlade, 10, 3, 1, 1)}, {ore}, true},
        {"can put on, out of the line-up", {emptyWeapon}, {sword}, true},
        {"can put on, in the line-up", {emptyWeaponOnBattle}, {sword}, true},
        {"a chip to recruit with", {fullyWorn}, {chips}, true},
        {"nothing to do", {fullyWorn}, {}, false},
        {"empty roster, chips held", {}, {chips}, false},
    };
    MainModel::getInstance()->getMainParam()->coin = 1000;
    MainInfoLayer* layer = hud();
    engine::ui::Widget* button = widget(layer, "btn_yingxiong");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value items(Json::arrayValue);
        for (const Json::Value& one : c.items) items.append(one);
        // Bag and roster are both replaced before the flag is set, since the dot depends on the
        // two together and nothing may remain from the case before.
        ToolModel::getInstance()->processToolJsonData(items);
        Json::Value list(Json::arrayValue);
        for (const Json::Value& one : c.heroes) list.append(one);
        heroes.store()->initData(list);
        layer->setHeroAdvFlag();
        EXPECT_EQ(childShown(button, "adv_lab"), c.dot);
    }
    // Made once, from the dot picture, at the button's top right.
    EXPECT_EQ(button->getChildrenCount(), 1u);
    const engine::Node* dot = button->getChildByName("adv_lab");
    EXPECT_EQ(dot->getLocalZOrder(), MainInfoLayer::kDotZOrder);
    EXPECT_FLOAT_EQ(dot->getPositionX(), 90 - 8 - 10);
    EXPECT_FLOAT_EQ(dot->getPositionY(), 90 - 8 - 10);
}

TEST_F(MainInfoLayerTest, DotsOfTheTaskWelfareAndStarCamp) {
    // The flag is cleared before the city opens, because the display sets the welfare dot while it
    // is built. The dot is checked further down, after the task checks.
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kWelfareSeenFlag, false);
    folder.writePackageTable(DATA_TASK,
                             "id,exId,avLevel,missTyp,refTyp,disPlay,amount1,amount2,avTime,missName,missInfo,resId,"
                             "coin,gold,exp,strength,finish,interface,item\n"
                             "101,-1,1,1,1,3,10,0,0,Win ten,Win ten fights,11,100,5,20,0,1,3,\n");
    DataManager::getInstance()->resetAll();
    // The task model is dropped after the tables are reset, so that the new one is filled with row
    // 101 of the table written above.
    MainTaskModel::destroyInstance();
    Json::Value tasks;
    tasks["activeList"].append(101);
    MainTaskModel::getInstance()->initFromSvr(tasks);
    // Makes sure that a task really waits. Without this check the missing dot at level 10 could
    // have the wrong cause, namely no task at all.
    ASSERT_TRUE(MainTaskModel::getInstance()->hasActivedTask(TASK_TYPE_ALL));
    MainInfoLayer* layer = hud();
    // The task function opens at 50: no dot at level 10, though a task waits for its claim.
    EXPECT_FALSE(childShown(widget(layer, "btn_renwu"), "task_flg"));
    // Level 50 equals kClosedAt, the level at which the city's tables open the task function, so
    // reaching the level is enough to light the dot.
    mainHeroAt(50);
    layer->setTaskFlag();
    EXPECT_TRUE(childShown(widget(layer, "btn_renwu"), "task_flg"));
    mainHeroAt(10);
    EXPECT_TRUE(childShown(widget(layer, "btn_fulidating"), "Img_redDot"));
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kWelfareSeenFlag, true);
    layer->setOperateFlag();
    EXPECT_FALSE(childShown(widget(layer, "btn_fulidating"), "Img_redDot"));

    // The dots mark the very level at which a line-up row opens. Level 10 meets the row "1,10" and
    // lights both of them; level 11 meets neither 10 nor 20, and both go out.
    folder.writePackageTable(DATA_LINEUP, "id,level\n1,10\n2,20\n");
    DataManager::getInstance()->resetAll();
    layer->setNewStartCampFlage();
    EXPECT_TRUE(childShown(widget(layer, "btn_duiwu"), "dian"));
    EXPECT_TRUE(childShown(widget(layer, "Button_xingpan"), "dian"));
    mainHeroAt(11);
    layer->setNewStartCampFlage();
    EXPECT_FALSE(childShown(widget(layer, "btn_duiwu"), "dian"));
    EXPECT_FALSE(childShown(widget(layer, "Button_xingpan"), "dian"));
}

TEST_F(MainInfoLayerTest, NextFunctionSlotShowsTheFirstRowAboveTheLevel) {
    struct Case {
        int level;
        int shownId;  // 0: the slot hides
    };
    const Case cases[] = {{12, 2}, {9, 1}, {10, 2}, {15, 3}, {20, 0}, {30, 0}};
    // The rows are written out of order on purpose. The slot takes the first row whose level lies
    // above the hero's: level 12 gives row 2 at 15, and level 10 also gives row 2, since row 1 at
    // 10 is already reached. From level 20 on no row is left and the slot hides.
    openFunctions({{3, 20}, {1, 10}, {2, 15}});
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10001, opens\n");
    DataManager::getInstance()->resetAll();
    MainInfoLayer* layer = hud();
    const tagUI_MAIN_INFO& ui = layer->getUi();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mainHeroAt(c.level);
        layer->setFuncState();
        EXPECT_EQ(ui.imgNewFunc->isVisible(), c.shownId != 0);
        // The animation is there even when the slot is hidden, because hiding applies to its
        // parent picture. The boss's animation must not be present beside it.
        EXPECT_EQ(ui.imgNewFunc->getChildByName("Func_Ani") != nullptr, true);
        EXPECT_EQ(ui.imgNewFunc->getChildByName("Active_Ani"), nullptr);
        if (c.shownId == 0) {
            EXPECT_EQ(ui.labOpen->getString(), "");
            // With no row left there is no next function to compare with, so the remaining checks
            // would have nothing valid to read.
            continue;
        }
        const std::string id = std::to_string(c.shownId);
        EXPECT_EQ(layer->getNextFunc().id, c.shownId);
        EXPECT_EQ(ui.btnNewFunc->getNormalTextureName(), "Image/Icon/Func/func" + id + "_1.png");
        EXPECT_EQ(ui.btnNewFunc->getPressedTextureName(), "Image/Icon/Func/func" + id + "_2.png");
        // The label is the level followed by text 10001, so row 2 reads "15 opens".
        EXPECT_EQ(ui.labOpen->getString(), std::to_string(layer->getNextFunc().level) + " opens");
        EXPECT_EQ(strokeColourOf(ui.labOpen), "0,0,0");
    }
    // The animation lies above the button, a fifth of its size.
    mainHeroAt(12);
    layer->setFuncState();
    const engine::Node* animation = ui.imgNewFunc->getChildByName("Func_Ani");
    EXPECT_EQ(animation->getLocalZOrder(), ui.btnNewFunc->getLocalZOrder() + 1);
    EXPECT_FLOAT_EQ(animation->getScale(), 0.2f);
    // setFuncState has run many times by now. A count of three shows that a new call doesn't stack
    // another animation on the old one.
    EXPECT_EQ(ui.imgNewFunc->getChildrenCount(), 3u) << "the button, the text and one animation";
}

TEST_F(MainInfoLayerTest, TipPanelShowsTheNextFunctionAndClosesOnItsButton) {
    openFunctions({{1, 10}, {2, 15}});
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10001, opens\n");
    DataManager::getInstance()->resetAll();
    mainHeroAt(12);
    MainInfoLayer* layer = hud();
    const tagUI_MAIN_INFO& ui = layer->getUi();
    EXPECT_FALSE(ui.tipPanel->isVisible());
    // The second round proves that the panel can be opened again after it was closed, with the
    // same content and with its pop-in.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Clearing the recorded calls lets each round count its own click sound, so that the
        // expected number stays 1.
        engine::AudioEngine::getInstance()->clearCalls();
        tapPastTheLink(ui.btnNewFunc);
        EXPECT_TRUE(ui.tipPanel->isVisible());
        EXPECT_EQ(effects("dianji"), 1);
        EXPECT_EQ(static_cast<engine::ui::ImageView*>(tipWidget(layer, "Img_funcIcon"))->getTextureName(),
                  "Image/Icon/Func/func2_1.png");
        EXPECT_EQ(static_cast<engine::ui::Text*>(tipWidget(layer, "Lab_Level"))->getString(), "15 opens");
        EXPECT_EQ(static_cast<engine::ui::Text*>(tipWidget(layer, "Lab_Details"))->getString(), "Opens feature 2");
        // The pop-in runs on every opening.
        EXPECT_GT(tipWidget(layer, "Img_Bg")->getNumberOfRunningActions(), 0u);
        // Lets the pop-in finish before the close button is aimed at, since the position of a
        // moving or scaling widget would be out of date when the tap lands.
        advance(0.5f);
        tapPastTheLink(tipWidget(layer, "Btn_Close"));
        EXPECT_FALSE(ui.tipPanel->isVisible());
    }
}

TEST_F(MainInfoLayerTest, WorldBossTakesTheSlotOnlyWhileItIsOpen) {
    openFunctions({{1, 10}, {2, 15}});
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10001, opens\n20275,World boss\n10218,Opens at \n");
    std::string levels = "id,avlLv\n10032,12\n";
    // This table replaces the one from the base fixture, so function 10032 opens at 12 here
    // instead of 50. The hero of level 12 just reaches it.
    folder.writePackageTable(DATA_FUNCTION_LEVEL, levels);
    DataManager::getInstance()->resetAll();
    mainHeroAt(12);
    // The boss needs two things, this flag and the level for function 10032. Both hold here; the
    // end of the test takes away first the level and then the flag, and the next function returns
    // in both cases.
    MainModel::getInstance()->setBossOpenFlag(1);
    MainInfoLayer* layer = hud();
    const tagUI_MAIN_INFO& ui = layer->getUi();
    EXPECT_TRUE(ui.imgNewFunc->isVisible());
    EXPECT_EQ(ui.labOpen->getString(), "World boss");
    EXPECT_EQ(ui.btnNewFunc->getNormalTextureName(), "Image/Icon/Func/btn_90025_1.png");
    EXPECT_EQ(ui.btnNewFunc->getPressedTextureName(), "Image/Icon/Func/btn_90025_2.png");
    const engine::Node* animation = ui.imgNewFunc->getChildByName("Active_Ani");
    ASSERT_NE(animation, nullptr);
    // The boss's animation lies one step below the button, whereas the animation of a next
    // function lies one step above it.
    EXPECT_EQ(animation->getLocalZOrder(), ui.btnNewFunc->getLocalZOrder() - 1);
    EXPECT_EQ(ui.imgNewFunc->getChildByName("Func_Ani"), nullptr);
    EXPECT_FALSE(ui.tipPanel->isVisible());
    tapWidget(ui.btnNewFunc);
    // The tap has already stepped one frame. This one makes sure that the scene it asked for is
    // the running one before the check.
    frame();
    // The tap enters the world boss (the city and its display are gone).
    EXPECT_NE(dynamic_cast<BossScene*>(running()), nullptr);

    // The boss closed at the player's level: the next function, and a tap opens its tip.
    mainHeroAt(11);
    MainInfoLayer* again = hud();
    EXPECT_EQ(again->getUi().labOpen->getString(), "15 opens");
    // Now the other condition fails alone: level 12 is reached, but the flag is off. The label
    // still names row 2 at 15, the first row above level 12.
    MainModel::getInstance()->setBossOpenFlag(0);
    mainHeroAt(12);
    again->setFuncState();
    EXPECT_EQ(again->getUi().labOpen->getString(), "15 opens");
    tapWidget(again->getUi().btnNewFunc);
    EXPECT_TRUE(again->getUi().tipPanel->isVisible());
}

TEST_F(MainInfoLayerTest, ADisplayGoneAfterTheLogoutMakesNoNewStores) {
    hud();
    // The stores go first, while the display still exists; the scene swap after it then takes the
    // display down. A display that reached for its models through getInstance on its way out would
    // create them anew, which the checks below would find.
    DataCollection::clearData();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    // existingInstance gives null when there is no store. getInstance would be useless here,
    // because it creates the very object the check wants to be absent.
    EXPECT_EQ(FriendModel::existingInstance(), nullptr);
    EXPECT_EQ(NewAreaActivityModel::existingInstance(), nullptr);
    EXPECT_EQ(OperateActModel::existingInstance(), nullptr);
    EXPECT_EQ(ChatController::existingInstance(), nullptr);
    EXPECT_EQ(LimitTimeHeroModel::existingInstance(), nullptr);
    EXPECT_EQ(GoldActivityModel::existingInstance(), nullptr);
}

}  // namespace

namespace {

class HudEntryTest : public MainInfoLayerTest {
protected:
    HudEntryTest() {
        // The notice pages open once per login and this flag remembers it, so it is cleared for
        // tests in this fixture to start as a fresh login.
        CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kNoticesShownFlag, false);
        forgetChatHistory();
    }
    ~HudEntryTest() override {
        // The controller holds the address list given by noticeAddresses. Dropping it keeps the
        // pages of one test from opening in the next.
        UpgradeController::destroyInstance();
        forgetChatHistory();
    }

    // The history file lies in the writable folder that every test shares.
    static void forgetChatHistory() {
        const PrivateChatHistory history = PrivateChatHistory::ofCurrentRole();
        // A history without a kept role has no file to remove, so the path is asked for just when
        // isKept says yes.
        if (history.isKept()) engine::FileUtils::getInstance()->removeFile(history.path());
    }

    // Feeds the list in through the handler of the version reply, the way a server would deliver
    // it. The addresses form one string, parted by "|".
    static void noticeAddresses(const std::string& list) {
        Json::Value reply;
        reply["result"] = true;
        reply["data"]["publishTyp"] = 0;
        reply["data"]["imagesUrl"] = list;
        UpgradeController::getInstance()->onGetVersionInfo(reply::compact(reply).c_str());
    }
    // The web pages over the running scene, bottom first.
    static std::vector<std::string> pages() {
        std::vector<std::string> out;
        for (engine::Node* child : running()->getChildren()) {
            if (auto* page = dynamic_cast<LayerCustomerService*>(child)) out.push_back(page->getWebView()->getURL());
        }
        return out;
    }
    // The days go into the text as raw JSON, so a caller can pass a malformed list too. A
    // showHeroId of 0 gives a board without a featured hero.
    static std::string signList(const std::string& days, int showHeroId = 41017) {
        return R"({"result":1,"data":{"showHeroId":)" + std::to_string(showHeroId) +
               R"(,"price":20,"rewardList":{"step":3,"moon":12},"rewardItem":)" + days + "}}";
    }
};

TEST_F(HudEntryTest, OnlyWebAddressesOpenAsNoticePages) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"http://127.0.0.1/notice.png", true},
        {"https://example.org/a", true},
        {"HTTPS://example.org/a", true},
        {"http://", false},
        {"file:///data/x", false},
        {"javascript:alert(1)", false},
        {"content://x/y", false},
        {"intent://x", false},
        {"ftp://x", false},
        {" http://x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MainInfoLayer::isNoticeAddress(c.address), c.accepted) << c.address;
}

TEST_F(HudEntryTest, SignBoardLightsItsDotAndLetsTheNoticePagesOpenOncePerLogin) {
    // Splitting at "|" gives five pieces: two web addresses, a file, a script and an empty piece
    // after the last mark. Two pages are left to open.
    noticeAddresses("http://a.test/1|file:///etc/passwd|javascript:x()|https://a.test/2|");
    server.answer(LayerSignController::kSignList,
                  signList(R"([{"templateId":5001,"amount":2,"stat":2},{"templateId":5001,"amount":1,"stat":1}])"));
    connect();
    MainInfoLayer* layer = hud();
    ASSERT_TRUE(runUntil([] { return LayerSignModel::getInstance()->getIsLoad(); }));
    EXPECT_TRUE(childShown(widget(layer, "btn_qiandao"), "Img_redDot"));
    EXPECT_EQ(LayerSignModel::getInstance()->getShowHeroId(), 41017);
    ASSERT_EQ(LayerSignModel::getInstance()->getSignParam().size(), 2u);
    // The reply holds no day numbers. A day's number comes from its place in the list, so the
    // second entry is day 2.
    EXPECT_EQ(LayerSignModel::getInstance()->getSignParam()[1].day, 2);
    // The board's arrival doesn't open the pages at once; they come on the next frame.
    frame();
    // The first address's page lies on top; the file and script addresses stay shut.
    EXPECT_EQ(pages(), (std::vector<std::string>{"https://a.test/2", "http://a.test/1"}));
    EXPECT_TRUE(logs.contains("notice address refused: file:///etc/passwd"));
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kNoticesShownFlag, false));

    // A later board (a claim, the next city) opens nothing again.
    LayerSignModel::getInstance()->notify(SIGN_EVENT_GET, nullptr);
    frame();
    EXPECT_EQ(pages().size(), 2u);
}

TEST_F(HudEntryTest, SignWindowOpensOncePerLoginWhileTheBoardFeaturesAHero) {
    layout(LayerSign::kLayoutFile, support::signLayout());
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kSignShownFlag, false);
    // Counts the sign windows directly on the running scene. The scene is looked up on each call,
    // so the count stays right after a new city has opened.
    auto windows = [] {
        const auto& children = running()->getChildren();
        return std::count_if(children.begin(), children.end(),
                             [](const engine::Node* child) { return dynamic_cast<const LayerSign*>(child); });
    };
    // No featured hero: neither the arrival nor the button opens it.
    server.answer(LayerSignController::kSignList, signList("[]", 0));
    connect();
    MainInfoLayer* layer = hud();
    ASSERT_TRUE(runUntil([] { return LayerSignModel::getInstance()->getIsLoad(); }));
    frame();
    layer->jumpToScene(MAIN_BTN_SIGN);
    EXPECT_EQ(windows(), 0);
    // The flag is still clear: a board without a hero doesn't use up the one opening of this
    // login, so a later board can still bring the window.
    EXPECT_FALSE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kSignShownFlag, false));

    // The board's notification opens it on the next frame, once for the login.
    LayerSignModel::getInstance()->getShowHeroId() = 41017;
    LayerSignModel::getInstance()->notify(SIGN_EVENT_LIST, nullptr);
    // Right after the notification there is no window yet. This pins down the delay, so that the
    // check after the frame can't pass through an opening made at once.
    EXPECT_EQ(windows(), 0);
    frame();
    EXPECT_EQ(windows(), 1);
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kSignShownFlag, false));
    hud();
    frame();
    EXPECT_EQ(windows(), 0) << "a new city";
    // Its button opens it whenever the board features a hero; the close button shuts it.
    widgetLayer()->jumpToScene(MAIN_BTN_SIGN);
    // An ASSERT is needed here, because the search below leaves the pointer null when there is no
    // window, and it is used straight away.
    ASSERT_EQ(windows(), 1);
    LayerSign* window = nullptr;
    for (engine::Node* child : running()->getChildren()) {
        if (auto* sign = dynamic_cast<LayerSign*>(child)) window = sign;
    }
    // The window pops in first; its close button is aimed at once it has come to rest.
    advance(0.5f);
    tapWidget(window->getUi().btnClose);
    frame();
    EXPECT_EQ(windows(), 0);

    // A step waiting at the city skips it for the login.
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kSignShownFlag, false);
    guide({GuideRow(101, 1).head()});
    // The guide manager is dropped after the table changes, so that the next one made works with
    // the new steps.
    GuideManager::destroyInstance();
    widgetLayer()->setSignWindow();
    EXPECT_EQ(windows(), 0);
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kSignShownFlag, false));
    // With the step gone the window still stays shut. The skip has set the flag, so it counts as
    // the opening for this login and isn't made up later.
    guide({});
    GuideManager::destroyInstance();
    widgetLayer()->setSignWindow();
    EXPECT_EQ(windows(), 0);
}

TEST_F(HudEntryTest, VipDotWaitsForABoxThePlayerCanBuy) {
    struct Case {
        const char* boxes;
        int vipLevel;
        int gold;
        bool dot;
    };
    // Boxes: level 0 free, level 1 for 100 gold, level 2 for 500.
    const Case cases[] = {
        {"[0]", 1, 200, true}, {"[0,1]", 1, 200, false},     {"[0]", 1, 99, false},      {"[0]", 0, 1000, false},
        {"[1]", 0, 0, true},   {"[0,1,7,-1]", 2, 500, true}, {R"("0,1")", 1, 100, true}, {"[0,1,2]", 16, 9999, false},
    };
    folder.writePackageTable(DATA_VIP, "id,price\n2,500\n0,0\n1,100\n");
    DataManager::getInstance()->resetAll();
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        // A model that has its list isn't asked for again, so it is dropped to make the next city
        // send the request and get this case's reply.
        VipModel::destroyInstance();
        MainParam* player = MainModel::getInstance()->getMainParam();
        // The dot goes by this level and not by the vipLevel in the reply, which stays 1. The case
        // of level 0 with box 0 taken and 1000 gold shows it: by the reply's level, box 1 would be
        // affordable and the dot lit.
        player->vipLevel = c.vipLevel;
        player->gold = c.gold;
        server.answer(VipController::kVipList,
                      std::string(R"({"result":1,"data":{"vipLevel":1,"boxList":)") + c.boxes + "}}");
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return VipModel::getInstance()->getIsInitted(); }));
        EXPECT_EQ(childShown(widget(layer, "btn_chongzhianniu"), "Img_dian"), c.dot);
    }
    // Once the list is there the city asks no more.
    server.clearRecords();
    hud();
    auto asked = [this](int command) {
        const std::vector<int> sent = requests();
        return std::find(sent.begin(), sent.end(), command) != sent.end();
    };
    // The gift status is asked for on a city's arrival even when the VIP list is held. Its request
    // shows that the new city has sent its questions, so the missing VIP request below means
    // something.
    ASSERT_TRUE(runUntil([&] { return asked(GiftMallController::kGiftStatus); }));
    EXPECT_FALSE(asked(VipController::kVipList));
}

TEST_F(HudEntryTest, FriendDotsCheckTheRequestsFirstAndTheNewsAfterwards) {
    struct Case {
        const char* requests;
        bool firstDot;
    };
    // One request in the array lights both dots and an empty array lights none. An object in place
    // of the array is read as no requests.
    const Case cases[] = {{R"([{"id":7,"nickname":"Bram","level":9}])", true}, {"[]", false}, {R"({"id":7})", false}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requests);
        FriendModel::destroyInstance();
        server.answer(FriendController::kApplyList,
                      std::string(R"({"result":1,"data":{"applylist":)") + c.requests + "}}");
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->getIsLoad(); }));
        // Two buttons report the same state, each with a child of its own name, so both are
        // checked.
        EXPECT_EQ(childShown(widget(layer, "btn_haoyou"), "Img_redDot"), c.firstDot);
        EXPECT_EQ(childShown(widget(layer, "Button_haoyou"), "dian"), c.firstDot);
        EXPECT_EQ(FriendModel::getInstance()->getHaveFriend(), c.firstDot);
    }
    // Later notifications follow the two flags: a push of news lights both dots.
    MainInfoLayer* layer = widgetLayer();
    server.push(FriendController::kPush, R"({"result":1,"data":{"flg":3}})");
    server.push(FriendController::kPush, R"({"result":1,"data":{"flg":1}})");
    // The last case left no friend request behind, so lit dots can come from the news alone. The
    // final check, that getHaveFriend is still false, confirms it.
    ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->getHaveNews(); }));
    EXPECT_TRUE(childShown(widget(layer, "btn_haoyou"), "Img_redDot"));
    EXPECT_TRUE(childShown(widget(layer, "Button_haoyou"), "dian"));
    EXPECT_FALSE(FriendModel::getInstance()->getHaveFriend());
}

// A chat push of private lines from `sender`, or the player's own when `sender` is its id.
std::string privateLines(const std::vector<std::pair<int, std::string>>& lines) {
    Json::Value root;
    root["result"] = 1;
    Json::Value& list = root["data"]["msgList"];
    // Makes the list an array before anything is added, so that a call without lines sends [] and
    // not null.
    list = Json::Value(Json::arrayValue);
    for (const auto& [sender, text] : lines) {
        Json::Value line;
        line["msgtype"] = CHAT_TYPE_PRIVATE;
        line["msgstr"] = text;
        // The name is derived from the sender, so sender 5 appears as "P5" and its line in the
        // bubble as "P5: first".
        line["nickName"] = "P" + std::to_string(sender);
        line["characterId"] = sender;
        line["msgtime"] = "2026-12-31 10:00:00";
        line["toId"] = 9;
        list.append(line);
    }
    return reply::compact(root);
}

TEST_F(HudEntryTest, PrivateMessagesLightTheChatDotAndTheBubbleHidesThreeSecondsAfterTheFirst) {
    // Has to match the sender of the line "mine" and the toId in privateLines. With another id the
    // player's own line would look like someone else's and would be announced.
    MainModel::getInstance()->getMainParam()->id = 9;
    connect();
    MainInfoLayer* layer = hud();
    const tagUI_MAIN_INFO& ui = layer->getUi();
    engine::ui::Widget* chat = widget(layer, "btn_liaotian");
    // The player's own line and a world line announce nothing.
    server.push(ChatController::kChatMessages, privateLines({{9, "mine"}}));
    server.push(ChatController::kChatMessages,
                R"({"result":1,"data":{"msgList":[{"msgtype":1,"msgstr":"all","characterId":5}]}})");
    server.push(ChatController::kChatMessages, R"({"result":1,"data":{"msgList":{"msgtype":3}}})");
    // One stored message is right: the player's own line is kept without being announced, the
    // world line doesn't belong to the private ones, and a msgList that is an object yields
    // nothing.
    ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->getPrivateChatMessages().size() == 1; }));
    // The wait above ends with the first push. These frames give the other two time to arrive, so
    // that the checks cover them as well.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(childShown(chat, "Img_redDot"));
    EXPECT_FALSE(ui.imgDi->isVisible());

    server.push(ChatController::kChatMessages, privateLines({{5, "first"}}));
    ASSERT_TRUE(runUntil([&] { return ui.imgDi->isVisible(); }));
    EXPECT_TRUE(childShown(chat, "Img_redDot"));
    EXPECT_EQ(ui.labXiaoxi->getString(), "P5: first");
    // The bubble's three seconds run from the first message. The second arrives after about 1
    // second and changes the text without restarting the time: at about 2.8 seconds the bubble is
    // still there, at about 3.2 it is gone. A restart would have kept it until about 4.
    advance(1.0f);
    server.push(ChatController::kChatMessages, privateLines({{6, "second"}}));
    ASSERT_TRUE(runUntil([&] { return ui.labXiaoxi->getString() == "P6: second"; }));
    const engine::Size text = ui.labXiaoxi->getContentSize();
    // The bubble is fitted to its text with 20 added to the width and 10 to the height, so it must
    // be resized whenever the text changes.
    EXPECT_FLOAT_EQ(ui.imgDi->getContentSize().width, text.width + 20);
    EXPECT_FLOAT_EQ(ui.imgDi->getContentSize().height, text.height + 10);
    EXPECT_EQ(FriendModel::getInstance()->getPopPrivateMessage().userId, 6);
    advance(1.8f);
    EXPECT_TRUE(ui.imgDi->isVisible());
    advance(0.4f);
    EXPECT_FALSE(ui.imgDi->isVisible());
    // The bubble's end doesn't count as reading: the dot stays lit after the bubble has gone.
    EXPECT_TRUE(childShown(chat, "Img_redDot"));
}

TEST_F(HudEntryTest, ChatTickerAndPrivateHistory) {
    MainInfoLayer* layer = hud();
    const engine::Node* ticker = layer->getChildByName("LayerChatMessage");
    ASSERT_NE(dynamic_cast<const LayerChatMessage*>(ticker), nullptr);
    EXPECT_EQ(ticker->getLocalZOrder(), MainInfoLayer::kChatTickerZOrder);
    EXPECT_EQ(ticker->getPosition(), engine::Director::getInstance()->getVisibleOrigin());
    EXPECT_FALSE(static_cast<const LayerChatMessage*>(ticker)->getBackground()->isVisible());
    // The search by name above gives one child at most and would not notice a second ticker, so
    // they are counted here.
    const auto tickers =
        std::count_if(layer->getChildren().begin(), layer->getChildren().end(),
                      [](const engine::Node* child) { return child->getName() == "LayerChatMessage"; });
    EXPECT_EQ(tickers, 1);

    // The history of the role outlives the model; a damaged line reads as defaults.
    CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "role-179");
    // The role is set before a model is made, because the history belongs to the current role. A
    // model made earlier could have been filled for another one.
    FriendModel::destroyInstance();
    FriendModel* model = FriendModel::getInstance();
    model->addPrivateChatMessage(5, CHAT_TYPE_PRIVATE, "kept", "Ann", "2026-12-31 10:00:00", 3, 20, 41001, 9, 1);
    model->saveLocalChatMessage();
    // Dropping the model after the save forces the next one to read the line back from the file,
    // so the checks cover writing and reading together.
    FriendModel::destroyInstance();
    ASSERT_EQ(FriendModel::getInstance()->getPrivateChatMessages().size(), 1u);
    const CHAT_CONTENT& line = FriendModel::getInstance()->getPrivateChatMessages().front();
    EXPECT_EQ(line.strContent, "Ann: kept");
    EXPECT_EQ(line.userId, 5);
    EXPECT_TRUE(line.isFriend);
    EXPECT_EQ(line.vipLvl, 3);
    const std::string path = PrivateChatHistory::ofCurrentRole().path();
    // The four texts fail at different depths: no JSON, an array as the root, an object where the
    // list should be, and an entry with fields of the wrong type. A file that gives no lines
    // passes too, since the inner loop then has nothing to check.
    for (const char* text : {"not json", "[1,2]", R"({"array":{"userId":5}})",
                             R"({"array":[{"userId":"five","strContent":7,"isRead":1}]})"}) {
        SCOPED_TRACE(text);
        // The model is dropped before the file is overwritten, so the read below comes from the
        // damaged text and not from lines still in memory.
        FriendModel::destroyInstance();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
        for (const CHAT_CONTENT& read : FriendModel::getInstance()->getPrivateChatMessages()) {
            EXPECT_EQ(read.userId, 0);
        }
    }
    FriendModel::destroyInstance();
    // The file is removed while the role is still set, because its path is found through the role.
    // After the next line it would no longer be reached.
    forgetChatHistory();
    CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "");
}

TEST_F(HudEntryTest, MailDotWaitsForAttachmentsNotTaken) {
    struct Case {
        const char* mail;
        bool dot;
    };
    // Mails of stat 0 and 1 light the dot as long as they carry attachments, and stat 2 does not
    // even with them. An empty list, a missing one and an object in its place all count as no
    // attachments.
    const Case cases[] = {
        {R"({"id":1,"stat":1,"date":"2026-12-30 10:00","itemList":[{"id":1001,"amount":2}]})", true},
        {R"({"id":2,"stat":0,"date":"2026-12-30 10:00","itemList":[{"id":1001,"amount":2}]})", true},
        {R"({"id":3,"stat":2,"date":"2026-12-30 10:00","itemList":[{"id":1001,"amount":2}]})", false},
        {R"({"id":4,"stat":1,"date":"2026-12-30 10:00","itemList":[]})", false},
        {R"({"id":5,"stat":1,"date":"2026-12-30 10:00"})", false},
        {R"({"id":6,"stat":1,"date":"2026-12-30 10:00","itemList":{"id":1001}})", false},
        // No day in the date: the mail is left out.
        {R"({"id":7,"stat":1,"date":"2026-1-3","itemList":[{"id":1001,"amount":2}]})", false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail);
        MailModel::destroyInstance();
        server.answer(MailController::kGetMails,
                      std::string(R"({"result":1,"data":{"mailCountMax":50,"mailList":[)") + c.mail + "]}}");
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return MailModel::getInstance()->isLoaded(); }));
        EXPECT_EQ(childShown(widget(layer, "btn_youjian"), "Img_redDot"), c.dot);
    }
    // The loop ended with the mail dated "2026-1-3". The list was loaded, but that mail was
    // dropped, so the pushes below start from an empty list.
    EXPECT_TRUE(MailModel::getInstance()->getMails().empty());
    // Each list goes in front, its last mail first; the city asks no more once loaded.
    server.clearRecords();
    server.push(MailController::kGetMails,
                R"({"result":1,"data":{"mailList":[{"id":8,"date":"2026-12-30"},{"id":9,"date":"2026-12-31"}]}})");
    ASSERT_TRUE(runUntil([] { return MailModel::getInstance()->getMails().size() == 2; }));
    // The push lists mail 8 and then mail 9. Each one is put in front of those before it, which
    // leaves 9 first.
    EXPECT_EQ(MailModel::getInstance()->getMails().front().id, 9);
    // The push carries no mailCountMax, so the 50 from the earlier reply remains.
    EXPECT_EQ(MailModel::getInstance()->getMailCountMax(), 50);
    hud();
    auto asked = [this](int command) {
        const std::vector<int> sent = requests();
        return std::find(sent.begin(), sent.end(), command) != sent.end();
    };
    // Waits for a request that comes with the arrival anyway, so that the absence of the mail
    // request is not just a matter of looking too early.
    ASSERT_TRUE(runUntil([&] { return asked(GiftMallController::kGiftStatus); }));
    EXPECT_FALSE(asked(MailController::kGetMails));
}

TEST_F(HudEntryTest, MalformedSignBoardsReadAsDefaults) {
    // The damage sits at three levels: the reward list is an object, its entries have wrong types
    // or are no objects at all, and the data itself is an array.
    const std::string replies[] = {
        signList(R"({"stat":1})"),
        signList(R"([{"templateId":"five","stat":[1]},7,null])"),
        R"({"result":1,"data":[1,2]})",
    };
    connect();
    MainInfoLayer* layer = hud();
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        server.push(LayerSignController::kSignList, reply);
        // Even a malformed board marks the model as loaded, so waiting for the flag works for all
        // three replies.
        ASSERT_TRUE(runUntil([] { return LayerSignModel::getInstance()->getIsLoad(); }));
        EXPECT_FALSE(childShown(widget(layer, "btn_qiandao"), "Img_redDot"));
        for (const LayerSignParam& day : LayerSignModel::getInstance()->getSignParam()) {
            EXPECT_EQ(day.stat, 0);
            EXPECT_EQ(day.reward.templateId, 0);
        }
        // Without this the next round would find the model loaded already and check the old board.
        // The new city then takes the place of the one that worked with the dropped model.
        LayerSignModel::destroyInstance();
        layer = hud();
    }
}

TEST_F(HudEntryTest, AWaitingTutorialStepSkipsTheNoticePagesForTheLogin) {
    noticeAddresses("http://a.test/1");
    MainInfoLayer* layer = hud();
    // A step waiting at the city (the city itself has not started it yet).
    guide({GuideRow(101, 1).head()});
    GuideManager::destroyInstance();
    // Confirms that a step really waits at the city. Otherwise the empty page list could have
    // another cause, and the test would prove nothing about the tutorial.
    ASSERT_NE(manager()->isGuide(MainInfoLayer::kCityInterface), nullptr);
    layer->showActivityWindow();
    EXPECT_TRUE(pages().empty());
    // The skip sets the flag just as an opening does. That is why the second call, made without a
    // step, opens nothing either.
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kNoticesShownFlag, false));
    guide({});
    GuideManager::destroyInstance();
    layer->showActivityWindow();
    EXPECT_TRUE(pages().empty()) << "skipped for the rest of the login";
}

}  // namespace

namespace {

class HudGiftTest : public MainInfoLayerTest {
protected:
    HudGiftTest() {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // True means that the login gift is still due, and popping it turns the value to false.
        // The come-back flag below works the other way round: it starts as false and becomes true
        // with the pop.
        settings->setBoolForKey(MainInfoLayer::kLoginGiftKey, true);
        settings->setIntegerForKey(MainInfoLayer::kComeBackCountKey, 0);
        settings->setBoolForKey(MainInfoLayer::kComeBackPoppedKey, false);
        settings->setIntegerForKey(MainInfoLayer::kOnlineSinceKey, kLogin);
        settings->setBoolForKey(MainInfoLayer::kOnlinePoppedKey, false);
        // The clock starts at the same moment as the stored online time, so the player has been
        // online for 0 seconds when a test begins.
        LocalTimer::getInstance()->startTimer(kLogin);
        layout(GiftPopLayer::kLayoutFile, support::giftPopLayout());
    }
    ~HudGiftTest() override { LocalTimer::getInstance()->stopTimer(); }

    static constexpr int kLogin = 1767139200;

    // The kind decides when an offer pops: -1 at login, -2 after a number of arrivals and -3 after
    // a time online. The amount is that number of arrivals or of seconds. An offer stands while
    // bought is below limit and closed is 0.
    static Json::Value package(int id, int kind, int amount, int limit = 1, int bought = 0, int closed = 0) {
        Json::Value out;
        out["id"] = id;
        out["refTyp"] = kind;
        out["amount"] = amount;
        out["limitNum"] = limit;
        out["buyCount"] = bought;
        out["packageCloseStatu"] = closed;
        out["packageTit"] = "Offer " + std::to_string(id);
        out["tips"] = "Package " + std::to_string(id);
        out["price"] = "120";
        out["shengyuTime"] = 3600;
        // Two prizes, parted by "|", each an id and a count: 5 of 12001 and 1 of 12002.
        out["actInfo"] = "12001;5|12002;1";
        return out;
    }
    static std::string status(std::initializer_list<Json::Value> packages) {
        Json::Value reply;
        reply["result"] = 1;
        // The list is made an array first, so that status({}) sends an empty list and not null.
        // The test that hides the gift mall's button relies on it.
        reply["data"]["PackageInfoList"] = Json::Value(Json::arrayValue);
        for (const Json::Value& one : packages) reply["data"]["PackageInfoList"].append(one);
        return reply::compact(reply);
    }
    // The ids of the gift windows over the running scene, bottom first.
    static std::vector<int> popped() {
        std::vector<int> out;
        for (engine::Node* child : running()->getChildren()) {
            if (auto* window = dynamic_cast<GiftPopLayer*>(child)) out.push_back(window->getItem().id);
        }
        return out;
    }
    std::vector<int> reported() const {
        std::vector<int> out;
        for (const Json::Value& body : bodiesOf(GiftMallController::kGiftPopped))
            out.push_back(body["PackageId"].asInt());
        return out;
    }
    // One arrival in the main city, its next-frame calls run.
    MainInfoLayer* arrive() {
        MainInfoLayer* layer = hud();
        frame();
        return layer;
    }
    void pushStatus(const std::string& reply) {
        server.push(GiftMallController::kGiftStatus, reply);
        // Waits for a list that isn't empty, so this helper suits a first status with at least one
        // package. With a list already held it would return at once. A failed ASSERT leaves this
        // helper alone; the calling test goes on.
        ASSERT_TRUE(runUntil([] { return !GiftMallModel::getInstance()->getGiftStatuList().empty(); }));
    }
};

TEST_F(HudGiftTest, LoginGiftPopsOncePerLoginOnlyWhileOnOffer) {
    connect();
    MainInfoLayer* layer = arrive();
    EXPECT_FALSE(widget(layer, "btn_libaoshangcheng")->isVisible());
    pushStatus(status(
        {package(1, -1, 0, 1, 1), package(2, -1, 0, 1, 0, 1), package(3, -1, 0, 2, 1), package(4, -1, 0, 1, 0)}));
    // Bought out, closed: never; of the two still offered, only the first.
    EXPECT_EQ(popped(), (std::vector<int>{3}));
    EXPECT_TRUE(widget(layer, "btn_libaoshangcheng")->isVisible());
    // The pop has used up the login gift, so the repeated notification further down opens no
    // second window.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(MainInfoLayer::kLoginGiftKey, true));
    auto* window = static_cast<GiftPopLayer*>(running()->getChildren().back());
    EXPECT_EQ(window->getUi().labTanchulibao->getString(), "Offer 3");
    EXPECT_EQ(window->getUi().labLibao->getString(), "Package 3");
    EXPECT_EQ(window->getUi().labJiage->getString(), "120");
    EXPECT_EQ(window->getUi().labXianshi->getString(), StringFormat::convertSecToFormatTime(3600));
    ASSERT_EQ(window->getItem().prizes.size(), 2u);
    EXPECT_EQ(window->getItem().prizes[0].itemId, 12001);
    EXPECT_EQ(window->getItem().prizes[0].count, 5);

    GiftMallModel::getInstance()->notify(GIFTMALL_EVENT_STATUS, nullptr);
    EXPECT_EQ(popped().size(), 1u);
    advance(0.5f);  // the pop-in
    // The tick decides what closing sends: the package's id is reported as not to be shown again.
    // The box has to be ticked before the close button is tapped.
    window->getUi().checkBoxGouxuan->setSelected(true);
    tapWidget(window->getUi().btnClose);
    frame();
    EXPECT_TRUE(popped().empty());
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(GiftPopController::kNotShowAgain).empty(); }));
    EXPECT_EQ(bodiesOf(GiftPopController::kNotShowAgain)[0]["PackageId"].asInt(), 3) << "the ticked box";

    // An empty list hides the gift mall's button.
    server.push(GiftMallController::kGiftStatus, status({}));
    ASSERT_TRUE(runUntil([] { return GiftMallModel::getInstance()->getGiftStatuList().empty(); }));
    EXPECT_FALSE(widget(layer, "btn_libaoshangcheng")->isVisible());
}

// Windows opened as the offers of other replies open them.
TEST_F(HudGiftTest, AGiftWindowShowsFourPrizesAndReportsTheEndOfItsTimeOnce) {
    connect();
    arrive();
    support::ServerClock clock;
    clock.start(kLogin);
    // The icons are made from tool rows, so each of the six prize ids needs one. The tables are
    // reset after the write so that the rows are found.
    std::string items = "id,itemName,resId,itemTyp,itemQua\n";
    for (int id = 12001; id <= 12006; ++id) items += std::to_string(id) + ",Gem,1,5,2\n";
    folder.writePackageTable(DATA_TOOL, items);
    DataManager::getInstance()->resetAll();
    // Opens a window by hand with six prizes and the given seconds, without a status reply. It
    // goes through the same fromStatus reader as a real offer, so the time and the prize text are
    // parsed as usual.
    const auto open = [](int id, int seconds) {
        Json::Value offer = package(id, 0, 0);
        offer["shengyuTime"] = seconds;
        offer["actInfo"] = "12001;1|12002;2|12003;3|12004;4|12005;5|12006;6";
        GiftPopLayer* window = GiftPopLayer::create();
        window->setData(GIFTMALL_INFO_ITEM::fromStatus(offer));
        running()->addChild(window);
        return window;
    };
    const auto notShown = [this] {
        std::vector<int> out;
        for (const Json::Value& body : bodiesOf(GiftPopController::kNotShowAgain))
            out.push_back(body["PackageId"].asInt());
        return out;
    };

    // One window has 2 seconds left and the other has no time at all. The second must not take its
    // 0 for a countdown that has just ended.
    GiftPopLayer* running2 = open(7, 2);
    GiftPopLayer* lasting = open(8, 0);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(running2->getUi().prizeSlots[slot]->getChildren().size(), 1u);
        auto* icon = dynamic_cast<UIToolHeader*>(running2->getUi().prizeSlots[slot]->getChildren().at(0));
        ASSERT_NE(icon, nullptr);
        // The slots follow the prize text: slot 0 shows one piece of 12001 and slot 3 shows four
        // of 12004. The fifth and sixth prizes have no slot.
        EXPECT_EQ(icon->getToolId(), 12001 + slot);
        EXPECT_EQ(icon->getNum(), slot + 1);
    }
    EXPECT_EQ(running2->getItem().prizes.size(), 6u) << "all six kept for the rewards";
    EXPECT_EQ(lasting->getUi().labXianshi->getString(), StringFormat::convertSecToFormatTime(0));

    clock.tickAt(kLogin + 1);
    EXPECT_EQ(running2->getItem().shengyuTime, 1);
    EXPECT_EQ(running2->getUi().labXianshi->getString(), StringFormat::convertSecToFormatTime(1));
    clock.tickAt(kLogin + 2);
    // The time ran out with the tick before this one. Two more ticks show that the end is reported
    // once and not again on each following second.
    clock.tickAt(kLogin + 3);
    clock.tickAt(kLogin + 4);
    ASSERT_TRUE(runUntil([&] { return !notShown().empty(); }));
    // Gives a second report, if there were one, the time to arrive before the list is compared.
    frame();
    EXPECT_EQ(notShown(), (std::vector<int>{7})) << "once, and never for the window without time";
    EXPECT_EQ(popped(), (std::vector<int>{7, 8})) << "both stay open";
}

TEST_F(HudGiftTest, ComeBackGiftPopsAtItsArrivalAndCountsAgain) {
    connect();
    arrive();
    // Package 7 has to be popped on each third arrival. Package 8 has the same amount but is
    // bought out, 1 of 1, so it must not appear in the counts below.
    pushStatus(status({package(7, -2, 3, 5), package(8, -2, 3, 1, 1)}));
    // The arrival that brought the list counted once; two more reach the third.
    std::vector<int> pops;
    for (int arrival = 2; arrival <= 7; ++arrival) {
        arrive();
        pops.push_back(static_cast<int>(popped().size()));
    }
    // The count goes 2 on arrival 2 and 3 on arrival 3, which pops and starts again from 0.
    // Arrivals 4, 5 and 6 give 1, 2 and 3 with the second pop, and arrival 7 leaves the count at
    // 1, as checked at the end.
    EXPECT_EQ(pops, (std::vector<int>{0, 1, 0, 0, 1, 0}));
    ASSERT_TRUE(runUntil([&] { return reported().size() == 2; }));
    EXPECT_EQ(reported(), (std::vector<int>{7, 7}));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(MainInfoLayer::kComeBackPoppedKey, false));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MainInfoLayer::kComeBackCountKey, -1), 1);
}

TEST_F(HudGiftTest, OnlineGiftPopsOnTheFirstArrivalAfterItsTime) {
    connect();
    arrive();
    pushStatus(status({package(9, -3, 600, 5)}));
    struct Step {
        int secondsAfterLogin;
        bool pops;
    };
    // The gift needs 600 seconds. 599 is one short and 600 pops, which also moves the start to
    // that moment. 900 is then 300 seconds on and 1199 is 599, so the next pop comes at 1200.
    const Step steps[] = {{599, false}, {600, true}, {900, false}, {1199, false}, {1200, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.secondsAfterLogin);
        LocalTimer::getInstance()->startTimer(kLogin + step.secondsAfterLogin);
        arrive();
        EXPECT_EQ(popped().size(), step.pops ? 1u : 0u);
    }
    // The start was moved by the second pop as well. Had it stayed at the login, 900 seconds would
    // already have popped a gift.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MainInfoLayer::kOnlineSinceKey, 0), kLogin + 1200);
    ASSERT_TRUE(runUntil([&] { return reported().size() == 2; }));
}

TEST_F(HudGiftTest, AWaitingTutorialStepOnlyPostponesTheGifts) {
    connect();
    MainInfoLayer* layer = arrive();
    guide({GuideRow(101, 1).head()});
    GuideManager::destroyInstance();
    ASSERT_NE(manager()->isGuide(MainInfoLayer::kCityInterface), nullptr);
    // All three kinds are due at once: the login gift, a come-back gift for the first arrival and
    // an online gift after 0 seconds. The waiting step alone holds them back.
    pushStatus(status({package(1, -1, 0), package(7, -2, 1), package(9, -3, 0)}));
    layer->setGiftMainPopWindow();
    layer->setGiftOnlinePopWindow();
    EXPECT_TRUE(popped().empty());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(MainInfoLayer::kLoginGiftKey, false));
    // Nothing is used up while the step waits. The login gift is still due and the count stays at
    // 1, which already meets package 7's amount.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MainInfoLayer::kComeBackCountKey, -1), 1);
    // Without the step, the same calls pop all three.
    guide({});
    GuideManager::destroyInstance();
    GiftMallModel::getInstance()->notify(GIFTMALL_EVENT_STATUS, nullptr);
    layer->setGiftMainPopWindow();
    layer->setGiftOnlinePopWindow();
    EXPECT_EQ(popped(), (std::vector<int>{1, 7, 9}));
}

TEST_F(HudGiftTest, MalformedStatusListsReadAsDefaults) {
    connect();
    arrive();
    Json::Value stringy = package(5, -1, 0);
    stringy["amount"] = "three";
    stringy["limitNum"] = Json::Value(Json::arrayValue);
    stringy["actInfo"] = Json::Value(Json::objectValue);
    // The bare number 7 still takes a place in the list, with default values, so two entries are
    // expected.
    pushStatus(status({stringy, Json::Value(7)}));
    const std::vector<GIFTMALL_INFO_ITEM> list = GiftMallModel::getInstance()->getGiftStatuList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].amount, 0);
    EXPECT_EQ(list[0].limitNum, 0);
    EXPECT_TRUE(list[0].prizes.empty());
    EXPECT_EQ(list[1].id, 0);
    // A limit of 0 is no offer.
    EXPECT_TRUE(popped().empty());
    // An object in place of the list reads as an empty list, and it replaces the two entries held
    // so far.
    server.push(GiftMallController::kGiftStatus, R"({"result":1,"data":{"PackageInfoList":{"id":1}}})");
    ASSERT_TRUE(runUntil([] { return GiftMallModel::getInstance()->getGiftStatuList().empty(); }));
}

}  // namespace

namespace {

class HudFirstRechargeTest : public MainInfoLayerTest {
protected:
    HudFirstRechargeTest() {
        CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kFirstRechargeShownFlag, false);
        // The reward lists contain commas, so they are quoted to stay in one column. Inside, "|"
        // parts the rewards and the comma parts id and count.
        folder.writePackageTable(DATA_TOOL_SYSTEM,
                                 "id,value\n10077,300\n10078,300\n10107,\"11001,100|5001,2\"\n"
                                 "10142,\"11002,5000|6001,3|7001,1|7002,1|5001,9\"\n10143,\"2001,1\"\n");
        DataManager::getInstance()->resetAll();
        // The model takes its reward lists from the tables, so one made before the reset would
        // keep older lists. The drop has to follow resetAll.
        FirstRechargeModel::destroyInstance();
        layout(FirstRechargeLayer::kLayoutFile, support::firstRechargeLayout());
    }
    ~HudFirstRechargeTest() override { FirstRechargeModel::destroyInstance(); }

    static std::vector<FirstRechargeLayer*> windows() {
        std::vector<FirstRechargeLayer*> out;
        for (engine::Node* child : running()->getChildren()) {
            if (auto* window = dynamic_cast<FirstRechargeLayer*>(child)) out.push_back(window);
        }
        return out;
    }
    static int rewardIcons(const FirstRechargeLayer* window) {
        int icons = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            const auto* panel = support::widget<engine::ui::Widget>(
                window->getUi().root, ("Pnl_Item" + std::to_string(slot)).c_str());
            // Counts the item icons alone. Other children that the layout puts into the four
            // panels don't matter.
            for (const engine::Node* child : panel->getChildren())
                icons += dynamic_cast<const UIToolHeader*>(child) ? 1 : 0;
        }
        return icons;
    }
};

TEST_F(HudFirstRechargeTest, OpensOncePerLoginUntilTheOfferIsFinished) {
    struct Case {
        int state;
        bool opens;
    };
    // The window opens for states up to 5, and also for -1, when the state isn't known yet. From 6
    // on it stays shut.
    const Case cases[] = {{-1, true}, {0, true}, {5, true}, {6, false}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The flag was set by the case before, so it is cleared for each state to stand for a new
        // login.
        CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kFirstRechargeShownFlag, false);
        FirstRechargeModel::getInstance()->setRewardState(c.state);
        hud();
        EXPECT_TRUE(windows().empty()) << "on the next frame";
        frame();
        EXPECT_EQ(windows().size(), c.opens ? 1u : 0u);
        // A second arrival without clearing the flag. The new scene has no windows of its own, so
        // an empty list means that nothing was opened again.
        hud();
        frame();
        EXPECT_TRUE(windows().empty()) << "once per login";
    }
}

TEST_F(HudFirstRechargeTest, AWaitingTutorialStepSkipsItForTheLogin) {
    FirstRechargeModel::getInstance()->setRewardState(0);
    MainInfoLayer* layer = hud();
    guide({GuideRow(101, 1).head()});
    GuideManager::destroyInstance();
    // The opening planned by hud() waits for the next frame, so the step could still be put in
    // before it. The direct call then meets the waiting step.
    layer->showFirstRechargeWindow();
    EXPECT_TRUE(windows().empty());
    EXPECT_TRUE(CLocalData::getInstance()->getBoolForKeyValue(MainInfoLayer::kFirstRechargeShownFlag, false));
}

TEST_F(HudFirstRechargeTest, WindowShowsItsStageAndClaimsTheReward) {
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    ASSERT_EQ(model->getSecondRechargeReward().size(), 5u);
    EXPECT_EQ(model->getSecondRechargeReward()[0].toolId, 11002);
    EXPECT_EQ(model->getSecondRechargeReward()[0].count, 5000);
    server.answer(FirstRechargeController::kGetReward,
                  R"({"result":1,"data":{"payReward":4,"changeInfo":{"coin":9000}}})");
    connect();
    model->setRewardState(3);
    hud();
    frame();
    ASSERT_EQ(windows().size(), 1u);
    // State 3 shows the list of row 10142. Its first four rewards are 11002, 6001, 7001 and 7002;
    // the first has no icon here, which leaves three. The fifth, 5001, has no panel.
    FirstRechargeLayer* window = windows().front();
    // Stage 2: of its first four rewards, those with an item icon (the coin has none in these
    // tables), and the claim button.
    EXPECT_EQ(rewardIcons(window), 3);
    EXPECT_FALSE(window->getUi().btnPay->isVisible());
    EXPECT_TRUE(window->getUi().btnGet->isVisible());
    advance(0.5f);
    tapWidget(window->getUi().btnGet);
    // The state comes from payReward in the reply and not from adding one to the old state, and
    // the coins come from its changeInfo.
    ASSERT_TRUE(runUntil([&] { return model->getRewardState() == 4; }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 9000);
    // The rewards of the state the reply names; the pay button again.
    const auto* pop = layerAt<PopReward>(PopReward::kZOrder);
    ASSERT_NE(pop, nullptr);
    // One entry matches the one-item list "2001,1"; the list the window showed before has five.
    EXPECT_EQ(pop->getEntryCount(), 1u);
    EXPECT_TRUE(window->getUi().btnPay->isVisible());
    EXPECT_FALSE(window->getUi().btnGet->isVisible());

    // A push of the pay result switches the buttons of an open window.
    model->setRewardState(5);
    ObserverParam paid{model, nullptr, FirstRechargeModel::kNotifyPayResult};
    model->notifyObservers(&paid);
    EXPECT_TRUE(window->getUi().btnGet->isVisible());
}

TEST_F(HudFirstRechargeTest, AClaimReplyAfterItsWindowClosedIsStillApplied) {
    server.answer(FirstRechargeController::kGetReward,
                  R"({"result":1,"data":{"payReward":2,"changeInfo":{"coin":700}}})");
    connect();
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    model->setRewardState(1);
    hud();
    frame();
    ASSERT_EQ(windows().size(), 1u);
    FirstRechargeController::sendGetRewardMsg();
    // The window is gone before the reply can be handled, so the handler must not depend on it.
    // The state and the coins have to change even with no window open.
    windows().front()->dispose();
    frame();
    ASSERT_TRUE(windows().empty());
    ASSERT_TRUE(runUntil([&] { return model->getRewardState() == 2; }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 700);
}

}  // namespace

namespace {

// The event buttons of the strip against the loopback server's event replies.
class HudEventTest : public MainInfoLayerTest {
protected:
    static constexpr int kNow = 1767139200;

    // Starts the clock at kNow and writes the four rows of the new-server activity that the tests
    // below refer to by id. Rows 1, 2 and 4 belong to day 1 and row 3 to day 2.
    HudEventTest() {
        clock.start(kNow);
        // Days 1 and 2, and a day-1 offer of three purchases.
        folder.writePackageTable(DATA_NEWAREA_ACTIVITY,
                                 "id,labName,labShow,show,refTyp,amount1,amount2,price,actInfo,item,skip\n"
                                 "1,Day one,1,1,1,1,,,Log in,1001;5,0\n"
                                 "2,Level,2,1,2,15,,,Reach 15,1002;2|1001;1,1\n"
                                 "3,Day two,1,2,1,2,,,Log in,1001;10,0\n"
                                 "4,Offer,4,1,4,1001;3,3,100|60,Bargain,1001;3,0\n");
        DataManager::getInstance()->resetAll();
    }
    ~HudEventTest() override { LocalTimer::getInstance()->stopTimer(); }

    // The data goes in as raw text, so a case can send a wrong type inside an otherwise good
    // reply.
    static std::string ok(const std::string& data) { return R"({"result":1,"msg":"","data":)" + data + "}"; }
    // Looks at the requests recorded since the last clearRecords, so clear them first when the
    // question is about one arrival.
    bool asked(int command) const {
        const std::vector<int> sent = requests();
        return std::find(sent.begin(), sent.end(), command) != sent.end();
    }

    support::ServerClock clock;
};

TEST_F(HudEventTest, NewServerButtonRunsWithTheActivityAndItsDotWaitsForAReachedDay) {
    struct Case {
        const char* data;
        bool shown;
        bool dot;
    };
    const Case cases[] = {
        {R"({"curday":1,"countdown":100,"active3List":[1]})", true, true},
        // Day 8 is the last day, 7: a day-2 entry counts.
        {R"({"curday":8,"countdown":100,"active3List":[3]})", true, true},
        {R"({"curday":1,"countdown":100,"active3List":[3]})", true, false},
        {R"({"curday":1,"countdown":0,"active3List":[1]})", false, true},
        {R"({"curday":0,"countdown":100})", false, false},
        {R"({"curday":1,"countdown":100,"active3List":[1],"finish3List":[1]})", true, false},
        {R"({"curday":1,"countdown":100,"buycount":[{"id":4,"count":1}]})", true, true},
        {R"({"curday":1,"countdown":100,"buycount":[{"id":4,"count":3}]})", true, false},
        {R"({"curday":1,"countdown":100,"finish3List":[4],"buycount":[{"id":4,"count":1}]})", true, false},
        // A count out of all reason leaves the purchases left at the end of the range, not wrapped.
        {R"({"curday":1,"countdown":100,"buycount":[{"id":4,"count":-2147483648}]})", true, true},
        {R"({"curday":1,"countdown":100,"active3List":[99]})", true, false},
        {R"({"curday":[1],"countdown":100,"active3List":"1","buycount":{"id":4}})", false, false},
    };
    connect();
    // The button needs both curday and countdown above 0. The dot needs an entry of a reached day
    // that is in active3List and not in finish3List, or an offer named in buycount with purchases
    // left: 1 of 3 leaves two and lights it, 3 of 3 leaves none. An unknown id such as 99 lights
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Once loaded, the model isn't asked for again, so it is dropped to let each city fetch
        // its own case.
        NewAreaActivityModel::destroyInstance();
        server.answer(NewAreaActivityController::kMainInfo, ok(c.data));
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return NewAreaActivityModel::getInstance()->getIsLoaded(); }));
        engine::ui::Widget* button = widget(layer, "btn_kuanghuan");
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(childShown(button, "Img_redDot"), c.dot);
        EXPECT_EQ(NewAreaActivityModel::getInstance()->getIsFristLoad(), !c.shown);
    }
    // Loaded, the next city asks no more and shows what the model holds.
    server.clearRecords();
    // The model still holds the last case, whose curday was an array and read as 0, so this city
    // starts with the button hidden.
    MainInfoLayer* layer = hud();
    EXPECT_FALSE(widget(layer, "btn_kuanghuan")->isVisible());
    ASSERT_TRUE(runUntil([&] { return asked(GiftMallController::kGiftStatus); }));
    EXPECT_FALSE(asked(NewAreaActivityController::kMainInfo));
    // The push of a new claimable entry lights the dot of a running activity.
    server.push(NewAreaActivityController::kMainInfo, ok(R"({"curday":2,"countdown":100})"));
    ASSERT_TRUE(runUntil([&] { return widget(layer, "btn_kuanghuan")->isVisible(); }));
    // The activity runs on day 2 now, but no entry has been named as claimable yet. Entry 3
    // belongs to day 2, so the push that names it lights the dot.
    EXPECT_FALSE(childShown(widget(layer, "btn_kuanghuan"), "Img_redDot"));
    server.push(NewAreaActivityController::kClaimablePush, ok(R"({"taskList":[3]})"));
    ASSERT_TRUE(runUntil([&] { return childShown(widget(layer, "btn_kuanghuan"), "Img_redDot"); }));
}

TEST_F(HudEventTest, NewServerEntriesReadTheirTableRows) {
    mainHeroAt(12);
    // The entries take their progress from the hero's level when they are made, so the model is
    // built anew after the level is set to 12.
    NewAreaActivityModel::destroyInstance();
    const std::vector<NewAreaActivityData>& entries = NewAreaActivityModel::getInstance()->getEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].target, 1);
    // A plain amount1 such as 15 is the target and leaves the param at -1. The offer's "1001;3"
    // gives both, param 1001 and target 3.
    EXPECT_EQ(entries[1].param, -1);
    EXPECT_EQ(entries[1].target, 15);
    EXPECT_EQ(entries[1].progress, 12) << "the level entry counts the main hero's level";
    ASSERT_EQ(entries[1].items.size(), 2u);
    EXPECT_EQ(entries[1].items[1].itemId, 1001);
    EXPECT_EQ(entries[1].items[1].count, 1);
    const NewAreaActivityData& offer = entries[3];
    EXPECT_EQ(offer.param, 1001);
    EXPECT_EQ(offer.target, 3);
    // The price "100|60" holds the former price and then the current one.
    EXPECT_EQ(offer.costPrice, 100);
    EXPECT_EQ(offer.curPrice, 60);
    EXPECT_EQ(offer.buyLimit, 3);
    EXPECT_EQ(offer.buyLeft, 3);
    // Rows without an amount2 have no purchase limit, which reads as -1. The offer's 3 is its
    // limit, and with nothing bought also what is left.
    EXPECT_EQ(entries[0].buyLimit, -1);
}

TEST_F(HudEventTest, LimitedHeroButtonFollowsTheEventsPhaseAndItsDotTheFreeDrawOrABox) {
    struct Case {
        int open;
        int over;
        const char* mainInfo;
        bool shown;
        bool dot;
    };
    // Times from now; the showing period lasts 100 s after the drawing period.
    const Case cases[] = {
        {-10, 50, R"({"isFree":1})", true, true},
        {-10, 50, R"({"isFree":0,"myScore":150})", true, true},
        {-10, 50, R"({"isFree":0,"myScore":150,"rewardList":[0]})", true, false},
        {-10, 50, R"({"isFree":0,"myScore":99})", true, false},
        {-10, 0, R"({"isFree":0,"myScore":300,"rewardList":[0]})", true, true},
        {-200, -100, R"({"isFree":1})", false, false},
        {10, 50, R"({"isFree":1})", false, false},
        {-10, 50, R"({"isFree":[1],"rewardList":"0"})", true, false},
    };
    connect();
    // The boxes open at 100 and 300 points, and rewardList holds the indexes of those taken. A
    // score of 150 reaches box 0; with 0 taken nothing is left, while 300 also reaches box 1. A
    // period that ends right now is already showing, and one that ended 100 seconds ago has used
    // up its 100 seconds of showing and is hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " " + c.mainInfo);
        LimitTimeHeroModel::destroyInstance();
        Json::Value event;
        event["id"] = 7;
        event["type"] = 1;
        event["openTime"] = kNow + c.open;
        event["overTime"] = kNow + c.over;
        event["showTime"] = 100;
        event["point"] = "100|300";
        event["pointReward"] = "1001,5;1002,1|1001,10";
        Json::Value data;
        data["ActiveInfoList"].append(event);
        server.answer(LimitTimeHeroController::kTableData, ok(reply::compact(data)));
        server.answer(LimitTimeHeroController::kMainInfo, ok(c.mainInfo));
        server.clearRecords();
        // What was heard in earlier cases is cleared too; otherwise the wait below would end at
        // once on an old reply.
        recorder.heard.clear();
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return LimitTimeHeroModel::getInstance()->isGettedTableData(); }));
        if (c.shown) {
            // The dot follows the main information's reply: wait until it is heard.
            ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
        }
        // Hidden events have no reply to wait for. These frames leave room for an unwanted request
        // or dot to turn up before the checks.
        for (int i = 0; i < 3; ++i) frame();
        engine::ui::Widget* button = widget(layer, "btn_xianshishenjiang");
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(childShown(button, "Img_redDot"), c.dot);
        // The main information is asked for just while the event is shown, so the request itself
        // must follow the button.
        EXPECT_EQ(asked(LimitTimeHeroController::kMainInfo), c.shown);
    }
}

TEST_F(HudEventTest, LimitedHeroButtonComesAtTheOpeningAndGoesAfterTheShowing) {
    Json::Value event;
    event["id"] = 7;
    // The event opens at second 2, its drawing ends at 4 and its showing at 7, as 4 plus a
    // showTime of 3. The ticks below check one second before the opening and the borders at 2 and
    // 7.
    event["openTime"] = kNow + 2;
    event["overTime"] = kNow + 4;
    event["showTime"] = 3;
    Json::Value data;
    data["ActiveInfoList"].append(event);
    server.answer(LimitTimeHeroController::kTableData, ok(reply::compact(data)));
    server.answer(LimitTimeHeroController::kMainInfo, ok("{}"));
    connect();
    MainInfoLayer* layer = hud();
    engine::ui::Widget* button = widget(layer, "btn_xianshishenjiang");
    ASSERT_TRUE(runUntil([] { return LimitTimeHeroModel::getInstance()->isGettedTableData(); }));
    EXPECT_FALSE(button->isVisible());
    clock.tickAt(kNow + 1);
    EXPECT_FALSE(button->isVisible());
    clock.tickAt(kNow + 2);
    EXPECT_TRUE(button->isVisible());
    // The drawing period's end is the event screen's to count; a new list finds it showing.
    clock.tickAt(kNow + 5);
    server.push(LimitTimeHeroController::kTableData, ok(reply::compact(data)));
    // The push at second 5 has to be read as the showing period, since 5 lies between 4 and 7. The
    // button must stay through this change.
    ASSERT_TRUE(runUntil([] { return LimitTimeHeroModel::getInstance()->getActData()->state == LIMIT_HERO_SHOWING; }));
    EXPECT_TRUE(button->isVisible());
    clock.tickAt(kNow + 7);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(LimitTimeHeroModel::getInstance()->getActData(), nullptr) << "the ended event leaves the list";
}

TEST_F(HudEventTest, GoldButtonShowsOnceOpenAndItsDotWhileDrawsRemain) {
    struct Case {
        const char* data;
        bool shown;
        bool dot;
    };
    const Case cases[] = {
        {R"({"opentime":0,"remaining_time":100,"drawcount":1,"vip":"0|1"})", true, true},
        {R"({"opentime":0,"remaining_time":100,"drawcount":2,"vip":"0|1"})", true, false},
        {R"({"opentime":0,"remaining_time":0,"drawcount":0,"vip":"0|1"})", true, false},
        {R"({"opentime":0,"remaining_time":100,"vip":"-1"})", true, false},
        {R"({"opentime":60,"remaining_time":100,"vip":"0|1"})", false, false},
        {R"({"opentime":"x","remaining_time":[1],"vip":5})", true, false},
    };
    connect();
    // With vip "0|1" one draw made leaves another, and two leave none. No dot shows either when
    // the remaining time is 0 or vip is "-1". An opentime of 60 hides the button, while unreadable
    // values count as 0, so the button shows without a dot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        GoldActivityModel::destroyInstance();
        server.answer(GoldActivityController::kTableInfo, ok(c.data));
        MainInfoLayer* layer = hud();
        ASSERT_TRUE(runUntil([] { return GoldActivityModel::getInstance()->isLoaded(); }));
        engine::ui::Widget* button = widget(layer, "btn_tianjiangjinbi");
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(childShown(button, "Img_redDot"), c.dot);
    }
}

TEST_F(HudEventTest, GoldButtonComesWhenTheOpeningCountdownEnds) {
    server.answer(GoldActivityController::kTableInfo,
                  ok(R"({"opentime":3,"remaining_time":10,"drawcount":0,"vip":"0|1|2"})"));
    connect();
    MainInfoLayer* layer = hud();
    ASSERT_TRUE(runUntil([] { return GoldActivityModel::getInstance()->isLoaded(); }));
    engine::ui::Widget* button = widget(layer, "btn_tianjiangjinbi");
    for (int second = 1; second <= 2; ++second) {
        clock.tickAt(kNow + second);
        EXPECT_FALSE(button->isVisible()) << second;
    }
    // The third tick uses up the opentime of 3. The button and its dot come from the countdown
    // alone, without another reply.
    clock.tickAt(kNow + 3);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(childShown(button, "Img_redDot"));
    // The remaining time runs from the reply and not from the opening: 10 less the three seconds
    // waited gives 7.
    EXPECT_EQ(GoldActivityModel::getInstance()->getActOverSec(), 7);
}

TEST_F(HudEventTest, TheGoldAndNewServerButtonsOpenTheirScenes) {
    connect();
    hud()->jumpToScene(MAIN_BTN_GOLD_ACTIVITY);
    frame();
    EXPECT_NE(dynamic_cast<GoldActivityScene*>(running()), nullptr);
    // hud() first replaces the gold scene with a new city, because the jump is made from a city's
    // display.
    hud()->jumpToScene(MAIN_BTN_NEW_AREA_ACT);
    frame();
    EXPECT_NE(dynamic_cast<NewAreaActivityScene*>(running()), nullptr);
}

TEST_F(HudEventTest, OperationsTableLeadsToTheEventsInformationAndTheWelfareDot) {
    // The rows of ActiveInfoList name their activity by its id in actTyp: 101 and 102 find one,
    // 999 finds none and is dropped. The activity with the id "x" is kept with id 0.
    server.answer(OperateActController::kSupplementTable, ok(R"({
        "ActiveTimeList":[{"id":101,"tips":"Login","actTyp":1,"tag":2},{"id":102,"actTyp":7},{"id":"x"}],
        "ActiveInfoList":[{"id":1,"actTyp":101,"amount1":"12","amount2":"x","reward":"11001;100|5001;2"},
                          {"id":2,"actTyp":999},{"id":3,"actTyp":102,"reward":""}],
        "Double":{"DoubleTimeList":[{"id":1,"dataTyp":1,"openTime":1767139100,"endTime":1767142800}],
                  "DoubleInfoList":{"1":[2]}}})"));
    server.answer(OperateActController::kActInfo, ok("{}"));
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kWelfareSeenFlag, false);
    connect();
    MainInfoLayer* layer = hud();
    EXPECT_TRUE(childShown(widget(layer, "btn_fulidating"), "Img_redDot"));
    // Seen elsewhere meanwhile: the events information's arrival takes the dot off.
    CLocalData::getInstance()->setBoolForKeyValue(MainInfoLayer::kWelfareSeenFlag, true);
    ASSERT_TRUE(runUntil([&] { return !childShown(widget(layer, "btn_fulidating"), "Img_redDot"); }));
    const std::vector<int> sent = requests();
    const auto table = std::find(sent.begin(), sent.end(), OperateActController::kSupplementTable);
    ASSERT_NE(table, sent.end());
    // The search starts at the table's request, so it succeeds only if the events' information was
    // asked for later than the table.
    EXPECT_NE(std::find(table, sent.end(), OperateActController::kActInfo), sent.end()) << "asked after the table";

    const std::vector<OPERATE_ACT_SORT_ITEM> acts = OperateActModel::getInstance()->getOperatActivty();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(acts[0].tips, "Login");
    EXPECT_EQ(acts[0].tag, 2);
    ASSERT_EQ(acts[0].infos.size(), 1u) << "rows of no activity are dropped";
    // A number written as text is still read, "12" as 12, while "x" gives 0.
    EXPECT_EQ(acts[0].infos[0].amount1, 12);
    EXPECT_EQ(acts[0].infos[0].amount2, 0);
    ASSERT_EQ(acts[0].infos[0].rewards.size(), 2u);
    EXPECT_EQ(acts[0].infos[0].rewards[1].first, 5001);
    EXPECT_EQ(acts[0].infos[0].rewards[1].second, 2);
    ASSERT_EQ(acts[1].infos.size(), 1u);
    // An empty reward text gives no rewards at all, and not one entry of zeros.
    EXPECT_TRUE(acts[1].infos[0].rewards.empty());
    EXPECT_EQ(acts[2].id, 0);
    // The period started 100 seconds before kNow and ends 3600 seconds after it, so it is running
    // while the test looks.
    EXPECT_NE(DoubleBonusModel::getInstance()->getDataByType(DoubleBonusModel::getTypeByInt(1)), nullptr)
        << "the double-bonus periods come with the table";
}

TEST_F(HudEventTest, RepliesThatAreNotJsonChangeNothing) {
    for (int command : {NewAreaActivityController::kMainInfo, LimitTimeHeroController::kTableData,
                        GoldActivityController::kTableInfo, OperateActController::kSupplementTable}) {
        // This text replaces the whole reply without the ok() wrapper, so the parser fails on the
        // reply itself and not on its data.
        server.answer(command, "{not json");
    }
    connect();
    MainInfoLayer* layer = hud();
    ASSERT_TRUE(runUntil([&] { return asked(OperateActController::kSupplementTable); }));
    // There is no state to wait for, since the replies should change nothing. The frames give them
    // time to arrive and be turned down.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(NewAreaActivityModel::getInstance()->getIsLoaded());
    EXPECT_FALSE(LimitTimeHeroModel::getInstance()->isGettedTableData());
    EXPECT_FALSE(GoldActivityModel::getInstance()->isLoaded());
    EXPECT_FALSE(widget(layer, "btn_tianjiangjinbi")->isVisible()) << "no empty table opens the gold activity";
    // The events' information is asked for after a readable table, so a broken one must not lead
    // to this request.
    EXPECT_FALSE(asked(OperateActController::kActInfo));
}

}  // namespace

namespace {

TEST_F(HudGiftTest, PayButtonBuysWithEnoughGoldAndTheWindowClosesWithItsPrizes) {
    // The tip about missing gold and the prize window need these layouts, so they are written
    // before the first press.
    support::writeCommonWidgetLayouts(folder.packageRoot());
    connect();
    arrive();
    pushStatus(status({package(5, -1, 0)}));
    ASSERT_EQ(popped(), (std::vector<int>{5}));
    GiftPopLayer* window = nullptr;
    for (engine::Node* child : running()->getChildren()) {
        if (auto* found = dynamic_cast<GiftPopLayer*>(child)) window = found;
    }
    ASSERT_NE(window, nullptr);
    MainParam* player = MainModel::getInstance()->getMainParam();
    engine::ui::Button* pay = window->getUi().btnPay;
    // Calls the button's own touch handlers, so that nothing lying over it, such as the tip from
    // the first press, can take the touch. A failed ASSERT in here leaves the lambda and not the
    // test.
    const auto pressPay = [pay] {
        engine::Touch* touch =
            engine::Touch::create(0, support::aimAt(pay));
        ASSERT_TRUE(pay->onTouchBegan(touch, nullptr));
        pay->onTouchEnded(touch, nullptr);
    };
    const auto goldTips = [window] {
        int count = 0;
        for (engine::Node* child : window->getChildren()) count += dynamic_cast<CustomGoldTips*>(child) ? 1 : 0;
        return count;
    };
    // One less than the package's price of 120. The press has to end in the tip, and the frames
    // after it prove that no purchase was sent.
    player->gold = 119;
    pressPay();
    EXPECT_EQ(goldTips(), 1) << "the price of 120 is more than the gold";
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(bodiesOf(GiftPopController::kBuy).empty());

    // Gold that just meets the price buys. A reply that is not JSON closes nothing; the real
    // one applies the change and closes.
    server.answer(GiftPopController::kBuy, "{not json");
    player->gold = 120;
    pressPay();
    ASSERT_TRUE(runUntil([this] { return bodiesOf(GiftPopController::kBuy).size() == 1; }));
    // Still the one tip from the first press: with 120 gold the price is met, and no second tip is
    // added.
    EXPECT_EQ(goldTips(), 1);
    EXPECT_EQ(bodiesOf(GiftPopController::kBuy).front()["PackageId"].asInt(), 5);
    // The broken reply has no effect to wait for, so a few frames pass before the window is
    // checked to be still open.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(popped(), (std::vector<int>{5}));
    server.push(GiftPopController::kBuy, R"({"result":1,"data":{"changeInfo":{"gold":0}}})");
    ASSERT_TRUE(runUntil([] { return popped().empty(); }));
    // The gold comes from changeInfo in the reply.
    EXPECT_EQ(player->gold, 0);
    EXPECT_NE(layerAt<PopReward>(PopReward::kZOrder), nullptr) << "the package's prizes are shown";
}

}  // namespace
