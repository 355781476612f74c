/*
 * Runs the arena screen: the player's card, the opponent table, the reward and ranking panels and
 * the start of a fight. init asks PvpController for the data and builds the widgets with the
 * data-dependent ones hidden; the reply comes back through updateSelf, and setPvpGetInfo then
 * fills and reveals them. The table reads its rows straight from PvpModel's player list, so this
 * class is data source and delegate at once. Touch callbacks act on ENDED and either open a panel,
 * change the scene or send a request. A finished slide-in starts the guide and, after a won fight,
 * the settlement.
 */
#include "ArenaModule/Screens/PvpLayer.h"

#include <string>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpAddLayer.h"
#include "FightModule/FightController.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "Widget/LayerGameRules.h"
#include "Widget/SpineAnimation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The value of this row is the text behind the slash in the challenge counter.
constexpr int kAllowanceRow = 10128;
// Handled in the same switch as the PVP_EVENT ids in updateSelf, so it has to differ from each of
// them or the switch does not compile.
constexpr int kLineUpUploaded = 10002;
constexpr int kArenaFormation = 5;
constexpr int kArenaShop = 4;
constexpr float kAvatarY = 28;
constexpr float kBuyGap = 5;
constexpr float kScrollBarShift = -12;
constexpr float kPortraitScale = 0.8f;
constexpr int kNoChallengeText = 20219;
constexpr int kTopThreeText = 20220;
constexpr int kTopThreeTextEnd = 20221;
// _setItemByIdx finds the portrait of a reused row by this name in order to replace it.
constexpr const char* kPortraitName = "imgHero";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRewardStroke(142, 0, 0);
const engine::Color3B kEnergyStroke(89, 0, 0);
const engine::Color3B kForceStroke(125, 63, 28);

// The effect movements behind and in front of the avatar, by hero quality 1..6.
struct QualityEffect {
    const char* back;
    const char* front;
};
// Indexed by quality minus 1: quality 3 takes entry 2, blue, the first one with a front movement.
// The order and the six entries must match the range check in addHeroAnimit.
const QualityEffect kQualityEffects[] = {{"white_back", nullptr},     {"green_back", nullptr},
                                         {"blue_back", "blue_front"}, {"purple_back", "purple_front"},
                                         {"orange_back", "orange_front"}, {"red_back", "red_front"}};

// Rank 2 gives "Image/Icon/global/img_2ming.png". Table rows below the third share the picture
// numbered 4.
std::string badgePicture(int rank) { return "Image/Icon/global/img_" + std::to_string(rank) + "ming.png"; }

std::function<void(engine::ui::Text*)> styled(const engine::Color3B& stroke) {
    // The colour is captured by value, because the returned function may run after the reference
    // passed to styled has ended.
    return [stroke](engine::ui::Text* text) {
        useUiFont(text);
        setTextAddStroke(text, stroke, 2);
    };
}

const auto kPlainFont = [](engine::ui::Text* text) { useUiFont(text); };

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

template <class W>
W* cellWidget(engine::Node* row, const char* name) {
    return engine::ui::Helper::seekWidgetByName<W>(row, name);
}

// The entry of the player himself in the opponent list, or null.
PVP_PLAYER_DATA* ownEntry(std::vector<PVP_PLAYER_DATA>& players, size_t* index = nullptr) {
    // The result points into the vector and is good only until the list changes. When the player
    // is not listed, index keeps the value the caller gave it.
    const int me = MainModel::getInstance()->getMainParam()->id;
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i].id != me) continue;
        if (index != nullptr) *index = i;
        return &players[i];
    }
    return nullptr;
}

}  // namespace

PvpLayer* PvpLayer::create(bool pushed) { return engine::createInitialised(new PvpLayer(), pushed); }

PvpLayer::PvpLayer() : mObservation(this) {}

