/*
 * Opens a game screen or widget by its name over a world's answers, and lists the names there are.
 * A table built on first use maps a name to an entry: a line about it, the function that makes its
 * node, and the steps that fill and check the stores beforehand. createScene looks the entry up,
 * runs those steps in a fixed order and hands the maker to a stage when nothing is lacking. Many
 * makers get little by argument and read the singleton models and controllers instead, which is
 * why the steps must come before them and in that order.
 */
#include "WidgetScreen.h"

#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "ChatModule/Screens/LayerChat.h"
#include "ChatModule/Screens/LayerChatMessage.h"
#include "CommonBuy/Screens/GeneralBuy.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "EnteringStage.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "GiftMall/GiftMallController.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupModule/MyGroupController.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerAllHero.h"
#include "HeroModule/Screens/LayerEquipPutOn.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "LevelUp/LevelUpController.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "Mail/MailController.h"
#include "MainModule/MainModel.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "MarvellousActive/MarvellousActiveController.h"
#include "OperateActivity/OperateActController.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "Tactics/Screens/LayerAddMat.h"
#include "Tactics/Screens/LayerTactics.h"
#include "Tactics/Screens/SceneTactics.h"
#include "Talent/Screens/TalentScene.h"
#include "ToolModule/Bag/LayerTool.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "ToolModule/ItemTipInfo.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UICardPrize.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/BuffNode.h"
#include "TowerModule/Screens/LayerOp.h"
#include "Train/Screens/TrainLayer.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/AniButton.h"
#include "Widget/ButtonSwitch.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "Widget/LayerGameBoard.h"
#include "Widget/LayerGameRules.h"
#include "Widget/LayerLoading.h"
#include "Widget/QuantitySlideBar.h"
#include "Widget/RollNumGroup.h"
#include "Widget/ServicePage/LayerCustomerService.h"
#include "Widget/SkillTips.h"
#include "WidgetStage.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "widgets/ArenaWidgets.h"
#include "widgets/ArtifactWidgets.h"
#include "widgets/BossWidgets.h"
#include "widgets/EventWidgets.h"
#include "widgets/FriendWidgets.h"
#include "widgets/GiftMallWidgets.h"
#include "widgets/GuildActivityWidgets.h"
#include "widgets/GuildBossWidgets.h"
#include "widgets/GuildHallWidgets.h"
#include "widgets/GuildJoinWidgets.h"
#include "widgets/GuildWidgets.h"
#include "widgets/LimitHeroWidgets.h"
#include "widgets/LoginWidgets.h"
#include "widgets/LoveWidgets.h"
#include "widgets/MailWidgets.h"
#include "widgets/MazeWidgets.h"
#include "widgets/MysteryShopWidgets.h"
#include "widgets/OperateActWidgets.h"
#include "widgets/PvpWidgets.h"
#include "widgets/RefineryWidgets.h"
#include "widgets/ShopWidgets.h"
#include "widgets/SignWidgets.h"
#include "widgets/SmithyWidgets.h"
#include "widgets/StarWidgets.h"
#include "widgets/TakeCardWidgets.h"
#include "widgets/TowerWidgets.h"
#include "widgets/VipWidgets.h"
#include "widgets/WindowWidgets.h"
#include "widgets/WorldRole.h"

#include <json/value.h>

#include <functional>
#include <map>

