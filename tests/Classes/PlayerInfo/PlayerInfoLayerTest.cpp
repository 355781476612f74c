/*
 * Drives the player info panel against a loopback game server and checks what its widgets show,
 * what it sends and what a reply changes. The fixture writes layouts, pictures and tables into a
 * folder and seeds the shared hero and player records. A test then opens the panel, calls its
 * button handler by id and runs frames until the awaited effect shows. Results are read from the
 * widgets, from tips and popups on the running scene, and from the request bodies the server
 * recorded. The records, sound settings and tables are shared singletons, so cases that change
 * them put them back or rewrite them before the next case.
 */
#include "PlayerInfo/Screens/PlayerInfoLayer.h"

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "VipModule/Screens/VipScene.h"
#include "Widget/ButtonSwitch.h"
#include "Widget/EditBoxEx.h"
#include "Widget/ServicePage/LayerCustomerService.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/VipLayouts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using linktest::LinkTest;
using TouchType = engine::ui::Widget::TouchEventType;

// `count` three-byte characters, each of display width 2.
std::string wide(int count) {
    // wide(6) is 18 bytes long but 12 wide on screen, so a check that counted bytes or characters
    // would judge it differently from one that measures width.
    std::string out;
    for (int i = 0; i < count; ++i) out += "\xe5\x90\x8d";
    return out;
}

// Counts notifications and ignores their parameter. A test sets count to 0 just before the step it
// watches, so that earlier notifications do not add to it.
struct Heard : Observer {
    void updateSelf(void*) override { ++count; }
    int count = 0;
};