PvpLayer::~PvpLayer() {
    // The table goes with the children after this body: it must not call back into it.
    if (m_tableView != nullptr) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// Returns false only when the base layer fails; a missing layout still yields a layer, whose
// widget pointers are then null.
bool PvpLayer::init(bool pushed) {
    m_isPushed = pushed;
    if (!engine::Layer::init()) return false;
    PvpModel* model = PvpModel::getInstance();
    // The win mark is taken over and cleared at once, so the next arena screen does not show the
    // same settlement again. The settlement itself waits in m_needFightEnd until the slide-in has
    // ended.
    m_needFightEnd = model->getWin();
    if (m_needFightEnd) model->setWin(false);
    PvpController::getInstance()->getPvpInfo();
    initUi();
    addHeroAnimit();
    return true;
}

void PvpLayer::onExit() {
    engine::Layer::onExit();
    engine::ui::LayoutReader::destroyInstance();
}

void PvpLayer::initUi() {
    mUi.root = ScreenFrame("PvpLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(HEAD_INFO_TYPE_PVP, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headIn("Panel_13")
                   .addTo(this);
    // Leaving here keeps the widget pointers null, which is why later methods test them before
    // use.
    if (mUi.root == nullptr) return;
    bindUi();
    mUi.cellTemplate = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("PvpLayer", kCellLayoutFile));
    if (mUi.cellTemplate != nullptr) {
        // The template is never shown itself. It stays hidden as a child of this layer, which
        // keeps it alive for tableCellAtIndex to clone, and each clone is made visible there.
        mUi.cellTemplate->setVisible(false);
        addChild(mUi.cellTemplate);
    }
    slideIn();
    for (engine::ui::Button* button : {mUi.formation, mUi.reward, mUi.shop, mUi.rank}) {
        if (button != nullptr) ActionCreator::runCommBtnAction(button, nullptr);
    }
}

// Sets the starting look as well as the pointers: what depends on the server's reply is hidden
// here and revealed by setPvpGetInfo, and the panels stay hidden until they are opened. The
// buttons share one callback that tells them apart by sender.
void PvpLayer::bindUi() {
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    const auto hidden = [](engine::ui::Widget* widget) { widget->setVisible(false); };
    const auto shown = [](engine::ui::Widget* widget) { widget->setVisible(true); };
    bindWidgets(mUi.root, {
                              {"Panel_List", &mUi.listPanel},
                              {"Image_dadi", &mUi.opponents, shown},
                              {"Image_dadi_1", &mUi.opponentsInner},
                              {"tableView", &mUi.tablePanel},
                              {"Label_energy_1", &mUi.energy, styled(kEnergyStroke)},
                              {"Button_instructions", &mUi.instructions, nullptr, notify},
                              {"Button_zengjia", &mUi.buy, nullptr, notify},
                              {"Panel_juese", &mUi.card, shown},
                              {"Image_name_di", &mUi.namePlate, hidden},
                              {"Image_rank_1", &mUi.rankBadge},
                              {"Label_rank_1", &mUi.rankNumber, styled(kBlack)},
                              {"Label_name", &mUi.name, kPlainFont},
                              {"Panel_kapai", &mUi.avatarStage},
                              {"Label_force_2", &mUi.force,
                               [](engine::ui::Text* text) {
                                   // Style and visibility share one function because each binding
                                   // takes a single setup function.
                                   styled(kForceStroke)(text);
                                   text->setVisible(false);
                               }},
                              {"Image_force_di", &mUi.forcePlate, hidden},
                              {"Image_force_1", &mUi.forceIcon, hidden},
                              {"Image_reward_di", &mUi.rewardPlate, hidden},
                              {"Label_reward", &mUi.rewardCaption, styled(kRewardStroke)},
                              {"Label_honor", &mUi.honor, styled(kBlack)},
                              {"Button_details", &mUi.details, nullptr, notify},
                              {"Button_formation", &mUi.formation, nullptr, notify},
                              {"Button_reward", &mUi.reward, nullptr, notify},
                              {"Button_shop", &mUi.shop, nullptr, notify},
                              {"Button_rank", &mUi.rank, nullptr, notify},
                              {"Panel_RankReward", &mUi.rankRewardPanel, hidden},
                              {"Panel_VictoryReward", &mUi.victoryPanel, hidden},
                              {"Panel_RankingList", &mUi.rankingPanel, hidden},
                              {"Panel_fight", &mUi.fightPanel, hidden},
                          });
}

void PvpLayer::slideIn() {
    if (mUi.opponents == nullptr) {
        // With nothing to move, the follow-up still has to run, or neither the guide nor a waiting
        // settlement would start.
        onSlideDone();
        return;
    }
    // The place from the layout is read before the panel is moved, as it is the target of the
    // slide.
    const engine::Vec2 home = mUi.opponents->getPosition();
    const float listWidth = mUi.listPanel != nullptr ? mUi.listPanel->getContentSize().width : 0;
    // Starts just right of the list area. With a list 600 wide and a panel 500 wide the start is x
    // = 850, which puts the left edge of a centred panel at 600.
    mUi.opponents->setPositionX(listWidth + mUi.opponents->getContentSize().width / 2);
    mUi.opponents->runAction(
        engine::Sequence::create(engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, home)),
                                 engine::CallFunc::create([this] { onSlideDone(); }), nullptr));
}