namespace {

using Maker = std::function<engine::Node*()>;

// The operations tabs the widgets open on: the daily deeds, the seven-day login, the month card.
constexpr int kDailyDeeds = 901;
// The tab constants are used twice in an operations entry: operationsOnTab opens the tab and
// operationsTabNeeds checks the world for it. Both calls have to get the same constant, or the
// check would speak of another tab than the one shown.
constexpr int kSevenDayLogin = 101;
constexpr int kMonthCard = 200;

// A widget screen: one line on what it shows, and its maker (a scene of its own, or a node
// put on a plain scene); what it shows of the world beyond the role: the commands whose
// answers it takes, and what it records of the role before it takes them; what it needs the
// world to hold once they are taken (empty, or a line naming what it lacks); what it chooses
// over those answers (chosen), and the answers it takes after that.
struct Widget {
    // Entries are filled by position: about, make, takes, before, needs, chosen, takesAfter. The
    // defaults let an entry stop early, but one that wants a later field has to write {} or
    // nullptr for those it skips, as hero-level does for takes and before to reach needs.
    std::string about;
    // createScene does not call it but passes it to WidgetStage::create after the other steps, so
    // a maker may count on the stores being filled and on needs having found nothing lacking.
    Maker make;
    // Taken after the role's own commands, kRoleCommands, which createScene takes for each widget
    // and which therefore need not be listed here. Empty for a widget that shows nothing beyond
    // the role.
    std::vector<int> takes = {};
    // Runs between the role's answers and takes: the role can be read already, and what takes is
    // about to change still has its old value. recordGrowBase depends on just that moment.
    std::function<void()> before = nullptr;
    // Asked last, after chosen and takesAfter, although its field stands before them. It sees the
    // stores as the maker will find them, and a line it returns keeps the screen from opening.
    std::function<std::string()> needs = nullptr;
    // Runs once takes has been read and before takesAfter, for a choice that has to alter the
    // first answers and be in place when the later ones are read, as openBoxEvent is for the draw
    // of limited-hero-boxes.
    std::function<void()> chosen = nullptr;
    std::vector<int> takesAfter = {};
};

// The reward pop-up attaches itself to the running scene: it opens once its stage has
// entered it. Its rewards are its caller's, chosen here: its first page of four holds the
// piece of the maze's first map; the power follows on the second.
engine::Node* rewardPop() {
    return EnteringStage::create([] {
        PopReward::show({new PopRewardItem_Gold(1200), new PopRewardItem_Coin(35000), new PopRewardItem_Exp(80),
                         new PopRewardItem_CangBao(51, 1), new PopRewardItem_Power(10)},
                        nullptr);
    });
}

// The level-up pop-up opens on the running scene: its stage records the main hero's level-up
// to the level the role has and celebrates it once it has entered. A role at level 1 has
// reached no level by one.
std::string levelledRole() {
    // Serves as the needs of the level-up entry, so it is asked once the role's answers are in
    // HeroModel and before a stage is made. Level 2 passes with an empty line; level 1 or lower
    // gives the line that createScene logs.
    const int level = HeroModel::getInstance()->getMainHeroLevel();
    if (level > 1) return "";
    return "the world's main hero (10005) is at level " + std::to_string(level) + ", which no level-up reaches";
}

engine::Node* levelUpPop() {
    return EnteringStage::create([] {
        // The lambda captures nothing and reads the level from HeroModel when the stage runs it.
        // The level-up is recorded first, as checkLevelUp is given no level and has to find it
        // with the controller.
        LevelUpController::getInstance()->confirmLevelUp(HeroModel::getInstance()->getMainHeroLevel());
        LevelUpController::getInstance()->checkLevelUp(nullptr);
    });
}

// A row of item icons with their overlays.
engine::Node* itemIcons() {
    engine::Node* row = engine::Node::create();
    // A zero, a five-digit and a six-digit count, so the row shows how the number is drawn at
    // different lengths, and what an icon does with none.
    const int counts[] = {0, 99999, 250000};
    // From i = 0 to 2 the icons take pictures 501 to 503, quality 2 to 4, one to three stars and
    // levels 10, 20 and 30. They stand at x = 440, 640 and 840, so the middle one is at 640 and
    // the row is even around it.
    for (int i = 0; i < 3; ++i) {
        UIToolHeader* icon = UIToolHeader::create("Image/Icon/Small/" + std::to_string(501 + i) + ".png", -1);
        icon->setIconQua(i + 2);
        icon->setNumEx(counts[i], engine::Color3B(255, 255, 255));
        icon->setStarsNum(i + 1, EnumStarContain::INSIDE_BOTTOM);
        icon->setLvl(10 * (i + 1));
        icon->setPosition(engine::Vec2(440.0f + 200.0f * i, 360.0f));
        row->addChild(icon);
    }
    return row;
}

// The trial's buff window holding one offered buff card.
engine::Node* buffChoice() {
    // Built by hand in three steps: new, init, then autorelease, which gives up the reference that
    // new left with this function. The caller gets a window it does not own and has to attach it
    // to keep it.
    auto* window = new LayerOp();
    window->init();
    window->autorelease();
    tagUI_BUFF_PARAM offer;
    offer.buffId = 1;
    offer.name = "Fury";
    offer.description = "Attack up for the whole team";
    offer.price = 12;
    // The card is given the window as well as the offer, so the window has to exist first. If no
    // card can be made, the window is still returned, without an offer in it.
    if (BuffNode* card = BuffNode::create(offer, window)) {
        card->setPosition(engine::Vec2(200.0f, 310.0f));
        window->addChild(card);
    }
    return window;
}

// A plain button made animated by the armature "Ani_act".
engine::Node* animatedButton() {
    // Its picture is a frame of a sheet, as the game's own buttons of that kind load it.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Image/Widget/AniButton.plist");
    engine::Node* holder = engine::Node::create();
    // The PLIST type makes btn_act.png the name of a frame in the sprite frame cache, not a file
    // path. The sheet loaded above must therefore come before this call.
    engine::ui::Button* button =
        engine::ui::Button::create("btn_act.png", "", "", engine::ui::Widget::TextureResType::PLIST);
    button->setPosition(engine::Vec2(640.0f, 360.0f));
    holder->addChild(button);
    // The armature is tied to the button passed in. The result is not kept, because the stage gets
    // the holder, which has the button as its child.
    AniButton::create(button, "Ani_act", nullptr);
    return holder;
}

// Also the ground on which growResult puts its windows. The list is opened on the finished screen,
// and a screen that could not be made is passed on as null, which growResult tests for.
engine::Node* heroScreen() {
    LayerHero* screen = LayerHero::create();
    if (screen != nullptr) screen->showHeroList(0);
    return screen;
}

// The hero list over the role's heroes: cards of every template, the owned ones first.
engine::Node* heroList() {
    return LayerAllHero::create();
}

// The relation screen of the Blade (41001) over the role's heroes; back leads to the hero
// screen.
engine::Node* heroRelations() {
    return HeroRelationLayer::create(41001, false, nullptr);
}

// The fate the Blade (41001) holds with the Archer, as the new-card show tells it.
engine::Node* heroFateGained() {
    return LayerHeroRelation::create(41001, false, nullptr);
}

// The fate a refine of the sword the role's Blade (hero 2) wears opens, its refine row
// marked as a fate.
engine::Node* equipFate() {
    const HeroParam* blade = HeroModel::getInstance()->searchHeroById(2);
    // With no hero 2 in the role the sword id falls back to -1 instead of reading through null.
    // The equip-fate entry has theBlade as its needs, so createScene turns such a world down
    // before this maker is handed on.
    const int sword = blade != nullptr ? blade->weapon : -1;
    return LayerHeroRelation::create(41001, false, nullptr, true, sword, EQUIP_ITEM_TYPE_WEAPON);
}

// The fate screen over the sample hero list; it asks the fates of the dev peers.
engine::Node* heroFates() {
    return LayerHeroFate::create();
}

// The training screen of the Blade (41001), over the sample hero list; it draws once the dev
// world answers its state request, and back leads to the main city.
engine::Node* training() {
    return TrainLayer::create(false, 41001);
}

// The hero the grow windows show: the role's Blade.
constexpr int kGrownHero = 2;

// What the widgets on the Blade need of the role: its Blade.
std::string theBlade() { return roleHero(kGrownHero, "the Blade, whom the widget shows"); }

// The Blade's stats as the hero screen records them before it asks to grow him; the world's
// reply to that grow is taken next.
void recordGrowBase() {
    // Used as the before of both grow entries. For hero-stars-result the order is: the role's
    // answers put the Blade in the store, this copies his stats, the star-up answer changes him,
    // and the window compares the two. Called after the answer, it would copy the grown stats and
    // the window would have no difference to show.
    HeroModel* store = HeroModel::getInstance();
    // Without the Blade nothing is recorded and no error is raised here; theBlade, asked later as
    // the needs of the same entries, reports him missing.
    if (const HeroParam* blade = store->searchHeroById(kGrownHero)) {
        // The order of the values is hp, atk, pdd, mdd, battlePower, and it has to stay that way,
        // since the list carries no names. The casts are written out because a braced list does
        // not narrow an integer variable to float by itself.
        store->setBaseAttriParam({static_cast<float>(blade->hp), static_cast<float>(blade->atk),
                                  static_cast<float>(blade->pdd), static_cast<float>(blade->mdd), blade->battlePower});
    }
}

// A result window over the hero screen, for the Blade grown by the world's reply, against his
// stats before it.
engine::Node* growResult(int type) {
    // Two types have a window, GROW_TYPE_ADVANCE and GROW_TYPE_STAR_UP; another type leaves the
    // window null and gives the bare hero screen. The hero screen is returned, not the window,
    // because the window is shown on it.
    engine::Node* screen = heroScreen();
    ModalLayer* window = nullptr;
    if (type == LayerHero::GROW_TYPE_ADVANCE) window = LayerHeroAdvance::create(kGrownHero);
    if (type == LayerHero::GROW_TYPE_STAR_UP) window = LayerHeroStarsUp::create(kGrownHero);
    // Both have to exist: with no screen there is nothing to show the window on and null is
    // returned, and with no window the hero screen is returned alone.
    if (screen != nullptr && window != nullptr) window->show(screen, 0);
    return screen;
}

// The Blade's reset dialog as the hero screen opens it: it asks the world for his preview,
// which fills the dialog when it comes.
engine::Node* heroReset() {
    // The entry also lists kResetPreview in its takes, so that answer has been read before this
    // maker sends the request and builds the dialog. Both calls name the same hero; a preview of
    // one hero in the dialog of another would not fit.
    HeroResetController::getInstance()->sendHeroReset(kGrownHero);
    return LayerHeroReset::create(kGrownHero);
}

// The where-to-get pop-up of the sample ore, which the trial shop, the tower and two
// barriers give.
engine::Node* equipSource() {
    LayerEquipSource* popup = LayerEquipSource::create();
    // The item whose sources are listed is set after creation, since create takes no argument. A
    // pop-up that could not be made is returned as null without this call.
    if (popup != nullptr) popup->showSrc(1002);
    return popup;
}

// The put-on pop-up of the spare sword (item 700) in the role's bag for the Blade (hero 2).
engine::Node* equipPutOn() {
    // Hero 2 is the same hero as kGrownHero, so the entry's needs, theBlade, speaks for the hero
    // used here. Change one number and the other has to follow.
    return LayerEquipPutOn::create(2, 700);
}

// The level panel of the sample Blade (hero 2).
engine::Node* heroLevel() {
    // The panel is handed what the search finds, which is null for a role without hero 2. The
    // entry's needs, theBlade, keeps this maker from being used in that case.
    return LayerHeroLevel::create(HeroModel::getInstance()->searchHeroById(2));
}

// A fighter of the sample fights with its normal skill (the sample SKILL table's).
Json::Value sampleFighter(int pos, int resId, int skill) {
    Json::Value fighter;
    // The id follows from the place: place 0 gives id 1, place 8 gives id 9. In battle the heroes
    // stand on 0, 4 and 8 and the monsters on 1, 3 and 5, so the ids are 1, 5, 9 and 2, 4, 6, and
    // no two fighters share one. A new fighter on a place already used by either side would repeat
    // an id.
    fighter["id"] = pos + 1;
    fighter["resID"] = resId;
    fighter["pos"] = pos;
    fighter["hp"] = 1500;
    // Equal to hp, so the fighter enters the fight unhurt.
    fighter["curHp"] = 1500;
    fighter["atk"] = 200;
    // These three skill fields are set to -1 and atkID alone gets a skill, so a fighter uses the
    // one passed in and the effects on screen are decided by the line-ups in battle.
    for (const char* other : {"a_sklID", "p1_sklID", "p3_sklID"}) fighter[other] = -1;
    fighter["atkID"] = skill;
    return fighter;
}

// A tower fight of three sample heroes against three sample monsters on background 1;
// their skills run, jump, throw and cast, so every kind of effect shows. The line-ups are the
// widget's own: the world's fight starts are the roads', whose fights show fewer kinds.
engine::Node* battle() {
    // The fight store is thrown away first, so nothing of an earlier fight stays in it. The
    // background has to be set after this, on the new instance; set before, it would be lost with
    // the old one.
    FightModel::destroyInstance();
    FightModel::getInstance()->setBgResId(1);
    Json::Value heroes;
    // The two sides have different shapes: heroes go under petList and monsters under monsterList,
    // matching the separate parse call for each below. The hero side has the higher totalSpeed, 30
    // against 20.
    heroes["totalSpeed"] = 30;
    heroes["petList"].append(sampleFighter(0, 41001, 1));
    heroes["petList"].append(sampleFighter(4, 41002, 8));
    heroes["petList"].append(sampleFighter(8, 41003, 6));
    Json::Value monsters;
    monsters["totalSpeed"] = 20;
    monsters["monsterList"].append(sampleFighter(1, 41002, 7));
    monsters["monsterList"].append(sampleFighter(3, 41003, 1));
    monsters["monsterList"].append(sampleFighter(5, 41001, 6));
    // The line-ups go through the controller's own parsing, so the JSON above needs the field
    // names that it reads. Both sides are parsed before the scene is created, as
    // SceneFight::create is given a fight type and an id but no fighters.
    FightController::getInstance()->parseHeroList(heroes);
    FightController::getInstance()->praseMonsterList(monsters);
    return SceneFight::create(FIGHT_TYPE_TOWER, 200001);
}

// The tactics screen with its material picker open on the front row, over the role's bag.
engine::Scene* tacticsMaterials() {
    SceneTactics* scene = SceneTactics::create(false);
    if (scene == nullptr) return nullptr;
    LayerTactics* screen = scene->layer();
    // The picker gets the address of the screen's own list of chosen materials, not a copy, so it
    // must not outlive the screen. Adding it as a child of that screen ties the two together.
    if (LayerAddMat* picker = LayerAddMat::create(&screen->selMaterialIds(), ROW_TYPE_FRONT)) {
        // Order 10 draws the picker over children of the screen that have a lower order.
        screen->addChild(picker, 10);
    }
    // Returned even when the picker could not be made; the tactics screen then shows without it.
    return scene;
}

// A computer-controlled opponent with two monsters and an empty place between them.
PVP_PLAYER_DATA sampleOpponent() {
    PVP_PLAYER_DATA data;
    data.id = -1;
    data.name = "Sample";
    data.resID = 41001;  // the avatar: a hero's small icon, as the arena list hands over
    data.level = 30;
    data.vipLevel = 3;
    // Three places in a row: ids 1001 and 1002 are the two monsters, and the -1 between them marks
    // the empty place.
    data.matrixIds = {{1001, 0}, {-1, 0}, {1002, 0}};
    return data;
}

// The first chapter chosen over the world's fight record.
void firstChapter() { ChapterController::getInstance()->onChapterSelected(10001); }

// The barrier panel of the first chapter.
engine::Node* barrierPanel() {
    // The chapter is chosen inside the maker, by which time the entry's takes has read the fight
    // record. It has to precede the panel, because LayerBarrier::create is not told a chapter.
    firstChapter();
    return LayerBarrier::create();
}

// The chapter map of the first chapter, as the main city's campaign building opens it.
engine::Node* chapterMap() {
    // As for the barrier panel, the choice comes first: the arguments of SceneChapter::create do
    // not name chapter 10001.
    firstChapter();
    return SceneChapter::create(-1, -1, false, false);
}

// Three sweeps of the first chapter's first barrier as its panel opens them: the sweep asks
// the world, and reveals the rounds of its answer one by one.
engine::Node* barrierSweep() {
    // Chapter first, then the barrier in it, the order in which a player gets to the sweep. The
    // entry takes both the fight record and the sweep's answer before this maker is used.
    firstChapter();
    constexpr int kBarrier = 101001;
    ChapterController::getInstance()->onBarrierSelected(kBarrier);
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(kBarrier);
    // The cost comes from the barrier's own record; if the model has none for this id, the sweep
    // is opened with a cost of 0 instead of reading through null.
    return LayerSweep::create(barrier != nullptr ? barrier->cost : 0, 3, 3, 0);
}

// Gives out the one table by reference. It is a static built on the first call and const
// afterwards, so references to its entries, such as the one createScene holds, stay valid until
// the program ends.
const std::map<std::string, Widget>& makers() {
    static const std::map<std::string, Widget> kMakers = [] {
        // The entries written out here hold functions, so filling the table makes none of their
        // nodes. Within this braced list the first of two equal names would be kept and the second
        // dropped without a word, so a new entry needs a name of its own.
        std::map<std::string, Widget> made = {
            {"loading",
             {"the loading screen: a background, a tip of the loading-tips table, the loading sign",
              [] { return static_cast<engine::Node*>(LayerLoading::create()); }}},
            {"fight-back",
             {"the battle background of background 1",
              [] { return static_cast<engine::Node*>(LayerFightBack::create(1, nullptr)); }}},
            {"battle",
             {"a tower fight of line-ups (chosen) whose skills show every kind of effect", battle}},
            {"rules",
             {"the rules pop-up of rules page 1",
              [] { return static_cast<engine::Node*>(LayerGameRules::create(1)); }}},
            {"item-icons", {"a row of three item icons with counts, stars and levels", itemIcons}},
            {"bag",
             {"the bag screen over the player's items",
              [] { return static_cast<engine::Node*>(LayerTool::create()); }}},
            {"buy-quantity",
             {"the how-many dialog of a good: 5 purchases left at 25 gold",
              [] { return static_cast<engine::Node*>(GeneralBuy::create(5, 25, nullptr)); }}},
            {"not-enough-gold",
             {"the not-enough-gold dialog with its recharge button",
              [] { return static_cast<engine::Node*>(CustomGoldTips::create()); }}},
            {"hero", {"the hero screen of the role's main hero", heroScreen}},
            {"hero-advance-result",
             {"the advance result window over the hero screen: the Blade (chosen) as the world's advance reply "
              "leaves him",
              [] { return growResult(LayerHero::GROW_TYPE_ADVANCE); }, {HeroController::kAdvance}, recordGrowBase,
              theBlade}},
            {"hero-stars-result",
             {"the star-up result window over the hero screen: the Blade (chosen) as the world's star-up reply "
              "leaves him",
              [] { return growResult(LayerHero::GROW_TYPE_STAR_UP); }, {HeroController::kStarUp}, recordGrowBase,
              theBlade}},
            {"hero-reset",
             {"the reset dialog of the role's Blade (hero 2, chosen) over the world's preview", heroReset,
              {HeroResetController::kResetPreview}, nullptr, theBlade}},
            {"hero-put-on",
             {"the put-on pop-up of the role's spare sword (item 700, chosen) for the Blade", equipPutOn, {}, nullptr,
              theBlade}},
            {"hero-level", {"the level panel of the role's Blade (hero 2, chosen)", heroLevel, {}, nullptr, theBlade}},
            {"equip-source", {"where to get the sample ore: the trial shop, the tower and two barriers", equipSource}},
            {"hero-relations",
             {"the relation screen of the Blade (chosen) over the role's heroes", heroRelations}},
            {"hero-list", {"the hero list over the role's heroes, owned ones first", heroList}},
            {"hero-info",
             {"the information card of the Blade, as the hero list opens it",
              [] { return static_cast<engine::Node*>(LayerHeroInfo::create(41001)); }}},
            {"hero-fates", {"the fate screen over the role's heroes (asks the dev peers)", heroFates}},
            {"training", {"the training screen of the sample Blade (draws once the dev peers answer)", training}},
            {"card-head",
             {"one hero as a large card: picture, stars, job and five skill slots",
              [] {
                  // In the middle of the screen, as a window that holds it places it.
                  UICardHead* card = UICardHead::create(0, false, false);
                  // Without a card there is nothing to place, and the null goes back to the stage
                  // as it is.
                  if (card != nullptr) card->setPosition(engine::Vec2(540, 210));
                  return static_cast<engine::Node*>(card);
              }}},
            {"card-prize",
             {"one prize as a small card (item 11001, 50 of it)",
              [] {
                  // Drawn around its origin, as the slot that holds it places it.
                  UICardPrize* card = UICardPrize::create(11001);
                  if (card != nullptr) {
                      card->setPosition(engine::Vec2(640, 360));
                      // As its callers give them: the item's name and the count won.
                      const RowData* item = DataManager::getInstance()->searchToolById(11001);
                      // A table without the item gives null here, and the card then gets an empty
                      // name instead of a read through null.
                      card->setCardName(item != nullptr ? item->getStringData("itemName") : "");
                      card->setCardCount(50);
                  }
                  return static_cast<engine::Node*>(card);
              }}},
            {"buff-node", {"the trial's buff window offering one buff card", buffChoice}},
            {"ani-button", {"a button animated by the armature Ani_act", animatedButton}},
            {"item-tip",
             {"the detail tip of item 11001", [] { return static_cast<engine::Node*>(ItemTipInfo::create(11001)); }}},
            {"reward",
             {"the reward pop-up of its caller's rewards (chosen): gold, coins, experience, a map piece and power",
              rewardPop}},
            {"level-up", {"the main hero's level-up (chosen) to the role's level, celebrated", levelUpPop, {}, nullptr,
              levelledRole}},
            {"settlement",
             {"the settlement of a won chapter fight: two stars, coins, experience, two items",
              [] {
                  // A won chapter fight: two stars, coins, experience and two sample items.
                  tagSettlementInfo info;
                  // The result is made up in full and passed in, so no fight has to be played
                  // first. In itemMap the key is the item and the value its count: two of item
                  // 1001 and one of item 1002.
                  info.fightType = FIGHT_TYPE_CHAPTER;
                  info.isWin = true;
                  info.starCount = 2;
                  info.getCoin = 120;
                  info.getExp = 30;
                  info.itemMap = {{1001, 2}, {1002, 1}};
                  return static_cast<engine::Node*>(LayerSettlement::create(info));
              }}},
            {"task",
             {"the task screen over the world's tasks, on its daily tab",
              [] { return static_cast<engine::Node*>(MainTaskLayer::create()); }}},
            {"barrier-panel",
             {"the barrier panel of the first chapter (chosen) over the world's fight record", barrierPanel,
              {ChapterController::kFightRecord}}},
            {"chapter-map",
             {"the chapter map of the first chapter (chosen) over the world's fight record", chapterMap,
              {ChapterController::kFightRecord}}},
            {"barrier-sweep",
             {"three sweeps of the first barrier (chosen), the rounds of the world's answer revealed", barrierSweep,
              {ChapterController::kFightRecord, ChapterController::kStartSweep}}},
            {"talents",
             {"the talents of the role's main hero",
              [] { return static_cast<engine::Node*>(TalentScene::create()); }}},
            {"skill-tips",
             {"the skill tips panel",
              [] {
                  SkillTips* tips = SkillTips::create();
                  // Placed from outside, because create takes no position. The point 640, 360 is
                  // shared with the slider, the switch and the animated button.
                  tips->setPosition(engine::Vec2(640.0f, 360.0f));
                  return static_cast<engine::Node*>(tips);
              }}},
            {"player-info",
             {"the player information panel of the role",
              [] {
                  return static_cast<engine::Node*>(PlayerInfoLayer::create());
              }}},
            {"settings",
             {"the system settings panel of the role",
              [] {
                  // The same class as the player-info entry, through another factory function, so
                  // a change to PlayerInfoLayer can show in both screens.
                  return static_cast<engine::Node*>(PlayerInfoLayer::createSysSetLayer());
              }}},
            {"notice-board",
             {"the notice board of the role login (a web page)",
              [] { return static_cast<engine::Node*>(LayerGameBoard::create()); }}},
            {"web-page",
             {"the customer-service web page pop-up",
              [] { return static_cast<engine::Node*>(LayerCustomerService::create("")); }}},
            {"chat",
             {"the chat window on the world channel",
              [] {
                  LayerChat* chat = LayerChat::create();
                  // Despite its name, the call is given the world channel, with 0 and an empty
                  // text in the places for a private partner. It selects the channel on a window
                  // that is already made.
                  if (chat) chat->setPrivateChat(CHAT_TYPE_WORLD, 0, "");
                  return static_cast<engine::Node*>(chat);
              }}},
            {"chat-ticker",
             {"the rolling banner of the main city telling a player's deed",
              [] {
                  // The notice goes into FriendModel before the banner is made:
                  // LayerChatMessage::create is given no text and has to find it in the store. The
                  // store keeps what was added, so making this widget again adds the line again.
                  FriendModel::getInstance()->addSysNotice(1, CHAT_TYPE_BEHAVIOR, 1, 0, 0, "",
                                                           "Bo recruited the Blade");
                  return static_cast<engine::Node*>(LayerChatMessage::create());
              }}},
            {"formation",
             {"another player's card (chosen) with a line-up of two monsters",
              [] { return static_cast<engine::Node*>(LayerCommFormation::create(sampleOpponent())); }}},
            {"hero-relation",
             {"the pop-up telling the Blade's new fate with the Archer (the fate chosen), over the role's heroes",
              heroFateGained}},
            {"equip-fate",
             {"the fate a refine of the sword the role's Blade wears opens (the refine chosen)", equipFate, {},
              nullptr, theBlade}},
            {"new-card",
             {"the show of a new hero card",
              [] { return static_cast<engine::Node*>(LayerGetCard::create(0, true, 10, nullptr)); }}},
            {"rolling-numbers",
             {"five rolling digits showing 12345",
              [] {
                  engine::Layer* layer = engine::Layer::create();
                  // The digits get the layer at creation and are not added to it here, yet the
                  // layer is what is returned. Five places are asked for, as many as the number
                  // 12345 has digits.
                  RollNumGroup* digits = RollNumGroup::createWithGameLayer(layer, 5);
                  digits->setPosition(engine::Vec2(360.0f, 300.0f));
                  digits->setCurNum(12345);
                  return static_cast<engine::Node*>(layer);
              }}},
            {"quantity-slider",
             {"the quantity slider up to 10",
              [] {
                  QuantitySlideBar* bar = QuantitySlideBar::create();
                  bar->setPosition(engine::Vec2(640.0f, 360.0f));
                  // Sets the upper end of the slider's range after creation, as create takes no
                  // limit.
                  bar->setMaxQuantity(10);
                  return static_cast<engine::Node*>(bar);
              }}},
            {"tutorial-line",
             {"a tutorial dialogue line with the guide's picture",
              [] {
                  return static_cast<engine::Node*>(ChatLayer::create("Welcome to the realm. Tap to go on.", "Guide",
                                                                      ChatLayer::kMalePicture, ChatLayer::kLeftSide));
              }}},
            {"tutorial-mask",
             {"a tutorial mask step's layout",
              [] { return static_cast<engine::Node*>(GuideLayer::create("click_sample", false)); }}},
            {"switch",
             {"an on-off switch button",
              [] {
                  // The four pictures are told apart by their order alone, so swapping two of them
                  // compiles and changes how the switch looks.
                  ButtonSwitch* button = ButtonSwitch::create(
                      "Image/Icon/global/img_duihuan_6.png", "Image/Icon/global/img_duihuan_3.png",
                      "Image/Icon/global/img_duihuan_5.png", "Image/Icon/global/btn_kaiguan_2.png");
                  button->setPosition(engine::Vec2(640.0f, 360.0f));
                  return static_cast<engine::Node*>(button);
              }}},
            {"love-level-up", {"the goodwill level-up of the Blade from level 2 to 3", lovewidgets::levelUp}},
            {"love-attributes", {"the Blade's affection attribute panel", lovewidgets::attributes}},
            {"treasure-map", {"the affection treasure board of map 501, five steps left", lovewidgets::treasureBoard}},
            {"refinery", {"the refinery over the role's bag: its trigram stones and hero shards", refineryWidget}},
            {"artifacts", {"the artifact screen over the world's artifacts", artifactsWidget}},
            {"leaderboard",
             {"the leaderboards on the dev world's level list: Bo, then Ann in the own place 2",
              arenawidgets::leaderboard}},
            {"plunder", {"the plunder screen over the world's bag", arenawidgets::plunder}},
            {"guild-donate",
             {"the guild hall's donation window over the world's guild and the hall's figures", guildDonateWidget,
              {MyGroupController::kGroupMain, MyGroupController::kBuildInfo}, askHallFigures}},
            {"guild-member",
             {"the member pop-up of the world's guild's last member in its order (chosen), as the role sees it",
              guildMemberWidget, {MyGroupController::kGroupMain}, nullptr, guildMemberNeeds}},
            {"guild-settings",
             {"the guild's settings window over the world's guild and applicants", guildSettingsWidget,
              {MyGroupController::kGroupMain, MyGroupController::kApplicants}}},
            {"mail", {"the mailbox over the world's mails", worldMailbox, {MailController::kGetMails}, freshMailbox}},
            {"friends",
             {"the friends window over the world's friend list, which it asks for", worldFriendWindow,
              {FriendController::kFriendList}}},
            {"tower-floor", {"floors 1 and 2 of the tower, floor 2 locked", towerwidgets::towerFloor}},
            {"rank-node", {"a first and a fourth ranking row", towerwidgets::rankNode}},
            {"trial", {"the trial ladder on the dev world's floor 1 with its attack buff", towerwidgets::trial}},
            {"vip-recharge", {"the VIP recharge page over a sample product list", vipwidgets::recharge}},
            {"vip-privileges", {"the VIP privileges page", vipwidgets::privileges}},
            {"sign-in", {"the sign-in window on a month of 31 days in every state", signwidgets::signIn}},
            {"smithy",
             {"the smithy on the war-horse the role's Blade wears (the Blade chosen)", smithyWidget, {}, nullptr,
              smithyNeeds}},
            {"smithy-gold-advance",
             {"the smithy's gold advance pop-up (opened) for the war-horse the role's Blade wears",
              smithyGoldAdvanceWidget, {}, nullptr, smithyNeeds}},
            {"maze", {"the maze board of maze 10001 with five move points", mazewidgets::board}},
            {"maze-box",
             {"the maze board with the sample table's first box open, its cards to choose", mazewidgets::box}},
            {"maze-offer",
             {"the maze merchant's offer: five potions at 50 gold, ten minutes left", mazewidgets::offer}},
            {"tower", {"the tower climb on the dev world's floor 35, best floor 50", towerwidgets::tower}},
            {"tower-sweep", {"the tower climb showing a finished sweep's settlement", towerwidgets::towerSweep}},
            {"tower-hub", {"the tower and trial hub (asks for the sweep state)", towerwidgets::towerHub}},
            {"tower-ranking", {"the dev world's tower ranking: Bo first with 3 floors, the own place 2",
                               towerwidgets::towerRanking}},
            {"tower-reward-preview",
             {"the tower's floor rewards over the sample floors", towerwidgets::towerRewardPreview}},
            {"gift-mall",
             {"the gift mall over the world's package lists, which it asks for", giftMallWidget,
              {GiftMallController::kGiftList}}},
            {"gift-pop",
             {"the arrival gift pop-up over the world's first arrival gift", giftPopWidget,
              {GiftMallController::kGiftStatus}, nullptr, arrivalGiftNeeds}},
            {"affection", {"the affection screen over the dev world's three heroes and gifts", lovewidgets::affection}},
            {"guild-join",
             {"the guild join window over the world's first page of guilds, which it asks for", guildJoinWidget,
              {MyGroupController::kGroupMain}}},
            {"guild-hall",
             {"the sample role's guild hall as the dev world answers it",
              [] {
                  // The entry lists no commands, unlike guild-donate and guild-member, which take
                  // kGroupMain; createScene feeds the role's answers and nothing more before this
                  // runs.
                  return guildHallWidget();
              }}},
            {"arena",
             {"the sample role's ranked arena at rank 10, no challenge left, among a dozen opponents",
              [] {
                  return pvpwidgets::arena();
              }}},
            {"arena-hub",
             {"the arena hub: the arena and plunder as the main hero's level opens them", pvpwidgets::arenaHub}},
            {"guild-activity",
             {"the prize hunt of the world's guild", guildActivityWidget, {MyGroupController::kGroupMain}, nullptr,
              guildActivityNeeds}},
            {"shop-exchange", {"the first refining exchange shop over the dev world's two goods", shopExchangeWidget}},
            {"guild-boss",
             {"the guild boss window over the world's guild boss, for the role's guild", guildBossWidget,
              {MyGroupController::kGroupMain, GroupBossController::kMainInfo}, nullptr, guildBossNeeds}},
            {"guild-boss-box",
             {"the preview of guild boss box 3001 (chosen) over the world's guild boss", guildBossBoxWidget,
              {GroupBossController::kMainInfo}}},
            {"guild-boss-skill-tip", {"the tip of the boss's active skill", guildBossSkillTipWidget}},
            {"mystery-shop", {"the mystery shop over the dev world's five goods, an hour left", mysteryShopWidget}},
            {"guild-boss-rewards",
             {"the guild boss rewards on the damage tab over the world's guild boss", guildBossRewardsWidget,
              {GroupBossController::kMainInfo}}},
            {"guild-boss-ranking",
             {"the dev world's guild boss ranking: Ann, the one member, in the own place 1", guildBossRankingWidget}},
            {"gold-activity", {"the dev world's gold activity: three draws, no results yet", goldActivityWidget}},
            {"new-server",
             {"the dev world's new-server activity on day 3 of 7, for the role's heroes",
              [] {
                  return newServerWidget();
              }}},
            {"card-draw", {"the card-drawing screen: a free coin draw and the gold pool's countdown", cardDrawWidget}},
            {"card-preview", {"the gold pool's preview of seven heroes", cardPreviewWidget}},
            {"shop", {"the shop hub on the dev world's general goods", shopHubWidget}},
            {"shop-draw", {"the draw screen revealing a ten-draw", shopDrawWidget}},
            {"operations",
             {"the operations screen over the world's activities, on the daily deeds (chosen)",
              [] { return operationsOnTab(kDailyDeeds); }, {OperateActController::kSupplementTable,
              OperateActController::kActInfo}, nullptr, [] { return operationsTabNeeds(kDailyDeeds); }}},
            {"world-boss", {"the dev world's world boss event: the Ogre killed by Rowan, the Drake open", worldBossWidget}},
            {"best-activities",
             {"the best activities over the world's list, which they ask for", bestActivitiesWidget,
              {MarvellousActiveController::kActList}}},
            {"operations-login-panels",
             {"the operations screen over the world's activities, on the seven-day login (chosen)",
              [] { return operationsOnTab(kSevenDayLogin); }, {OperateActController::kSupplementTable,
              OperateActController::kActInfo}, nullptr, [] { return operationsTabNeeds(kSevenDayLogin); }}},
            {"limited-hero",
             {"the limited-time hero event over the world's event, score and ranking", limitedHeroWidget,
              {LimitTimeHeroController::kTableData, LimitTimeHeroController::kMainInfo}, nullptr, limitedHeroNeeds}},
            {"limited-hero-cards",
             {"the limited hero event's result of the world's draw, as a ten-draw (chosen)", limitedHeroCardsWidget,
              {LimitTimeHeroController::kTableData, LimitTimeHeroController::kMainInfo,
               LimitTimeHeroController::kTakeCard},
              nullptr, limitedHeroNeeds}},
            {"limited-hero-boxes",
             {"the box-opening result of the world's draw, its event one of boxes and a ten-draw (chosen)",
              limitedHeroBoxesWidget,
              {LimitTimeHeroController::kTableData, LimitTimeHeroController::kMainInfo}, nullptr, limitedHeroNeeds,
              openBoxEvent, {LimitTimeHeroController::kTakeCard}}},
            {"limited-hero-box-preview",
             {"the preview of the last score box (chosen) of the world's limited hero event",
              limitedHeroBoxPreviewWidget,
              {LimitTimeHeroController::kTableData, LimitTimeHeroController::kMainInfo}, nullptr, limitedHeroNeeds}},
            {"operations-spend",
             {"the operations screen over the world's activities, on the month card (chosen)",
              [] { return operationsOnTab(kMonthCard); }, {OperateActController::kSupplementTable,
              OperateActController::kActInfo}, nullptr, [] { return operationsTabNeeds(kMonthCard); }}},
        };
        // The index in this list is cast to COMMON_BUY_TYPE below, so the names have to stand in
        // the order of that enum: 0 is buy-power and 3 is buy-coin. A name in the wrong place
        // would open another good's dialog.
        const char* kinds[] = {"power", "energy", "move-power", "coin"};
        // The 4 is the length of kinds written by hand. A longer list needs a larger bound, or its
        // last names get no entry.
        for (int kind = 0; kind < 4; ++kind) {
            made[std::string("buy-") + kinds[kind]] = {
                std::string("the buy dialog of ") + kinds[kind] + " over the sample price rows", [kind] {
                    // kind is captured by value: the loop has long ended when the maker runs, and
                    // a reference to its variable would dangle.
                    return static_cast<engine::Node*>(LayerCommonBuy::create(static_cast<COMMON_BUY_TYPE>(kind)));
                }};
        }
        // One entry for each value below HEAD_INFO_TYPE_COUNT, named by number: head-bar-0,
        // head-bar-1 and so on. A type added at the end of the enum gets its screen without a
        // change here; one put in the middle shifts the names after it.
        for (int type = 0; type < HEAD_INFO_TYPE_COUNT; ++type) {
            made["head-bar-" + std::to_string(type)] = {
                "the common top bar of screen type " + std::to_string(type) + ": back, title, resource slots", [type] {
                    // The touch handler is empty, so pressing back on the bar alone does nothing.
                    // The type is captured by value, as in the loop before.
                    return static_cast<engine::Node*>(LayerCommHeadInfo::create(
                        [](engine::Ref*, engine::ui::Widget::TouchEventType) {}, static_cast<HEAD_INFO_TYPE>(type)));
                }};
        }
        // Assigning through the brackets replaces an entry of the same name, so from here on the
        // later of two equal names wins, the reverse of the braced list above. Of these widgets
        // the name, the line, the maker and the commands are copied.
        for (const NamedWidget& widget : starWidgets()) made[widget.name] = {widget.about, widget.make, widget.takes};
        for (const NamedWidget& widget : windowWidgets()) {
            // The nullptr fills the place of before, so that the widget's needs lands in its own
            // field. These widgets can refuse a world; they have no choice of their own and take
            // no later answers.
            made[widget.name] = {widget.about, widget.make, widget.takes, nullptr, widget.needs};
        }
        // Just the line and the maker are copied, so createScene takes the role's commands for
        // these and nothing after them.
        for (const NamedWidget& widget : loginWidgets()) made[widget.name] = {widget.about, widget.make};
        // The names kept as constants of WidgetScreen can be used by other code without repeating
        // the string. They are added last, so they replace a widget of the same name from the
        // lists above.
        made[WidgetScreen::kMainCity] = {"the main city scene over whatever the stores hold", [] {
                                             // The first recharge offer at its first stage, as a role login tells it.
                                             FirstRechargeModel* offer = FirstRechargeModel::getInstance();
                                             // A state below 0 is raised to 0; a state of 0 or
                                             // more, which the stores may already hold, is kept.
                                             // This has to come before the scene is created, and
                                             // the new value stays in the model afterwards.
                                             if (offer->getRewardState() < 0) offer->setRewardState(0);
                                             return static_cast<engine::Node*>(MainCityScene::create());
                                         }};
        made[WidgetScreen::kLineUp] = {
            "the line-up screen of the main city over the role's heroes", [] {
                return static_cast<engine::Node*>(SceneFormation::create(FORMATION_MODE_NORMAL));
            }};
        // Opens the same scene with the same argument as tacticsMaterials, which adds the picker
        // to it, so the two entries differ in nothing but that.
        made[WidgetScreen::kTactics] = {"the tactics screen as the main city opens it (asks for its list)",
                                        [] { return static_cast<engine::Node*>(SceneTactics::create(false)); }};
        made[WidgetScreen::kTacticsMaterials] = {"the tactics screen with its material picker open on the front row "
                                                 "(chosen), over the role's bag",
                                                 [] { return static_cast<engine::Node*>(tacticsMaterials()); }};
        made[WidgetScreen::kActivity] = {"the activity screen as the main city opens it (asks for the activities)",
                                         [] { return static_cast<engine::Node*>(SceneActivity::create(false)); }};
        return made;
    }();
    return kMakers;
}

}  // namespace