// The panel over the sample layout against the loopback game server: the player "Ann"
// (sex 1, 500 gold), a main hero at level 7 with 30/120 experience; renaming costs 100
// gold (row 10090) and a name may be 12 wide (row 10140).
class PlayerInfoLayerTest : public LinkTest {
protected:
    // The checks here are EXPECT_ and not ASSERT_, because a fatal gtest assertion returns from
    // its function, which a constructor does not allow.
    PlayerInfoLayerTest() : heroes(folder) {
        EXPECT_TRUE(
            support::writeLayout(folder.packageRoot() + PlayerInfoLayer::kLayoutFile, support::playerInfoLayout()));
        EXPECT_TRUE(support::writeVipLayouts(folder.packageRoot()));
        for (const char* picture :
             {"img_duihuan_6.png", "img_duihuan_3.png", "img_duihuan_5.png", "btn_kaiguan_2.png"}) {
            EXPECT_TRUE(support::writePng(folder.packageRoot() + "Image/Icon/global/" + picture, 80, 40));
        }
        tables("10090,100\n10140,12\n");
        // 30 of 120 experience is the 25 percent that InformationViewShowsTheRecord expects of the
        // bar.
        Json::Value hero = HeroData::mainHero(1, 7);
        hero["exp"] = 30;
        hero["maxExp"] = 120;
        HeroModel::getInstance()->initData(HeroData::list({hero}));
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->name = "Ann";
        player->sex = 1;
        player->gold = 500;
        player->power = player->maxPower = 60;
        player->energy = player->maxEnergy = 20;
        MainModel::getInstance()->addObserver(&hud);
    }
    ~PlayerInfoLayerTest() override {
        // hud is a member and dies with the fixture while MainModel is shared, so it has to be
        // taken off the observer list first.
        MainModel::getInstance()->removeObserver(&hud);
        PlayerInfoController::destroyInstance();
        PlayerInfoModel::destroyInstance();
    }
    // Writes both tables again and drops the DataManager, so that the next use builds a new one
    // from the new rows. This lets a test change the price or the name limit halfway through; the
    // texts are the same in each call.
    void tables(const std::string& toolSystemRows) {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n" + toolSystemRows);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Lord\n10252,Too long\n20223,Rename card\n20224,Type a code\n"
                                 "20225,Log out?\n20226,Same name\n20228,Empty name\n20229,Code too long\n"
                                 "20231,Renamed\n20117,Gold\n20118,Coin\n");
        DataManager::destroyInstance();
    }
    // The scene holds the panel and `panel` is only a plain pointer to the latest one. It is not
    // cleared when the panel leaves the scene, so call open() again before using press() or
    // `panel` after a removal.
    PlayerInfoLayer* open(bool onSettings = false) {
        panel = onSettings ? PlayerInfoLayer::createSysSetLayer() : PlayerInfoLayer::create();
        engine::Director::getInstance()->getRunningScene()->addChild(panel);
        return panel;
    }
    // Calls the handler directly with a null sender, so neither the button's place nor its wiring
    // in the layout matters. TheLayoutsButtonsReachTheirActions uses real touches to cover that
    // part.
    void press(int id) { panel->onBtnClick(nullptr, TouchType::ENDED, id); }
    // Looks only at the direct children of the running scene, not deeper, and returns them in
    // child order. A subclass of T counts too, since the match is a dynamic_cast.
    template <class T>
    static std::vector<T*> shown() {
        std::vector<T*> found;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (CustomTips* tip : shown<CustomTips>()) out.push_back(tip->getLabel()->getString());
        return out;
    }
    // Returns the raw JSON text in the order it was recorded, since the last clearRecords().
    // Comparisons are therefore between strings, which is why expected bodies go through
    // reply::compact.
    std::vector<std::string> bodiesOf(int command) const {
        std::vector<std::string> out;
        for (const auto& record : server.records()) {
            if (record.command == command) out.push_back(record.json);
        }
        return out;
    }
    // Lets what was sent arrive and be answered.
    void settle() {
        // Twenty frames with 2 ms of sleep each give at least 40 ms of real time. Tests that
        // expect no message, or no second one, need this wait, because there is no event for
        // runUntil to wait for.
        for (int i = 0; i < 20; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static std::string name() { return MainModel::getInstance()->getMainParam()->name; }

    // Members are constructed in the order of declaration, and heroes takes folder in its
    // constructor, so folder has to stay above it.
    TableFolder folder;
    HeroData heroes;
    Heard hud;
    Heard hub;  // the panel's hub, where a test listens too
    PlayerInfoLayer* panel = nullptr;
};

TEST_F(PlayerInfoLayerTest, CountdownsAndTheirRows) {
    struct Case {
        int seconds;
        bool stamina;
        const char* time;
    };
    // 3661 seconds are 1 hour, 1 minute and 1 second. 360000 seconds are 100 hours, so the hours
    // grow to three digits and do not wrap into days. At 0 there is no countdown: the time and its
    // tip hide and the "full" label takes their place.
    const Case cases[] = {{59, true, "00:00:59"},
                          {3661, false, "01:01:01"},
                          {360000, true, "100:00:00"},
                          {0, true, nullptr},
                          {0, false, nullptr}};
    const tagUI_PlayerInfo& ui = open()->getUi();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        panel->updateResTime(c.seconds, c.stamina);
        // The second argument of updateResTime picks the row: true is the power row, false the
        // energy row.
        engine::ui::Text* time = c.stamina ? ui.labPowerTime : ui.labEnergyTime;
        EXPECT_EQ(time->isVisible(), c.time != nullptr);
        EXPECT_EQ((c.stamina ? ui.labPowerTips : ui.labEnergyTips)->isVisible(), c.time != nullptr);
        EXPECT_EQ((c.stamina ? ui.labPowerFull : ui.labEnergyFull)->isVisible(), c.time == nullptr);
        if (c.time) {
            EXPECT_EQ(time->getString(), c.time);
        }
    }
    // Each notification redraws its own row only: the record's countdowns stand at 0.
    frame();
    // Both rows are first put into the countdown state. A notification that redrew both would turn
    // the energy row to "full" as well, and the check after the first tell() would catch it.
    panel->updateResTime(59, true);
    panel->updateResTime(59, false);
    PlayerInfoModel::getInstance()->tell(PlayerInfoModel::kNotifyPowerLeftTime);
    EXPECT_TRUE(ui.labPowerFull->isVisible());
    EXPECT_TRUE(ui.labEnergyTime->isVisible());
    PlayerInfoModel::getInstance()->tell(PlayerInfoModel::kNotifyEnergyLeftTime);
    EXPECT_FALSE(ui.labEnergyTime->isVisible());
    MainParam* player = MainModel::getInstance()->getMainParam();
    // Both values change before either notification is sent, so the "20/20" after kNotifyPower
    // shows that the energy label still holds its old text.
    player->power = 12;
    player->energy = 3;
    PlayerInfoModel::getInstance()->tell(PlayerInfoModel::kNotifyPower);
    EXPECT_EQ(ui.labPowerCount->getString(), "12/60");
    EXPECT_EQ(ui.labEnergyCount->getString(), "20/20");
    PlayerInfoModel::getInstance()->tell(PlayerInfoModel::kNotifyEnergy);
    EXPECT_EQ(ui.labEnergyCount->getString(), "3/20");
}