void PvpLayer::onSlideDone() {
    GuideManager::getInstance()->startGuide(kGuideId);
    if (!m_needFightEnd) return;
    // Cleared before the call, so the settlement is shown at most once per layer.
    m_needFightEnd = false;
    setFightEnd();
}

void PvpLayer::addHeroAnimit() {
    if (mUi.avatarStage == nullptr) return;
    engine::Vector<HeroParam*>& heroes = HeroModel::getInstance()->getHeroList();
    if (heroes.empty()) return;
    // The first hero is the fallback if none is marked as the main hero; the check for an empty
    // list above makes this access valid.
    HeroParam* avatar = heroes.at(0);
    for (HeroParam* hero : heroes) {
        if (hero->isMainHero()) {
            avatar = hero;
            break;
        }
    }
    const engine::Vec2 place(mUi.avatarStage->getContentSize().width / 2, kAvatarY);
    if (SpineAnimation* fighter = SpineAnimation::createFighterWithResId(avatar->resId)) {
        fighter->setPosition(place);
        fighter->setAnimation(0, "wait", true);
        // Depth 1 puts the fighter between the back effect at 0 and the front effect at 2.
        mUi.avatarStage->addChild(fighter, 1);
    }
    // Qualities outside 1 to 6 have no entry in kQualityEffects. The avatar is already in place by
    // then and simply gets no effect.
    if (avatar->qua < 1 || avatar->qua > 6) return;
    // The armature data must be registered before Armature::create can build from it by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kEffectFile);
    const QualityEffect& effect = kQualityEffects[avatar->qua - 1];
    const auto addEffect = [&](const char* movement, int zOrder) {
        if (movement == nullptr) return;
        engine::Armature* armature = engine::Armature::create("AniCharaparticle");
        if (armature == nullptr) return;
        armature->setPosition(place);
        armature->getAnimation()->play(movement);
        mUi.avatarStage->addChild(armature, zOrder);
    };
    addEffect(effect.back, 0);
    addEffect(effect.front, 2);
}

// Runs on each PVP_EVENT_INFO, so its steps must bear repeating: texts are overwritten and
// _addPlayerList reloads a table that already exists.
void PvpLayer::setPvpGetInfo() {
    // The list type is spelled out because the pointers have different widget types and a braced
    // list needs one common type.
    for (engine::ui::Widget* widget :
         std::initializer_list<engine::ui::Widget*>{mUi.rewardPlate, mUi.namePlate, mUi.forcePlate, mUi.forceIcon,
                                                    mUi.force}) {
        if (widget != nullptr) widget->setVisible(true);
    }
    showChallengeCount();
    showRank();
    if (mUi.name != nullptr) mUi.name->setString(MainModel::getInstance()->getMainParam()->name);
    showOwnForce();
    showRankReward();
    setVictoryRewardTips();
    _addPlayerList();
}

void PvpLayer::showChallengeCount() {
    if (mUi.energy == nullptr) return;
    const int left = PvpModel::getInstance()->getPvpCount();
    const RowData* allowance = rowOrLog(DataManager::getInstance()->searchToolSystemById(kAllowanceRow), "PvpLayer",
                                        DATA_TOOL_SYSTEM, kAllowanceRow);
    // If the row is missing, the total is empty and the counter reads "3/" instead of "3/10"; the
    // count itself is still shown.
    const std::string total = allowance != nullptr ? allowance->getStringData("value") : "";
    setTextOutlined(mUi.energy, std::to_string(left) + "/" + total, kEnergyStroke, 2);
    mUi.energy->setColor(left <= 0 ? kRed : kWhite);
    if (mUi.buy != nullptr) {
        // Must follow the new text, since the button sits right behind it: a label at x = 100 that
        // is 60 wide puts the button at 165. Going from "9/10" to "10/10" therefore moves it.
        mUi.buy->setPositionX(mUi.energy->getPositionX() + mUi.energy->getContentSize().width + kBuyGap);
    }
}

