#include "WidgetScreen.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChatModule/Screens/LayerChat.h"
#include "CommonBuy/Screens/GeneralBuy.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerAllHero.h"
#include "HeroModule/Screens/LayerEquipPutOn.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "HeroReset/HeroResetModel.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "Tactics/Screens/LayerAddMat.h"
#include "Tactics/Screens/LayerTactics.h"
#include "Tactics/Screens/SceneTactics.h"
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
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "widgets/ArenaWidgets.h"
#include "widgets/ArtifactWidgets.h"
#include "widgets/EventWidgets.h"
#include "widgets/BossWidgets.h"
#include "widgets/FriendWidgets.h"
#include "widgets/GiftMallWidgets.h"
#include "widgets/GuildActivityWidgets.h"
#include "widgets/GuildBossWidgets.h"
#include "widgets/GuildHallWidgets.h"
#include "widgets/GuildJoinWidgets.h"
#include "widgets/GuildWidgets.h"
#include "widgets/LimitHeroWidgets.h"
#include "widgets/LoveWidgets.h"
#include "widgets/MailWidgets.h"
#include "widgets/MazeWidgets.h"
#include "widgets/MysteryShopWidgets.h"
#include "widgets/OperateActWidgets.h"
#include "widgets/OperatePanelsLoginWidgets.h"
#include "widgets/OperatePanelsSpendWidgets.h"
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

#include <json/value.h>

#include <functional>
#include <map>