TEST_F(PlayerInfoLayerTest, InformationViewShowsTheRecord) {
    struct Case {
        int guild;
        int maxExp;
        engine::Color3B colour;
        float percent;
    };
    // Without a guild the label is grey, with one it is yellow. 30 of 120 experience fills 25
    // percent; a maximum of 0 can't be divided by and shows as a full bar.
    const Case cases[] = {{0, 120, {143, 139, 141}, 25.0f}, {8, 0, {255, 233, 52}, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        // The records are changed before open(), and each case opens a new panel, so these are the
        // values it shows from the start.
        MainModel::getInstance()->getMainParam()->bangpaiId = c.guild;
        HeroModel::getInstance()->getMainHero()->maxExp = c.maxExp;
        const tagUI_PlayerInfo& ui = open()->getUi();
        EXPECT_EQ(ui.labGang->getColor().g, c.colour.g);
        EXPECT_EQ(ui.labGang->getColor().r, c.colour.r);
        EXPECT_FLOAT_EQ(ui.barExp->getPercent(), c.percent);
        EXPECT_EQ(ui.labName->getString(), "Ann");
        // The VIP badge follows the end of the name. Each of the three letters of "Ann" takes half
        // the font size, and a gap of 10 comes after them: at font size 20 the badge would stand
        // 40 right of the label's x.
        const float badge = ui.labName->getPositionX() + 3 * ui.labName->getFontSize() * 0.5f + 10;
        EXPECT_FLOAT_EQ(ui.btnVipLv->getPositionX(), badge);
        panel->removeFromParent();
    }
}

TEST_F(PlayerInfoLayerTest, ModifyNameViewDimsTheInformationView) {
    const tagUI_PlayerInfo& ui = open()->getUi();
    // Both closing buttons have to lead back to the same state. The second round also shows that
    // the view can be opened again after it was closed.
    for (int closer : {Btn_Cancel, Btn_modifyClose}) {
        press(Btn_Change);
        EXPECT_TRUE(ui.imgChange->isVisible());
        EXPECT_FALSE(ui.imgPlayer->isEnabled());
        EXPECT_EQ(ui.imgPlayer->getOpacity(), 220);
        press(closer);
        EXPECT_FALSE(ui.imgChange->isVisible());
        EXPECT_TRUE(ui.imgPlayer->isEnabled());
        EXPECT_EQ(ui.imgPlayer->getOpacity(), 255);
    }
}

TEST_F(PlayerInfoLayerTest, RenameChecksInOrder) {
    struct Case {
        const char* label;
        const char* rows;
        std::string typed;
        int gold;
        const char* tip;  // null: no tip
        bool goldDialog;
        bool sent;
    };
    // The cases fix which check wins. "Ann" is 3 wide and the limit is 0, yet the tip is "Same
    // name", so that check comes before the width. Twelve letters and six wide characters both
    // measure 12 and pass, thirteen letters do not. Without row 10140 even "Bo" is too long. 99
    // gold against a price of 100 opens the gold dialog, and nothing is sent.
    const Case cases[] = {
        {"the current name", "10090,100\n10140,0\n", "Ann", 500, "Same name", false, false},
        {"exactly the limit", "10090,100\n10140,12\n", "Abcdefghijkl", 500, nullptr, false, true},
        {"one unit more", "10090,100\n10140,12\n", "Abcdefghijklm", 500, "Too long", false, false},
        {"six wide characters", "10090,100\n10140,12\n", wide(6), 500, nullptr, false, true},
        {"no limit row", "10090,100\n", "Bo", 500, "Too long", false, false},
        {"empty", "10090,100\n10140,12\n", "", 500, "Empty name", false, false},
        {"too little gold", "10090,100\n10140,12\n", "Bo", 99, nullptr, true, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows, the gold and the record list are all set before open(), so that a case depends
        // on nothing the one before it left behind.
        tables(c.rows);
        MainModel::getInstance()->getMainParam()->gold = c.gold;
        server.clearRecords();
        open();
        press(Btn_Change);
        panel->getUi().nameBox->setText(c.typed);
        press(Btn_Sure);
        if (c.sent) {
            // Waits for the expected request first; settle() after it then leaves time for a
            // second request or a late tip, which the exact comparisons below would show.
            ASSERT_TRUE(runUntil([&] { return !bodiesOf(12029).empty(); }));
        }
        settle();
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(shown<CustomGoldTips>().size(), c.goldDialog ? 1u : 0u);
        Json::Value body;
        body["nickname"] = c.typed;
        EXPECT_EQ(bodiesOf(12029),
                  c.sent ? std::vector<std::string>{reply::compact(body)} : std::vector<std::string>{});
        // This test gives the server no answer for the rename, so the view is still open after a
        // request that went out: sending alone does not close it.
        EXPECT_TRUE(panel->getUi().imgChange->isVisible());
        // Tips and dialogs hang on the scene too. Left there, they would be counted again in the
        // next case.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    }
}

TEST_F(PlayerInfoLayerTest, AnAcceptedRenameRenamesAndARefusedOneKeepsTheView) {
    connect();
    const tagUI_PlayerInfo& ui = open()->getUi();
    frame();
    press(Btn_Change);
    ui.nameBox->setText("Bo");
    // Result 0 is a refusal. It raises a popup with the server's message and leaves the name, the
    // view and the typed text as they were, so the second press of Btn_Sure sends "Bo" again
    // without typing.
    server.answer(12029, R"({"result":0,"msg":"Taken"})");
    press(Btn_Sure);
    ASSERT_TRUE(runUntil([] { return !linktest::popups().empty(); }));
    EXPECT_EQ(name(), "Ann");
    EXPECT_TRUE(ui.imgChange->isVisible());
    EXPECT_EQ(ui.nameBox->getText(), "Bo");

    // Taken while the label still reads "Ann". "Bo" is one letter shorter, so the badge has to
    // move left by half the font size.
    const float badge = ui.btnVipLv->getPositionX();
    hud.count = 0;
    // getGold is the new total and not a difference: the 500 gold become 400, which matches the
    // price of 100.
    server.answer(12029, R"({"result":1,"data":{"getGold":400}})");
    press(Btn_Sure);
    ASSERT_TRUE(runUntil([] { return name() == "Bo"; }));
    EXPECT_EQ(HeroModel::getInstance()->getMainHero()->getRealName(), "Bo");
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 400);
    // At least one notification is asked for, not an exact number, so the order and grouping of
    // the record's updates stay free.
    EXPECT_GE(hud.count, 1);
    EXPECT_EQ(ui.labName->getString(), "Bo");
    EXPECT_FLOAT_EQ(ui.btnVipLv->getPositionX(), badge - ui.labName->getFontSize() * 0.5f);
    EXPECT_EQ(tips(), std::vector<std::string>{"Renamed"});
    EXPECT_FALSE(ui.imgChange->isVisible());
}

TEST_F(PlayerInfoLayerTest, DiceOffersEachNameThenAsksAgain) {
    connect();
    const tagUI_PlayerInfo& ui = open()->getUi();
    frame();
    press(Btn_Change);
    // One reply carries a batch of names. The first press asks for it and shows "Cy"; the second
    // takes "Di" from the batch without a request. The count of 2 further down proves this, as it
    // holds only this request and the one that brings the empty batch.
    server.answer(10101, R"({"result":1,"data":{"nameList":["Cy","Di"]}})");
    press(Btn_Dice);
    ASSERT_TRUE(runUntil([&] { return ui.nameBox->getText() == "Cy"; }));
    EXPECT_EQ(bodiesOf(10101), std::vector<std::string>{R"({"sex":1})"});
    EXPECT_EQ(ui.nameBox->getText(), "Cy");
    press(Btn_Dice);
    EXPECT_EQ(ui.nameBox->getText(), "Di");
    // An empty batch waits for the next press.
    server.answer(10101, R"({"result":1,"data":{"nameList":[]}})");
    // An empty batch changes no text that could be waited for, so the model's notification is the
    // sign that the reply has been handled. The observer is added only for this step.
    hub.count = 0;
    PlayerInfoModel::getInstance()->addObserver(&hub);
    press(Btn_Dice);
    ASSERT_TRUE(runUntil([&] { return hub.count == 1; }));
    settle();
    PlayerInfoModel::getInstance()->removeObserver(&hub);
    // Still two requests after settle(): the panel did not ask again by itself when the batch came
    // back empty, and the box keeps "Di". Only the next press sends the third.
    EXPECT_EQ(bodiesOf(10101).size(), 2u);
    EXPECT_EQ(ui.nameBox->getText(), "Di");
    server.answer(10101, R"({"result":1,"data":{"nameList":["Ed"]}})");
    press(Btn_Dice);
    ASSERT_TRUE(runUntil([&] { return ui.nameBox->getText() == "Ed"; }));
    EXPECT_EQ(bodiesOf(10101).size(), 3u);
    EXPECT_EQ(ui.nameBox->getText(), "Ed");
}

TEST_F(PlayerInfoLayerTest, LogoutAsksAndOnlyConfirmSends) {
    const CustomRetType answers[] = {CustomRetType::Cancel, CustomRetType::Close, CustomRetType::Ok};
    connect();
    open();
    // The total number of logout requests expected so far: 0 after Cancel, still 0 after Close, 1
    // after Ok. Ok has to come last for the first two to prove anything.
    size_t sent = 0;
    for (CustomRetType answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        press(Btn_BackLogin);
        // Exactly one popup in each round also shows that the answer before it closed its own.
        ASSERT_EQ(linktest::popups().size(), 1u);
        CustomPop* pop = linktest::popups()[0];
        EXPECT_EQ(pop->getText(), "Log out?");
        EXPECT_EQ(pop->getPopType(), CustomPopType::OkCancelClose);
        pop->onBtnClicked(pop, TouchType::ENDED, answer);
        settle();
        if (answer == CustomRetType::Ok) ++sent;
        // While `sent` is 0 this is true at once, so the settle() calls before and after it are
        // what would reveal a request sent by Cancel or Close.
        EXPECT_TRUE(runUntil([&] { return bodiesOf(9998).size() == sent; }));
        settle();
        EXPECT_EQ(bodiesOf(9998).size(), sent);
    }
    EXPECT_EQ(bodiesOf(9998), std::vector<std::string>{""});
    press(Btn_GM);
    EXPECT_EQ(shown<LayerCustomerService>().size(), 1u);
}

TEST_F(PlayerInfoLayerTest, SoundSwitchesStoreAndPlay) {
    SoundUtils* sound = SoundUtils::getInstance();
    // Both settings are switched off before the panel opens, because its switches take their first
    // position from them.
    sound->setSoundMusicOn(false);
    sound->setSoundEffectOn(false);
    open(true);
    frame();
    const std::vector<ButtonSwitch*>& switches = panel->getSettingSwitches();
    ASSERT_EQ(switches.size(), 6u);
    EXPECT_FALSE(switches[0]->isOn());
    EXPECT_FALSE(switches[1]->isOn());
    EXPECT_TRUE(switches[2]->isOn());
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    struct Step {
        int index;
        bool on;
        std::vector<std::string> calls;
    };
    // Switch 0 is the music and switch 1 the effects. Turning effects on makes no sound, turning
    // them off plays one click. They are off again before the music steps, whose lists hold only
    // the music call. Switch 3 touches no audio.
    const Step steps[] = {
        {1, true, {}},
        {1, false, {"playEffect Sound/effect/dianji.ogg"}},
        {0, true, {"playBackgroundMusic " + ResourceUtils::getSoundMusicPath("main_1")}},
        {0, false, {"stopBackgroundMusic " + ResourceUtils::getSoundMusicPath("main_1")}},
        {3, false, {}},
    };
    for (const Step& s : steps) {
        // One number names the step: index 1 turned on is 11, index 0 turned off is 0.
        SCOPED_TRACE(s.index * 10 + s.on);
        audio->clearCalls();
        switches[s.index]->setOn(s.on);
        std::vector<std::string> calls;
        for (const auto& call : audio->calls()) calls.push_back(call.op + " " + call.path);
        EXPECT_EQ(calls, s.calls);
    }
    // The default passed here is true, so a false result can only come from a stored value and not
    // from a missing key.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isMusicOn", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isEffectOn", true));
    // SoundUtils is shared by all tests in the process, so both settings go back on here.
    sound->setSoundMusicOn(true);
    sound->setSoundEffectOn(true);
}

TEST_F(PlayerInfoLayerTest, SettingsCloseDependsOnHowTheyOpened) {
    // Opened directly on the settings, the panel leaves the scene when they close. Opened on the
    // information view and switched with Btn_Set, it stays and returns to that view.
    for (bool fromHud : {true, false}) {
        SCOPED_TRACE(fromHud);
        const tagUI_PlayerInfo& ui = open(fromHud)->getUi();
        if (!fromHud) press(Btn_Set);
        EXPECT_TRUE(ui.imgSet->isVisible());
        EXPECT_FALSE(ui.imgPlayer->isVisible());
        EXPECT_TRUE(panel->getSettingSwitches()[0]->isVisible());
        press(Btn_settingClose);
        frame();
        EXPECT_EQ(shown<PlayerInfoLayer>().size(), fromHud ? 0u : 1u);
        // `ui` refers into the panel, which has just left the scene in this case, so nothing below
        // may read it.
        if (fromHud) continue;
        EXPECT_FALSE(ui.imgSet->isVisible());
        EXPECT_TRUE(ui.imgPlayer->isVisible());
        EXPECT_FALSE(panel->getSettingSwitches()[0]->isVisible());
        panel->removeFromParent();
    }
}

TEST_F(PlayerInfoLayerTest, ExchangeCodes) {
    struct Case {
        const char* label;
        bool submission;
        std::string code;
        bool sent;
    };
    // The code travels as a string, so "00731" keeps its leading zeros. An empty code is sent as
    // well. The submission build hides the code box, yet pressing the button still sends.
    const Case cases[] = {
        {"a code", false, "00731", true},
        {"the empty code", false, "", true},
        // Eleven characters of width 2: within the box's 20 characters, wider than 20.
        {"too wide", false, wide(11), false},
        {"a submission build", true, "", true},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before open(), since the panel decides on the visibility of its code box from this
        // flag.
        SoundUtils::getInstance()->setSubmissionBuild(c.submission);
        server.clearRecords();
        const tagUI_PlayerInfo& ui = open(true)->getUi();
        frame();
        EXPECT_EQ(ui.codeBox->isVisible(), !c.submission);
        EXPECT_EQ(ui.tfInput->isVisible(), false);
        ui.codeBox->setText(c.code);
        // The gold is again a total: 600 against the 500 held is a gain of 100. That gain and the
        // one new item make the two entries of the reward.
        server.answer(
            5721,
            R"({"result":1,"data":{"changeInfo":{"gold":600,"itemList":[{"id":9,"templateId":7001,"stack":1,"stat":"I","amount":1}]}}})");
        press(Btn_Exchange);
        if (c.sent) {
            ASSERT_TRUE(runUntil([] { return !shown<PopReward>().empty(); }));
        }
        settle();
        Json::Value body;
        body["id"] = c.code;
        EXPECT_EQ(bodiesOf(5721), c.sent ? std::vector<std::string>{reply::compact(body)} : std::vector<std::string>{});
        EXPECT_EQ(linktest::popups().size(), c.sent ? 0u : 1u);
        if (c.sent) {
            ASSERT_EQ(shown<PopReward>().size(), 1u);
            EXPECT_EQ(shown<PopReward>()[0]->getEntryCount(), 2u);
        }
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        // Dropping the items and setting the gold back to 500 gives the next case the same gain of
        // 100 gold and the same new item.
        ToolModel::destroyInstance();
        MainModel::getInstance()->getMainParam()->gold = 500;
    }
    SoundUtils::getInstance()->setSubmissionBuild(false);
}

TEST_F(PlayerInfoLayerTest, ARenameAcceptedAfterThePanelClosedOnlyPays) {
    connect();
    open();
    frame();
    press(Btn_infoClose);
    frame();
    ASSERT_TRUE(shown<PlayerInfoLayer>().empty());
    // The reply of a rename sent while it was open comes now.
    server.answer(12029, R"({"result":1,"data":{"getGold":400}})");
    // Sent through the controller, with no panel on the scene. The reply still sets the gold
    // total, but the name stays "Ann" and no tip appears.
    PlayerInfoController::sendModifyNickNameMsg("Bo");
    ASSERT_TRUE(runUntil([] { return MainModel::getInstance()->getMainParam()->gold == 400; }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 400);
    EXPECT_EQ(name(), "Ann");
    EXPECT_TRUE(tips().empty());
}

TEST_F(PlayerInfoLayerTest, TheLayoutsButtonsReachTheirActions) {
    const tagUI_PlayerInfo& ui = open()->getUi();
    // Thirty frames of 0.02 seconds let 0.6 seconds of scene time pass before a view is touched.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) frame(0.02f);
    };
    frames(30);
    // ASSERT_NE leaves only this lambda and not the test, and it compiles because the lambda
    // returns nothing.
    const auto tapNamed = [&](const char* name) {
        engine::Node* button = support::widget<engine::ui::Button>(ui.root, name);
        ASSERT_NE(button, nullptr);
        engine::tap(support::aimAt(button));
        frame();
    };
    engine::AudioEngine::getInstance()->clearCalls();
    tapNamed("Btn_Change");
    EXPECT_TRUE(ui.imgChange->isVisible());
    // The calls were cleared just before the tap, so one tap makes exactly one audio call.
    EXPECT_EQ(engine::AudioEngine::getInstance()->calls().size(), 1u);
    frames(30);
    tapNamed("Btn_Cancel");
    EXPECT_FALSE(ui.imgChange->isVisible());
    tapNamed("Btn_Set");
    EXPECT_TRUE(ui.imgSet->isVisible());
    press(Btn_settingClose);
    press(Btn_vipLv);
    frame();
    // The VIP screen replaces the running scene and is not a child of it, so shown<>() would not
    // find it.
    auto* vip = dynamic_cast<VipScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPanel(), Panel_Type_Vip);
    EXPECT_EQ(vip->getVipLevel(), -1);
}

}  // namespace