// Gives null in two cases: for an unknown name, before a single answer is taken and without a log
// line, and for a world that lacks something, with a line in the log. A caller who has to tell
// them apart can ask has first.
engine::Scene* WidgetScreen::createScene(const std::string& name, const std::map<int, std::string>& answers) {
    const auto found = makers().find(name);
    if (found == makers().end()) return nullptr;
    // Every widget over the world's role, and what it shows of the world beyond.
    const Widget& widget = found->second;
    // An empty text means go on. The first step that reports something stops the ones after it,
    // since each tests the text before it runs. For limited-hero-boxes the full way is: the role,
    // the event's table and main info, openBoxEvent, the draw, limitedHeroNeeds, and then the
    // maker. The role comes first because before and the later steps may read it.
    std::string unread = takeWorldAnswers(answers, kRoleCommands);
    // A hook left out of an entry is an empty std::function, which tests false. Calling one
    // without that test would throw std::bad_function_call.
    if (unread.empty() && widget.before) widget.before();
    if (unread.empty()) unread = takeWorldAnswers(answers, widget.takes);
    if (unread.empty() && widget.chosen) widget.chosen();
    if (unread.empty()) unread = takeWorldAnswers(answers, widget.takesAfter);
    // The check comes after the last answers, so it judges what the maker will really find. Asked
    // earlier, it could refuse a world for something that chosen or takesAfter was still to bring.
    if (unread.empty() && widget.needs) unread = widget.needs();
    if (!unread.empty()) {
        // Nothing is rolled back here: what the steps took or recorded before the one that failed
        // stays in the stores, and a screen opened next in the same run starts from that.
        engine::log("host: the widget screen %s does not play over its world: %s", name.c_str(), unread.c_str());
        return nullptr;
    }
    // The maker is passed as a function, not as a finished node, so the stage decides when the
    // widget is built.
    return WidgetStage::create(widget.make);
}

// Looks the name up without taking answers or changing a store beyond building the table on first
// use. Names are matched exactly, including case.
bool WidgetScreen::has(const std::string& name) { return makers().count(name) != 0; }

std::vector<WidgetScreen::Listed> WidgetScreen::list() {
    std::vector<Listed> listed;
    // std::map keeps its keys sorted, so the list comes out in the order of the names and not in
    // that of the entries above. The texts are copied, so the caller may change the list freely.
    for (const auto& [name, widget] : makers()) listed.push_back({name, widget.about});
    return listed;
}