namespace {

using Maker = std::function<engine::Node*()>;

// The reward pop-up attaches itself to the running scene: it opens once this stage has
// entered it.
class RewardStage : public engine::Node {
public:
    static RewardStage* create() {
        auto* stage = new RewardStage();
        stage->autorelease();
        return stage;
    }
    void onEnter() override {
        Node::onEnter();
        PopReward::show({new PopRewardItem_Gold(1200), new PopRewardItem_Coin(35000), new PopRewardItem_Exp(80),
                         new PopRewardItem_Power(10), new PopRewardItem_CangBao(7, 1)},
                        nullptr);
    }
};

// The level-up pop-up opens on the running scene: the stage records a level-up of the main
// hero (level 10 without one) and celebrates it once it has entered.
class LevelUpStage : public engine::Node {
public:
    static LevelUpStage* create() {
        auto* stage = new LevelUpStage();
        stage->autorelease();
        return stage;
    }
    void onEnter() override {
        Node::onEnter();
        const int level = HeroModel::getInstance()->getMainHeroLevel();
        LevelUpController::getInstance()->confirmLevelUp(level > 1 ? level : 10);
        LevelUpController::getInstance()->checkLevelUp(nullptr);
    }
};

// A row of item icons with their overlays.
engine::Node* itemIcons() {
    engine::Node* row = engine::Node::create();
    const int counts[] = {0, 99999, 250000};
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
    auto* window = new LayerOp();
    window->init();
    window->autorelease();
    tagUI_BUFF_PARAM offer;
    offer.buffId = 1;
    offer.name = "Fury";
    offer.description = "Attack up for the whole team";
    offer.price = 12;
    if (BuffNode* card = BuffNode::create(offer, window)) {
        card->setPosition(engine::Vec2(200.0f, 310.0f));
        window->addChild(card);
    }
    return window;
}

// A plain button made animated by the armature "Ani_act".
engine::Node* animatedButton() {
    engine::Node* holder = engine::Node::create();
    engine::ui::Button* button =
        engine::ui::Button::create("btn_act.png", "", "", engine::ui::Widget::TextureResType::PLIST);
    button->setPosition(engine::Vec2(640.0f, 360.0f));
    holder->addChild(button);
    AniButton::create(button, "Ani_act", nullptr);
    return holder;
}

// The hero screen on the main hero, over a sample roster when the store is still empty.
// The sample hero list, once.
// The Blade (41001, hero 2) at level 10 with 3 stars, at that advance.
Json::Value sampleBlade(int advance) {
    Json::Value blade;
    blade["id"] = 2;
    blade["templateId"] = 41001;
    blade["level"] = 10;
    blade["stars"] = 3;
    blade["advLvl"] = advance;
    return blade;
}

// The hero list holding only that hero, unless heroes are already there.
void sampleBladeOnly(const Json::Value& blade) {
    HeroModel* store = HeroModel::getInstance();
    if (store->isInit()) return;
    Json::Value heroes(Json::arrayValue);
    heroes.append(blade);
    store->initData(heroes);
}

// A sample sword (7001) of that item id in the bag, advanced once; worn at level 1 by the
// hero of that id, or by nobody (0).
void sampleSword(int itemId, int wearerId) {
    ToolModel* items = ToolModel::getInstance();
    if (items->GetToolInfo(itemId) != nullptr) return;
    Json::Value sword;
    sword["id"] = itemId;
    sword["templateId"] = 7001;
    sword["stack"] = 1;
    sword["advLvl"] = 1;
    if (wearerId > 0) {
        sword["level"] = 1;
        sword["warePetId"] = wearerId;
    }
    sword["stat"] = "I";
    Json::Value list(Json::arrayValue);
    list.append(sword);
    items->updateToolJsonData(list, nullptr, nullptr);
}

void sampleHeroes() {
    HeroModel* store = HeroModel::getInstance();
    if (!store->isInit()) {
        Json::Value heroes(Json::arrayValue);
        const int samples[][4] = {{1, 1001, 30, 1}, {2, 2001, 12, 2}, {3, 2002, 1, 2}};  // id, template, level, type
        for (const auto& sample : samples) {
            Json::Value hero;
            hero["id"] = sample[0];
            hero["templateId"] = sample[1];
            hero["level"] = sample[2];
            hero["type"] = sample[3];
            hero["stars"] = 3;
            hero["advLvl"] = 1;
            hero["battlePower"] = 1000 - 100 * sample[0];
            heroes.append(hero);
        }
        store->initData(heroes);
    }
}

engine::Node* heroScreen() {
    sampleHeroes();
    LayerHero* screen = LayerHero::create();
    if (screen != nullptr) screen->showHeroList(0);
    return screen;
}

// The hero list over the sample hero list: cards of every template, the owned ones first.
engine::Node* heroList() {
    sampleHeroes();
    return LayerAllHero::create();
}

// The relation screen of the Blade (41001) over the dev world's heroes: its partner the
// Archer is owned at advance 3, the Guard and the Healer are not; back leads to the hero
// screen.
engine::Node* heroRelations() {
    HeroModel* store = HeroModel::getInstance();
    if (!store->isInit()) {
        Json::Value heroes(Json::arrayValue);
        const int samples[][5] = {
            {1, 41099, 12, 1, 0}, {2, 41001, 10, 2, 1}, {3, 41002, 8, 2, 3}};  // id, template,
                                                                               // level, type, advance
        for (const auto& sample : samples) {
            Json::Value hero;
            hero["id"] = sample[0];
            hero["templateId"] = sample[1];
            hero["level"] = sample[2];
            hero["type"] = sample[3];
            hero["advLvl"] = sample[4];
            heroes.append(hero);
        }
        store->initData(heroes);
    }
    return HeroRelationLayer::create(41001, false, nullptr);
}

// The fate the first refine of the Blade's (41001) sword opens: the Blade wears the sample
// sword (7001) refined once, and the refine row is marked as a fate.
engine::Node* equipFate() {
    sampleBladeOnly(sampleBlade(1));
    sampleSword(701, 2);
    return LayerHeroRelation::create(41001, false, nullptr, true, 701, EQUIP_ITEM_TYPE_WEAPON);
}

// The fate screen over the sample hero list; it asks the fates of the dev peers.
engine::Node* heroFates() {
    sampleHeroes();
    return LayerHeroFate::create();
}

// The training screen of the sample Blade (2001), over the sample hero list; it draws once
// the dev peers answer its state request, and back leads to the main city.
engine::Node* training() {
    sampleHeroes();
    return TrainLayer::create(false, 2001);
}

// A result window over the hero screen, for the Blade (41001) just raised to advance 2 and
// 3 stars from the stats in the snapshot.
engine::Node* growResult(int type) {
    HeroModel* store = HeroModel::getInstance();
    Json::Value blade = sampleBlade(2);
    blade["battlePower"] = 900;
    blade["atk"] = 160;
    blade["hp"] = 950;
    blade["pdd"] = 52;
    blade["mdd"] = 41;
    sampleBladeOnly(blade);
    engine::Node* screen = heroScreen();
    store->setBaseAttriParam({800.0f, 120.0f, 40.0f, 30.0f, 800});
    ModalLayer* window = nullptr;
    if (type == LayerHero::GROW_TYPE_ADVANCE) window = LayerHeroAdvance::create(2);
    if (type == LayerHero::GROW_TYPE_STAR_UP) window = LayerHeroStarsUp::create(2);
    if (screen != nullptr && window != nullptr) window->show(screen, 0);
    return screen;
}

// The reset dialog of hero 2 over a sample preview of six items (two rows).
engine::Node* heroReset() {
    LayerHeroReset* dialog = LayerHeroReset::create(2);
    Json::Value preview;
    preview["trials"] = 40;
    preview["coin"] = 12000;
    preview["score"] = 15;
    for (int i = 0; i < 6; ++i) {
        Json::Value item;
        item["id"] = 11001;
        item["num"] = i + 1;
        preview["materialList"].append(item);
    }
    HeroResetModel::getInstance()->parseHeroData(preview);
    return dialog;
}

// The where-to-get pop-up of the sample ore, which the trial shop, the tower and two
// barriers give.
engine::Node* equipSource() {
    LayerEquipSource* popup = LayerEquipSource::create();
    if (popup != nullptr) popup->showSrc(1002);
    return popup;
}

// The put-on pop-up of a sample sword in the bag for the sample Blade (hero 2).
engine::Node* equipPutOn() {
    sampleHeroes();
    sampleSword(700, 0);
    return LayerEquipPutOn::create(2, 700);
}

// The level panel of the sample Blade (hero 2).
engine::Node* heroLevel() {
    sampleHeroes();
    return LayerHeroLevel::create(HeroModel::getInstance()->searchHeroById(2));
}

// A fighter of the sample fights with its normal skill (the sample SKILL table's).
Json::Value sampleFighter(int pos, int resId, int skill) {
    Json::Value fighter;
    fighter["id"] = pos + 1;
    fighter["resID"] = resId;
    fighter["pos"] = pos;
    fighter["hp"] = 1500;
    fighter["curHp"] = 1500;
    fighter["atk"] = 200;
    for (const char* other : {"a_sklID", "p1_sklID", "p3_sklID"}) fighter[other] = -1;
    fighter["atkID"] = skill;
    return fighter;
}

// A tower fight of three sample heroes against three sample monsters on background 1;
// their skills run, jump, throw and cast, so every kind of effect shows.
engine::Node* battle() {
    FightModel::destroyInstance();
    FightModel::getInstance()->setBgResId(1);
    Json::Value heroes;
    heroes["totalSpeed"] = 30;
    heroes["petList"].append(sampleFighter(0, 41001, 1));
    heroes["petList"].append(sampleFighter(4, 41002, 8));
    heroes["petList"].append(sampleFighter(8, 41003, 6));
    Json::Value monsters;
    monsters["totalSpeed"] = 20;
    monsters["monsterList"].append(sampleFighter(1, 41002, 7));
    monsters["monsterList"].append(sampleFighter(3, 41003, 1));
    monsters["monsterList"].append(sampleFighter(5, 41001, 6));
    FightController::getInstance()->parseHeroList(heroes);
    FightController::getInstance()->praseMonsterList(monsters);
    return SceneFight::create(FIGHT_TYPE_TOWER, 200001);
}

// The tactics screen with its material picker open on the front row; a bag without the
// first row material gets the dev world's units of both.
engine::Scene* tacticsMaterials() {
    ToolModel* items = ToolModel::getInstance();
    if (items->GetToolInfoBytemplateId(3001) == nullptr) {
        Json::Value list(Json::arrayValue);
        const int samples[][3] = {{9001, 3001, 12}, {9002, 3002, 5}};  // id, template, stack
        for (const auto& sample : samples) {
            Json::Value unit;
            unit["id"] = sample[0];
            unit["templateId"] = sample[1];
            unit["stack"] = sample[2];
            unit["stat"] = "I";
            list.append(unit);
        }
        items->updateToolJsonData(list, nullptr, nullptr);
    }
    SceneTactics* scene = SceneTactics::create(false);
    if (scene == nullptr) return nullptr;
    LayerTactics* screen = scene->layer();
    if (LayerAddMat* picker = LayerAddMat::create(&screen->selMaterialIds(), ROW_TYPE_FRONT)) {
        screen->addChild(picker, 10);
    }
    return scene;
}

// A computer-controlled opponent with two monsters and an empty place between them.
PVP_PLAYER_DATA sampleOpponent() {
    PVP_PLAYER_DATA data;
    data.id = -1;
    data.name = "Sample";
    data.level = 30;
    data.vipLevel = 3;
    data.matrixIds = {{1001, 0}, {-1, 0}, {1002, 0}};
    return data;
}

// The player information panel reads the player's record and main hero: a sample role
// when the host has none.
void sampleWorld() {
    MainParam* player = MainModel::getInstance()->getMainParam();
    if (player->name.empty()) {
        player->name = "Ann";
        player->id = 9001;
        player->gold = 500;
        player->vipLevel = 1;
        player->power = 40;
        player->maxPower = 120;
        player->energy = player->maxEnergy = 40;
    }
    if (HeroModel::getInstance()->getMainHero() != nullptr) return;
    Json::Value hero;
    hero["id"] = 1;
    hero["templateId"] = 41099;
    hero["type"] = 1;
    hero["level"] = 12;
    hero["exp"] = 30;
    hero["maxExp"] = 200;
    hero["battleflag"] = 1;
    Json::Value heroes(Json::arrayValue);
    heroes.append(hero);
    HeroModel::getInstance()->initData(heroes);
}

// The dev world's first chapter: its first barrier won with 3 stars and fought once today,
// the second with 2 stars, the third open.
engine::Node* barrierPanel() {
    sampleWorld();
    ChapterController* controller = ChapterController::getInstance();
    controller->initLocalData();
    tagFightRecordChapterStory story;
    story.nCurChapterId = 10001;
    story.nCurBarrierId = 101003;
    story.mapStarReward[10001] = {{1, false}, {2, false}, {3, false}};
    const int records[][3] = {{101001, 1, 3}, {101002, 0, 2}, {101003, 0, 0}};  // id, fought today, stars
    for (const auto& record : records) {
        tagFightRecordBarrier& barrier = story.mapPrevBarrier[10001][record[0]];
        barrier.nBarrierId = record[0];
        barrier.nDayCount = record[1];
        barrier.nStar = record[2];
    }
    ChapterModel::getInstance()->updateFightRecord(story);
    controller->onChapterSelected(10001);
    return LayerBarrier::create();
}

const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> kMakers = [] {
        std::map<std::string, Maker> made = {
            {"loading", [] { return static_cast<engine::Node*>(LayerLoading::create()); }},
            {"fight-back", [] { return static_cast<engine::Node*>(LayerFightBack::create(1, nullptr)); }},
            {"battle", battle},
            {"rules", [] { return static_cast<engine::Node*>(LayerGameRules::create(1)); }},
            {"item-icons", itemIcons},
            {"bag", [] { return static_cast<engine::Node*>(LayerTool::create()); }},
            {"buy-quantity", [] { return static_cast<engine::Node*>(GeneralBuy::create(5, 25, nullptr)); }},
            {"not-enough-gold", [] { return static_cast<engine::Node*>(CustomGoldTips::create()); }},
            {"hero", heroScreen},
            {"hero-advance-result", [] { return growResult(LayerHero::GROW_TYPE_ADVANCE); }},
            {"hero-stars-result", [] { return growResult(LayerHero::GROW_TYPE_STAR_UP); }},
            {"hero-reset", heroReset},
            {"hero-put-on", equipPutOn},
            {"hero-level", heroLevel},
            {"equip-source", equipSource},
            {"hero-relations", heroRelations},
            {"hero-list", heroList},
            {"hero-fates", heroFates},
            {"training", training},
            {"card-head", [] { return static_cast<engine::Node*>(UICardHead::create(0, false, false)); }},
            {"card-prize", [] { return static_cast<engine::Node*>(UICardPrize::create(11001)); }},
            {"buff-node", buffChoice},
            {"ani-button", animatedButton},
            {"item-tip", [] { return static_cast<engine::Node*>(ItemTipInfo::create(11001)); }},
            {"reward", [] { return static_cast<engine::Node*>(RewardStage::create()); }},
            {"level-up", [] { return static_cast<engine::Node*>(LevelUpStage::create()); }},
            {"settlement",
             [] {
                 // A won chapter fight: two stars, coins, experience and two sample items.
                 tagSettlementInfo info;
                 info.fightType = FIGHT_TYPE_CHAPTER;
                 info.isWin = true;
                 info.starCount = 2;
                 info.getCoin = 120;
                 info.getExp = 30;
                 info.itemMap = {{1001, 2}, {1002, 1}};
                 return static_cast<engine::Node*>(LayerSettlement::create(info));
             }},
            {"task", [] { return static_cast<engine::Node*>(MainTaskLayer::create()); }},
            {"barrier-panel", barrierPanel},
            {"skill-tips",
             [] {
                 SkillTips* tips = SkillTips::create();
                 tips->setPosition(engine::Vec2(640.0f, 360.0f));
                 return static_cast<engine::Node*>(tips);
             }},
            {"player-info",
             [] {
                 sampleWorld();
                 return static_cast<engine::Node*>(PlayerInfoLayer::create());
             }},
            {"settings",
             [] {
                 sampleWorld();
                 return static_cast<engine::Node*>(PlayerInfoLayer::createSysSetLayer());
             }},
            {"notice-board", [] { return static_cast<engine::Node*>(LayerGameBoard::create()); }},
            {"web-page", [] { return static_cast<engine::Node*>(LayerCustomerService::create("")); }},
            {"chat",
             [] {
                 LayerChat* chat = LayerChat::create();
                 if (chat) chat->setPrivateChat(CHAT_TYPE_WORLD, 0, "");
                 return static_cast<engine::Node*>(chat);
             }},
            {"formation", [] { return static_cast<engine::Node*>(LayerCommFormation::create(sampleOpponent())); }},
            {"hero-relation", [] { return static_cast<engine::Node*>(LayerHeroRelation::create(0, false, nullptr)); }},
            {"equip-fate", equipFate},
            {"new-card", [] { return static_cast<engine::Node*>(LayerGetCard::create(0, true, 10, nullptr)); }},
            {"rolling-numbers",
             [] {
                 engine::Layer* layer = engine::Layer::create();
                 RollNumGroup* digits = RollNumGroup::createWithGameLayer(layer, 5);
                 digits->setPosition(engine::Vec2(360.0f, 300.0f));
                 digits->setCurNum(12345);
                 return static_cast<engine::Node*>(layer);
             }},
            {"quantity-slider",
             [] {
                 QuantitySlideBar* bar = QuantitySlideBar::create();
                 bar->setPosition(engine::Vec2(640.0f, 360.0f));
                 bar->setMaxQuantity(10);
                 return static_cast<engine::Node*>(bar);
             }},
            {"tutorial-line",
             [] {
                 return static_cast<engine::Node*>(ChatLayer::create("Welcome to the realm. Tap to go on.", "Guide",
                                                                     ChatLayer::kMalePicture, ChatLayer::kLeftSide));
             }},
            {"tutorial-mask", [] { return static_cast<engine::Node*>(GuideLayer::create("click_sample", false)); }},
            {"switch",
             [] {
                 ButtonSwitch* button =
                     ButtonSwitch::create("Image/Icon/global/img_duihuan_6.png", "Image/Icon/global/img_duihuan_3.png",
                                          "Image/Icon/global/img_duihuan_5.png", "Image/Icon/global/btn_kaiguan_2.png");
                 button->setPosition(engine::Vec2(640.0f, 360.0f));
                 return static_cast<engine::Node*>(button);
             }},
            {"love-level-up", lovewidgets::levelUp},
            {"love-attributes", lovewidgets::attributes},
            {"treasure-map", lovewidgets::treasureBoard},
            {"refinery", refineryWidget},
            {"artifacts", artifactsWidget},
            {"leaderboard", arenawidgets::leaderboard},
            {"plunder", arenawidgets::plunder},
            {"guild-donate", guildDonateWidget},
            {"guild-member", guildMemberWidget},
            {"guild-settings", guildSettingsWidget},
            {"mail", sampleMailbox},
            {"friends", sampleFriendWindow},
            {"tower-floor", towerwidgets::towerFloor},
            {"rank-node", towerwidgets::rankNode},
            {"trial", towerwidgets::trial},
            {"vip-recharge", vipwidgets::recharge},
            {"vip-privileges", vipwidgets::privileges},
            {"sign-in", signwidgets::signIn},
            {"smithy", smithyWidget},
            {"maze", mazewidgets::board},
            {"tower", towerwidgets::tower},
            {"tower-hub", towerwidgets::towerHub},
            {"gift-mall", giftMallWidget},
            {"affection", lovewidgets::affection},
            {"guild-join", guildJoinWidget},
            {"guild-hall", guildHallWidget},
            {"arena", pvpwidgets::arena},
            {"arena-hub", pvpwidgets::arenaHub},
            {"guild-activity", guildActivityWidget},
            {"shop-exchange", shopExchangeWidget},
            {"guild-boss", guildBossWidget},
            {"guild-boss-box", guildBossBoxWidget},
            {"guild-boss-skill-tip", guildBossSkillTipWidget},
            {"mystery-shop", mysteryShopWidget},
            {"guild-boss-rewards", guildBossRewardsWidget},
            {"guild-boss-ranking", guildBossRankingWidget},
            {"gold-activity", goldActivityWidget},
            {"new-server", newServerWidget},
            {"card-draw", cardDrawWidget},
            {"card-preview", cardPreviewWidget},
            {"shop", shopHubWidget},
            {"shop-draw", shopDrawWidget},
            {"operations", operateActWidget},
            {"world-boss", worldBossWidget},
            {"best-activities", bestActivitiesWidget},
            {"operations-login-panels", operatePanelsLoginWidget},
            {"limited-hero", limitedHeroWidget},
            {"limited-hero-cards", limitedHeroCardsWidget},
            {"limited-hero-boxes", limitedHeroBoxesWidget},
            {"limited-hero-box-preview", limitedHeroBoxPreviewWidget},
            {"operations-spend", operatePanelsSpendWidget},
        };
        const char* kinds[] = {"power", "energy", "move-power", "coin"};
        for (int kind = 0; kind < 4; ++kind) {
            made[std::string("buy-") + kinds[kind]] = [kind] {
                return static_cast<engine::Node*>(LayerCommonBuy::create(static_cast<COMMON_BUY_TYPE>(kind)));
            };
        }
        for (int type = 0; type < HEAD_INFO_TYPE_COUNT; ++type) {
            made["head-bar-" + std::to_string(type)] = [type] {
                return static_cast<engine::Node*>(LayerCommHeadInfo::create(
                    [](engine::Ref*, engine::ui::Widget::TouchEventType) {}, static_cast<HEAD_INFO_TYPE>(type)));
            };
        }
        for (const auto& [name, maker] : starWidgets()) made[name] = maker;
        for (const auto& [name, maker] : windowWidgets()) made[name] = maker;
        return made;
    }();
    return kMakers;
}

}  // namespace

engine::Scene* WidgetScreen::createScene(const std::string& name) {
    if (name == kMainCity) return MainCityScene::create();
    if (name == kLineUp) {
        sampleHeroes();
        return SceneFormation::create(FORMATION_MODE_NORMAL);
    }
    if (name == kTactics) return SceneTactics::create(false);
    if (name == kTacticsMaterials) return tacticsMaterials();
    if (name == kActivity) return SceneActivity::create(false);
    const auto found = makers().find(name);
    if (found == makers().end()) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (engine::Node* widget = found->second()) scene->addChild(widget);
    return scene;
}

bool WidgetScreen::has(const std::string& name) {
    return name == kMainCity || name == kLineUp || name == kTactics || name == kTacticsMaterials || name == kActivity ||
           makers().count(name) != 0;
}

std::vector<std::string> WidgetScreen::names() {
    std::vector<std::string> list{kMainCity, kLineUp, kTactics, kTacticsMaterials, kActivity};
    for (const auto& [name, maker] : makers()) list.push_back(name);
    return list;
}
