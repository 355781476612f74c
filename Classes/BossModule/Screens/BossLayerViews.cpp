// The world boss screen's three views, its boss panels and the kill tip.
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "BossModule/Screens/BossScreenText.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace bossText;
using TouchType = engine::ui::Widget::TouchEventType;

// The tints follow boss.stat in showBoss: 0 takes this one, 1 the white and 2 the dark grey. On
// another stat the figure keeps the tint it had.
const engine::Color3B kNotOpenTint(92, 83, 89);
const engine::Color3B kKilledTint(68, 68, 68);
const engine::Color3B kAliveTint(255, 255, 255);
constexpr float kSpineScale = 0.86f;
constexpr float kLastSpineScale = 1.2f;

// Null for a prop outside 1 to 3, and showBoss then leaves the panel's present picture. The
// picture numbers do not run with prop (2 takes 33, 3 takes 22), so no formula can replace the
// table.
const char* attributePicture(int prop) {
    switch (prop) {
        case 1: return "Image/Icon/global/img_shuxing11_li.png";
        case 2: return "Image/Icon/global/img_shuxing33_zhi.png";
        case 3: return "Image/Icon/global/img_shuxing22_min.png";
        default: return nullptr;
    }
}

// The server's bonus may be any number: a percentage beyond an int saturates, NaN is none.
int bonusPercent(float atkInc) {
    // The product is taken as a double, which holds both int limits exactly, so the clamped value
    // fits the cast. The cast drops the fraction: 0.25 gives 25, 0.125 gives 12.
    const double percent = static_cast<double>(atkInc) * 100.0;
    // Must come before the clamp: NaN passes through std::clamp unchanged, and casting it to int
    // is undefined.
    if (std::isnan(percent)) return 0;
    return static_cast<int>(std::clamp(percent, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Reaches direct children only. showBoss uses it as a coarse first step and then corrects single
// nodes, so the order of those calls matters.
void showChildren(engine::Node* panel, bool shown) {
    if (panel == nullptr) return;
    for (engine::Node* child : panel->getChildren()) child->setVisible(shown);
}

}  // namespace

void BossLayer::showRedDots() {
    const std::vector<rewardIDInfo>& tiers = BossModel::getInstance()->m_rewardIds;
    // One answer serves both buttons: a single claimable tier lights both dots, and an empty tier
    // list hides them.
    const bool claimable =
        std::any_of(tiers.begin(), tiers.end(), [](const rewardIDInfo& tier) { return tier.canGet; });
    for (const char* name : {"Btn_Reward1", "Btn_Reward2"}) {
        if (auto* button = findIn<engine::ui::Button>(m_ui.root, name))
            showNode(button->getChildByName("Img_dot"), claimable);
    }
}

// Draws the view before the event opens. Each call prints m_countDown and then takes one from it,
// so an extra call within a second makes the clock run ahead.
void BossLayer::updateUnactivatedView() {
    const BossModel* model = BossModel::getInstance();
    showNode(m_ui.notOpen, true);
    showNode(m_ui.activity, false);
    showRedDots();
    setStroked(m_ui.openCountDown, formatTime(m_countDown, TIME_HMS), kTimeStroke);
    --m_countDown;
    engine::ui::Text* names[] = {m_ui.first, m_ui.second, m_ui.third};
    for (int i = 0; i < 3; ++i) setStroked(names[i], model->m_top3[i].name, kNameStroke);
}

// Redraws the whole running-event view from BossModel and, like the unopened view, uses up one
// second of m_countDown on each call.
void BossLayer::updateActivityView() {
    BossModel* model = BossModel::getInstance();
    showNode(m_ui.activity, true);
    showNode(m_ui.notOpen, false);
    showRedDots();
    setStroked(m_ui.endCountDown, formatTime(m_countDown, TIME_HMS), kTimeStroke);
    --m_countDown;
    for (size_t i = 0; i < m_ui.topRows.size(); ++i) {
        // Row 3 is the player's own, filled from the main parameters and m_myTotalDam; the rows
        // before it take m_top3 at the same index.
        const bool own = i == 3;
        setStroked(m_ui.topRows[i].name, own ? MainModel::getInstance()->getMainParam()->name : model->m_top3[i].name,
                   kNameStroke);
        setPlain(m_ui.topRows[i].damage, own ? model->m_myTotalDam : model->m_top3[i].totalDam);
    }
    // Order number 0 stands for no rank, so a common text replaces the number.
    setPlain(m_ui.myRank, model->m_myOrderNum == 0 ? common(10031) : std::to_string(model->m_myOrderNum));
    // Has to run before the showBoss loop, which tints and scales the figures it finds in
    // m_bossSpines.
    if (!m_spineInited) initBossSpine();
    // A mismatch is only logged. With fewer bosses showBoss hides the spare panels; bosses beyond
    // the panels are not drawn.
    if (model->m_bossInfos.size() != static_cast<size_t>(kPanels))
        engine::log("BossLayer: %zu bosses for %d panels", model->m_bossInfos.size(), kPanels);
    for (size_t k = 0; k < m_ui.bosses.size(); ++k) showBoss(k);
    showCoolDown();
    // Without the row m_clearCdPrice keeps its earlier value, and that value is what the price
    // text shows.
    if (const RowData* clear = DataManager::getInstance()->searchToolSystemById(10096)) {
        m_clearCdPrice = clear->getIntData("value");
    } else {
        logMissingRow("BossLayer", DATA_TOOL_SYSTEM, 10096, "no cool-down price");
    }
    setPlain(m_ui.clearPrice, std::to_string(m_clearCdPrice));
    showAddDamage();
    // Emptied first, so a missing row leaves no prices rather than those of an earlier redraw.
    m_inspirePrices.clear();
    if (const RowData* prices =
            rowOrLog(DataManager::getInstance()->searchToolSystemById(10097), "BossLayer", DATA_TOOL_SYSTEM, 10097))
        StringFormat::parseCsvStringVec(prices->getStringData("value"), m_inspirePrices);
    if (m_inspirePrices.size() < static_cast<size_t>(kMaxInspires))
        engine::log("BossLayer: %zu inspire prices for %d inspires", m_inspirePrices.size(), kMaxInspires);
    showInspirePrice();
}

// Binds panel k to entry k of the server's list. It runs on every redraw, so each branch must also
// undo what an earlier stat left on the panel.
void BossLayer::showBoss(size_t k) {
    const std::vector<bossInfoFromSvr>& bosses = BossModel::getInstance()->m_bossInfos;
    bossInfo& panel = m_ui.bosses[k];
    panel.listed = k < bosses.size();
    showNode(panel.panel, panel.listed);
    // A hidden panel forgets its boss, so no stale id or alive flag outlives a shorter list.
    if (!panel.listed) {
        panel.alive = false;
        panel.bossId = 0;
        return;
    }
    const bossInfoFromSvr& boss = bosses[k];
    setPlain(panel.level, std::to_string(boss.needLvl));
    setStroked(panel.name, boss.name, kBossNameStroke);
    setStroked(panel.killer, boss.killer, kNameStroke);
    // Means "not killed": a boss not yet open (stat 0) counts as alive too.
    panel.alive = boss.stat != 2;
    if (const char* picture = attributePicture(boss.prop)) {
        if (panel.attribute) panel.attribute->loadTexture(picture);
    }
    // Null when initBossSpine could make no figure for this place; the steps below allow for that.
    SpineAnimation* spine = k < m_bossSpines.size() ? m_bossSpines[k] : nullptr;
    if (spine) {
        // The negative X scale mirrors the figure. The fourth panel (k is 3) gets -1.2 by 1.2, the
        // others -1 by 1.
        const float scale = k == 3 ? kLastSpineScale : 1.0f;
        spine->setScaleX(-scale);
        spine->setScaleY(scale);
    }
    switch (boss.stat) {
        case 0:
            if (spine) spine->setColor(kNotOpenTint);
            // The figure is itself a child of the panel, so hiding the children hides it as well
            // and it has to be shown again afterwards.
            showChildren(panel.panel, false);
            showNode(spine, true);
            break;
        case 1:
            // A boss that opened while shown leaves the not-yet-open tint.
            if (spine) spine->setColor(kAliveTint);
            // Everything is shown first, then the parts that belong to a killed boss are taken
            // away; in the other order they would reappear.
            showChildren(panel.panel, true);
            showNode(panel.dieFlag, false);
            showNode(panel.killer, false);
            showNode(childOf<engine::Node>(panel.panel, "Img_Killer"), false);
            break;
        case 2:
            if (spine) {
                // A killed boss stands still in grey, with all the panel's children shown, the die
                // flag and killer among them.
                spine->stopAnimation();
                spine->setColor(kKilledTint);
            }
            showChildren(panel.panel, true);
            break;
        default: break;
    }
    panel.bossId = boss.id;
    const RowData* monster =
        rowOrLog(DataManager::getInstance()->searchMonsterById(boss.id), "BossLayer", DATA_MONSTER, boss.id);
    // A missing row counts as 0 hp, which the check below turns into an empty bar instead of a
    // division by zero. With hp 250 of 1000 the bar stands at 25; the float casts keep the
    // fraction that an integer division would drop.
    const int fullHp = monster ? monster->getIntData("hp") : 0;
    if (fullHp <= 0) engine::log("BossLayer: no Monster hp for boss %d", boss.id);
    if (panel.hp)
        panel.hp->setPercent(fullHp > 0 ? static_cast<float>(boss.hp) / static_cast<float>(fullHp) * 100.0f : 0.0f);
}

void BossLayer::initBossSpine() {
    // One place per panel: a boss without its monster row leaves its panel empty rather
    // than moving the next boss's figure onto it (a figure on no panel would be freed with
    // the frame's pool while still listed here).
    m_bossSpines.assign(m_ui.bosses.size(), nullptr);
    const std::vector<bossInfoFromSvr>& bosses = BossModel::getInstance()->m_bossInfos;
    // Bounded by both lists, as the server may send more or fewer bosses than there are panels.
    for (size_t k = 0; k < bosses.size() && k < m_ui.bosses.size(); ++k) {
        engine::ui::Layout* panel = m_ui.bosses[k].panel;
        const RowData* monster = DataManager::getInstance()->searchMonsterById(bosses[k].id);
        if (monster == nullptr) {
            logMissingRow("BossLayer", DATA_MONSTER, bosses[k].id);
            continue;
        }
        if (panel == nullptr) continue;
        SpineAnimation* spine = SpineAnimation::createFighterWithResId(monster->getIntData("resID"));
        if (spine == nullptr) continue;
        spine->setPosition(engine::Vec2(panel->getContentSize().width / 2, 40.0f));
        spine->setAnimation(0, "wait", true);
        spine->setSkin(SpineAnimation::kFighterSkin);
        spine->setScale(kSpineScale);
        // The panel keeps the figure alive; m_bossSpines only points at it, so an entry is good
        // only while its panel holds the figure.
        panel->addChild(spine, 1, kSpineTag);
        m_bossSpines[k] = spine;
        // Each panel reports its own button number: panel 2 sends BTN_BOSS_FIRST + 2. The listener
        // captures this layer, which must therefore outlive the panel's touches.
        const int button = BTN_BOSS_FIRST + static_cast<int>(k);
        panel->setTouchEnabled(true);
        panel->addTouchEventListener(
            [this, button](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, button); });
    }
    // Set even when some figures could not be made, so later redraws do not try those again or add
    // second listeners.
    m_spineInited = true;
}

void BossLayer::updateViewWithUnschedule() {
    BossModel* model = BossModel::getInstance();
    // Copied before the redraw, which calls showCoolDown; copied later, the redraw would run with
    // the old cool-down.
    m_cdTime = model->m_cdSeconds;
    updateActivityView();
    // The flag is used up here, so one end notice is handled once. The end text must follow
    // updateActivityView, which has just written the countdown into the same label.
    if (model->m_endFlag == 1) {
        model->m_endFlag = 0;
        setStroked(m_ui.endCountDown, common(10023), kTimeStroke);
        m_isActEnd = true;
        stopTimers();
        return;
    }
    // This method can run again while the timers are going; the checks keep it from scheduling
    // them anew.
    if (!isScheduled(&BossLayer::updateActiveState)) schedule(&BossLayer::updateActiveState, kPollSeconds);
    if (!isScheduled(&BossLayer::updateBySec)) schedule(&BossLayer::updateBySec, 1.0f);
}

void BossLayer::showAddDamage() {
    const int percent = bonusPercent(BossModel::getInstance()->m_atkInc);
    setStroked(m_ui.addDamage, common(10032) + std::to_string(percent) + "%", kCoolStroke);
}

void BossLayer::showInspirePrice() {
    // At the limit a common text takes the price's place. Below it, a negative price from
    // nextInspirePrice leaves the label blank.
    if (BossModel::getInstance()->m_guwuTimes >= kMaxInspires) {
        setPlain(m_ui.inspirePrice, common(10033));
        return;
    }
    const int price = nextInspirePrice();
    setPlain(m_ui.inspirePrice, price < 0 ? "" : std::to_string(price));
}

void BossLayer::showBossKilledView() {
    const BossModel* model = BossModel::getInstance();
    const RowData* monster = DataManager::getInstance()->searchMonsterById(model->m_fightBossId);
    if (monster == nullptr) logMissingRow("BossLayer", DATA_MONSTER, model->m_fightBossId);
    showNode(m_ui.dieTips, true);
    // Without the monster row the tip still appears, with the common text alone.
    setStroked(m_ui.kill, (monster ? monster->getStringData("name") : std::string()) + common(10034), kKillStroke);
    // The killer's name comes from the list entry with the fought boss's id; if none matches, the
    // label keeps its text.
    for (const bossInfoFromSvr& boss : model->m_bossInfos) {
        if (boss.id == model->m_fightBossId) setStroked(m_ui.killerTip, boss.killer, kNameStroke);
    }
    if (m_ui.dieTips == nullptr) return;
    // The steps run one after another for 3 seconds in all: 0.5 fading in, 2 rising by 200, 0.5
    // fading out. The closing nullptr ends the argument list and must stay.
    m_ui.dieTips->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f),
                                                     engine::MoveBy::create(2.0f, engine::Vec2(0.0f, 200.0f)),
                                                     engine::FadeOut::create(0.5f), nullptr));
}