void PvpLayer::showOwnForce() {
    setTextOutlined(mUi.force, std::to_string(HeroModel::getInstance()->getTotalFighting()), kForceStroke, 2);
}

void PvpLayer::showRank() {
    const int rank = PvpModel::getInstance()->getpvpOrder();
    if (rank <= 3) {
        // For the first three the picture itself names the place, so a number would repeat it.
        if (mUi.rankNumber != nullptr) mUi.rankNumber->setVisible(false);
        if (mUi.rankBadge != nullptr) mUi.rankBadge->loadTexture(badgePicture(rank));
    } else if (mUi.rankNumber != nullptr) {
        mUi.rankNumber->setVisible(true);
        setTextOutlined(mUi.rankNumber, std::to_string(rank), kBlack, 2);
    }
}

// Finds the reward row whose range from top to bot, both ends included, holds the player's rank.
// With rows 1-1, 2-5 and 6-20, rank 4 takes the second row.
void PvpLayer::showRankReward() {
    if (mUi.honor == nullptr) return;
    const int rank = PvpModel::getInstance()->getpvpOrder();
    const std::vector<PVP_REWARD_ITEM>& rows = PvpModel::getInstance()->getRewardPvp();
    // The last row is the default, so a rank beyond the ranges shows the lowest reward: with
    // ranges ending at 20, rank 50 shows the row 6-20.
    const PVP_REWARD_ITEM* shown = rows.empty() ? nullptr : &rows.back();
    for (const PVP_REWARD_ITEM& row : rows) {
        if (row.top <= rank && rank <= row.bot) {
            shown = &row;
            break;
        }
    }
    // A table without rows or a row without rewards has nothing to show.
    if (shown == nullptr || shown->itemList.empty()) {
        setTextOutlined(mUi.honor, "", kBlack, 2);
        return;
    }
    // A row may list several rewards; the label shows the count of the last one only.
    setTextOutlined(mUi.honor, std::to_string(shown->itemList.back().count), kBlack, 2);
}

void PvpLayer::updateSelf(void* param) {
    // The cast is unchecked, so a notifier must pass an ObserverParam or null; null is ignored.
    const auto* heard = static_cast<ObserverParam*>(param);
    if (heard == nullptr) return;
    switch (heard->id) {
        case PVP_EVENT_INFO: setPvpGetInfo(); break;
        case PVP_EVENT_RANK:
            // The ranking opens here and not on the button press, which only sends the request.
            // The list is thus built after the reply has come.
            if (mUi.rankingPanel == nullptr) break;
            initRanking();
            openPanel(mUi.rankingPanel, mUi.ranking);
            addRankingList();
            break;
        case PVP_EVENT_PRIZE: onPrizeClaimed(); break;
        case PVP_EVENT_COUNT: showChallengeCount(); break;
        case kLineUpUploaded:
            // A new line-up changes two places: the force on the player's card and the player's
            // own row in the table.
            showOwnForce();
            takeNewLineUp();
            break;
        default: break;
    }
}

// One handler for the buttons bound with notify. The press plays the sound, and the action waits
// for the release, so a touch that is cancelled has no effect.
void PvpLayer::onBtnNotify(engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (sender == mUi.instructions) {
        if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
            addChild(rules, 1);
            ActionCreator::runCommDlgAction(rules, nullptr);
        }
    } else if (sender == mUi.buy) {
        if (PvpAddLayer* purchase = PvpAddLayer::create()) addChild(purchase, 1);
    } else if (sender == mUi.formation) {
        // The push is left to the scheduler, so the scene changes after this touch callback has
        // returned and not in the middle of it.
        scheduleOnce([](float) { routes::formationScene.push(kArenaFormation); }, 0.0f, kFormationKey);
    } else if (sender == mUi.shop) {
        routes::shopScene.push(kArenaShop, true);
    } else if (sender == mUi.details && mUi.rankRewardPanel != nullptr) {
        // The reward, victory and ranking panels open in the same order: the init call, then
        // openPanel with the panel's widgets, then the list.
        initPrize();
        openPanel(mUi.rankRewardPanel, mUi.rankReward);
        addRankPrizeList();
    } else if (sender == mUi.reward && mUi.victoryPanel != nullptr) {
        initVictoryReward();
        openPanel(mUi.victoryPanel, mUi.victory);
        addVictoryRewardList();
    } else if (sender == mUi.rank) {
        PvpController::getInstance()->getRank();
    } else if (sender != nullptr && sender == mUi.rankReward.close) {
        // The null test on the sender matters in these branches: a close pointer that is still
        // null would otherwise match a null sender.
        mUi.rankRewardPanel->setVisible(false);
    } else if (sender != nullptr && sender == mUi.victory.close) {
        mUi.victoryPanel->setVisible(false);
        // The tips are worked out again on closing, as the panel may have been used to claim
        // rewards since they were last set.
        setVictoryRewardTips();
    } else if (sender != nullptr && sender == mUi.ranking.close) {
        mUi.rankingPanel->setVisible(false);
    } else if (sender != nullptr && sender == mUi.fightPanel) {
        closeFightSettlement();
    }
}

void PvpLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // A pushed screen has the previous scene waiting beneath it and only pops. Otherwise there is
    // nothing to return to, and the main city replaces this scene.
    if (m_isPushed) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}

void PvpLayer::_addPlayerList() {
    // The information is asked for once per screen; a repeated reply refills the table.
    if (m_tableView != nullptr) {
        m_tableView->reloadData();
        return;
    }
    // The template is checked here because tableCellAtIndex clones it without a test of its own.
    if (mUi.tablePanel == nullptr || mUi.cellTemplate == nullptr) return;
    // The table keeps plain pointers to this layer as data source and delegate; the destructor
    // takes them back.
    m_tableView = engine::ext::TableView::create(this, mUi.tablePanel->getContentSize());
    m_tableView->setDelegate(this);
    m_tableView->setDirection(engine::ext::TableView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setTouchEnabled(true);
    // The reload comes before the scroll bar and the offset are set, since both need the content
    // size that it works out.
    m_tableView->reloadData();
    m_tableView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_tableView->setPositionY(0);
    mUi.tablePanel->addChild(m_tableView);

    const float viewHeight = mUi.tablePanel->getContentSize().height;
    m_playerScrollBar = CustomScrollBar::create();
    m_playerScrollBar->initScrollBar(viewHeight);
    m_playerScrollBar->setPosition(mUi.tablePanel->getPosition() + engine::Vec2(kScrollBarShift, 0));
    if (mUi.opponentsInner != nullptr) mUi.opponentsInner->addChild(m_playerScrollBar);
    const float contentHeight = m_tableView->getContentSize().height;
    // The bar's length is the visible share of the content: a view of 400 over rows of 1000 gives
    // 0.4. An empty content gives a full bar and avoids a division by zero.
    m_playerScrollBar->setScrollBarLengthPercent(contentHeight > 0 ? viewHeight / contentHeight : 1.0f);
    m_playerScrollBar->setScrollBarPercentY(0);

    // The own row at the bottom edge when it lies beyond the first screen, else the top.
    std::vector<PVP_PLAYER_DATA>& players = PvpModel::getInstance()->getPlayerVec();
    size_t own = 0;
    // k counts the rows down to and including the player's own, and is 0 if he is not listed.
    const float k = ownEntry(players, &own) != nullptr ? static_cast<float>(own + 1) : 0.0f;
    const float n = static_cast<float>(players.size());
    const float rowHeight = mUi.cellTemplate->getContentSize().height;
    // Offset 0 shows the bottom of the list and the minimum offset its top. With 10 rows of 100 in
    // a view of 400 the minimum is -600. Own row 8 gives (8 - 10) * 100 = -200, so that row ends
    // at the lower edge; own row 2 gives -800, which is raised to -600, the top.
    m_tableView->setContentOffset(
        engine::Vec2(0, std::max(m_tableView->minContainerOffset().y, (k - n) * rowHeight)), false);
}

void PvpLayer::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

// Rows share one size, and the starting offset in _addPlayerList relies on that.
engine::Size PvpLayer::cellSizeForTable(engine::ext::TableView*) {
    return mUi.cellTemplate != nullptr ? mUi.cellTemplate->getContentSize() : engine::Size::ZERO;
}

ssize_t PvpLayer::numberOfCellsInTableView(engine::ext::TableView*) {
    // Read from the model at each call, so after the list has changed the table needs a reload to
    // agree with it.
    return static_cast<ssize_t>(PvpModel::getInstance()->getPlayerVec().size());
}

engine::ext::TableViewCell* PvpLayer::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    // A cell that scrolled out is reused with the widgets of its old row. Only a new cell gets a
    // clone of the template, and _setItemByIdx fills both kinds.
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ext::TableViewCell::create();
        engine::ui::Widget* row = mUi.cellTemplate->clone();
        row->setPosition(engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
        row->setAnchorPoint(engine::Vec2::ZERO);
        row->setVisible(true);
        // The tag is how _setItemByIdx finds the row widget inside the cell.
        cell->addChild(row, 1, kCellTag);
    }
    _setItemByIdx(cell, idx);
    return cell;
}

void PvpLayer::scrollViewDidScroll(engine::ext::TableView* table) {
    if (m_playerScrollBar == nullptr) return;
    const float hidden = table->getContentSize().height - table->getViewSize().height;
    // When the rows fit into the view nothing is hidden, and the division below would have no
    // meaning.
    if (hidden <= 0) return;
    // Turns the offset into 0 at the top and 100 at the bottom. With 600 hidden, offset -600 gives
    // 0, -150 gives 75 and 0 gives 100.
    m_playerScrollBar->setScrollBarPercentY((1 - (-table->getContentOffset().y) / hidden) * 100);
}

// Fills a row from the model's entry at that index. Because cells are reused, whatever may differ
// between rows has to be set in both directions, visible as well as hidden.
void PvpLayer::_setItemByIdx(engine::ext::TableViewCell* cell, ssize_t index) {
    std::vector<PVP_PLAYER_DATA>& players = PvpModel::getInstance()->getPlayerVec();
    engine::Node* row = cell->getChildByTag(kCellTag);
    if (row == nullptr || index < 0 || index >= static_cast<ssize_t>(players.size())) return;
    const PVP_PLAYER_DATA& entry = players[static_cast<size_t>(index)];
    auto* badge = cellWidget<engine::ui::ImageView>(row, "Image_rank");
    auto* number = cellWidget<engine::ui::Text>(row, "Label_rank_2");
    auto* portraitPanel = cellWidget<engine::ui::Layout>(row, "Panel_hero");
    auto* name = cellWidget<engine::ui::Text>(row, "Label_name");
    auto* force = cellWidget<engine::ui::Text>(row, "Label_force");
    auto* fight = cellWidget<engine::ui::Button>(row, "Button_fight");
    // A layout that lacks one of these widgets leaves the row untouched, so there are no
    // half-filled rows.
    if (badge == nullptr || number == nullptr || portraitPanel == nullptr || name == nullptr || force == nullptr ||
        fight == nullptr) {
        return;
    }
    // The badge follows the row, not the rank the server sent.
    if (index < 3) {
        number->setVisible(false);
        // The index counts from 0 and the pictures from 1, so the first row loads picture 1.
        badge->loadTexture(badgePicture(static_cast<int>(index) + 1));
    } else {
        badge->loadTexture(badgePicture(4));
        number->setVisible(true);
        useUiFont(number);
        // From the fourth row on, the number is the rank the server sent, which need not be the
        // row's position.
        setTextOutlined(number, std::to_string(entry.pvporder), kBlack, 2);
    }
    // Without this removal a reused row would collect one portrait on top of another.
    if (engine::Node* old = portraitPanel->getChildByName(kPortraitName)) old->removeFromParent();
    if (UIToolHeader* portrait = UIToolHeader::create(entry.resID)) {
        portrait->setScale(kPortraitScale);
        portrait->setLvl(entry.level);
        portrait->setAnchorPoint(engine::Vec2::ZERO);
        portrait->setTouchEnabled(true);
        // The callback keeps the position, not the entry, and looks the entry up when touched. It
        // therefore shows the player who stands there by then.
        const int at = static_cast<int>(index);
        portrait->addTouchEventListener([this, at](engine::Ref* sender, TouchType type) {
            onBtnViewPlayerLine(sender, type, at, true);
        });
        portraitPanel->addChild(portrait, 0, kPortraitName);
    }
    useUiFont(name);
    setTextOutlined(name, entry.name, kForceStroke, 2);
    useUiFont(force);
    const bool own = entry.id == MainModel::getInstance()->getMainParam()->id;
    // Set for each row, since a reused cell may have hidden the button for the player's own entry,
    // whom he cannot fight.
    fight->setVisible(!own);
    // The player's own force comes from HeroModel, so it follows a line-up change without a new
    // reply; for the others the server's value is shown.
    setTextOutlined(force, std::to_string(own ? HeroModel::getInstance()->getTotalFighting() : entry.atk), kForceStroke,
                    2);
    // A copy, because the callback outlives this call and the reference into the model's list
    // would dangle once the list is refilled.
    const PVP_PLAYER_DATA enemy = entry;
    fight->addTouchEventListener(
        [this, enemy](engine::Ref* sender, TouchType type) { onBtnSendFight(sender, type, enemy); });
}

void PvpLayer::onBtnViewPlayerLine(engine::Ref*, TouchType type, int index, bool fromOpponents) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    PvpModel* model = PvpModel::getInstance();
    // The same handler serves opponents and ranking; the flag picks the list that the index
    // belongs to, and a wrong flag would show another player.
    const std::vector<PVP_PLAYER_DATA>& list = fromOpponents ? model->getPlayerVec() : model->getRank();
    // A newer reply may have shortened the list since the row was drawn.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    LayerCommFormation* formation = LayerCommFormation::create(list[static_cast<size_t>(index)]);
    // Shown on the running scene and not as a child of this layer.
    if (running != nullptr && formation != nullptr) formation->show(running, 0);
}

// Checks run before anything is sent: first the challenges left, then the rule for the top three.
// Either one ends the attempt with a pop-up.
void PvpLayer::onBtnSendFight(engine::Ref*, TouchType type, const PVP_PLAYER_DATA& enemy) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("zhandou");
    if (type != TouchType::ENDED) return;
    PvpModel* model = PvpModel::getInstance();
    if (model->getPvpCount() <= 0) {
        CustomPop::showUtf8(
            commonText(kNoChallengeText),
            [this](engine::Ref*, CustomRetType answer) {
                if (answer != CustomRetType::Ok) return;
                // The purchase dialog opens only after the player has agreed; another answer just
                // closes the question.
                if (PvpAddLayer* purchase = PvpAddLayer::create()) addChild(purchase, 1);
            },
            CustomPopType::OkCancel);
        return;
    }
    const int myRank = model->getpvpOrder();
    // Places 1 to 3 can be challenged only from rank kTopThreeReach or better, and a rank equal to
    // it still passes. The message is built from the same constant, so text and rule change
    // together.
    if (enemy.pvporder <= 3 && myRank > kTopThreeReach) {
        CustomPop::showUtf8(commonText(kTopThreeText) + std::to_string(kTopThreeReach) + commonText(kTopThreeTextEnd),
                            nullptr, CustomPopType::Ok);
        return;
    }
    routes::fightLoading.replace(kArenaFightType, -1);
    // Both ranks go along with the opponent's id, so the request says which places the fight was
    // started from.
    FightController::getInstance()->sendPVPFightMsg(enemy.pvporder, myRank, enemy.id);
    // Hands the whole entry to the model, because this screen is being replaced and its own copy
    // goes with it.
    model->setFightEnemy(enemy);
}

// Writes the uploaded line-up into the player's own entry in the model's list, so that his row and
// the formation view opened from it agree with it without a new request.
void PvpLayer::takeNewLineUp() {
    std::vector<PVP_PLAYER_DATA>& players = PvpModel::getInstance()->getPlayerVec();
    size_t index = 0;
    PVP_PLAYER_DATA* own = ownEntry(players, &index);
    if (own == nullptr) return;
    // Cleared first, since the loop below writes only the slots in use and a hero who was taken
    // out would otherwise remain.
    for (matrixData& slot : own->matrixIds) slot = matrixData();
    for (HeroParam* hero : HeroModel::getInstance()->getOnBattleHero()) {
        // battleflag counts from 1: flag 1 is slot 0. A flag of 0 gives -1 and is skipped, as is a
        // slot beyond the entry's array.
        const int slot = hero->battleflag - 1;
        if (slot < 0 || static_cast<size_t>(slot) >= own->matrixIds.size()) continue;
        // Packs template and advance level into one number: template 12 at level 3 becomes 1203.
        // The two parts stay separate only while the level is below 100.
        own->matrixIds[static_cast<size_t>(slot)].id = hero->templateId * 100 + hero->advLvl;
        own->matrixIds[static_cast<size_t>(slot)].stars = hero->stars;
    }
    if (m_tableView == nullptr) return;
    // A row outside the view has no cell and needs no redraw now; tableCellAtIndex fills it from
    // the changed entry when it scrolls in.
    if (engine::ext::TableViewCell* cell = m_tableView->cellAtIndex(static_cast<ssize_t>(index))) {
        _setItemByIdx(cell, static_cast<ssize_t>(index));
    }
}
