// The right-hand panel of the training screen, the drill and its effects.
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Train/Screens/TrainLayer.h"
#include "Train/TrainTip.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ArmatureEnd.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <climits>
#include <memory>

namespace {

// Heading over the attribute rows: this picture when the drill's effect already counts,
// kLockedTitle while it is still locked.
constexpr const char* kGainTitle = "Image/UIDrill/Image/img_shuxingjiacheng.png";
constexpr const char* kLockedTitle = "Image/UIDrill/Image/img_jiesuohouxiaoguo.png";
constexpr const char* kTableFault = "配表有问题";
// These two ids mark a cost paid in currency: drawItem reads the amount held from the player's
// record for them, and from the tool store for other ids.
constexpr int kGold = 11001;
constexpr int kCoin = 11002;
constexpr int kEffectZ = 99;

engine::Color3B kTitleStroke(121, 3, 3);
engine::Color3B kLockStroke(23, 19, 18);

// Sets visibility and skips a widget that was not found, so the callers can pass bound pointers
// without checking each one.
void show(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

// The integer part of an amount from the tables, kept in range.
int wholePart(float value) {
    // Written as a negated comparison so that NaN lands here too, since comparisons with NaN are
    // false. NaN then gives 0 and a value at or below the int range gives INT_MIN. Casting such
    // floats directly would be undefined behaviour.
    if (!(value > static_cast<float>(INT_MIN))) return value != value ? 0 : INT_MIN;
    // INT_MAX has no exact float and rounds up to 2147483648, so the test must be >=: that very
    // value no longer fits an int.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

std::string gainText(const train_attriValue& attri, float amount) {
    if (!attri.isPrb) return "+" + std::to_string(wholePart(amount));
    return "+" + StringFormat::floatToStr(amount * 100) + "%";
}

// The middle in the node's own coordinates, the space its children are placed in: a 120 x 80 node
// gives (60, 40). The node must not be null.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// Loads the armature's data before creating it by name, then centres it on the parent and starts
// the movement. The parent owns the armature from then on, and nothing here takes it away again:
// the callers attach whenMovementEnds for that.
engine::Armature* playOnce(const std::string& name, const std::string& movement, engine::Node* parent) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    armature->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    armature->setPosition(centreOf(parent));
    parent->addChild(armature, kEffectZ);
    armature->getAnimation()->play(movement, -1, -1);
    return armature;
}

}  // namespace

// Selects a drill and fills the right panel for it. A null sender stands for the first drill
// button, which lets code make a selection without a press. The type must still be ENDED, as
// anything else is ignored.
void TrainLayer::onClickDrill(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int64_t drillId,
                              bool isBase) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // All buttons are reset before one is chosen, so a single button stays lit whichever was
    // selected earlier.
    for (engine::ui::Button* button : m_ui.drillBtns) {
        if (button == nullptr) continue;
        button->setHighlighted(false);
        button->setTouchEnabled(true);
    }
    engine::ui::Button* chosen = sender != nullptr ? dynamic_cast<engine::ui::Button*>(sender)
                                                   : (m_ui.drillBtns.empty() ? nullptr : m_ui.drillBtns.front());
    if (chosen != nullptr) {
        chosen->setHighlighted(true);
        // The chosen button stops taking touches, so pressing it again does not repeat the
        // selection. The loop above turns touch back on at the next choice.
        chosen->setTouchEnabled(false);
    }
    // onEventTrain and updateDrillUI work from this id, so it has to follow the panel being shown.
    m_selDrillId = drillId;
    updateRightUI(drillId, isBase);
}

void TrainLayer::updateRightUI(int64_t drillId, bool isBase) {
    if (isBase) {
        updateBaseRightUI(drillId);
    } else {
        updateChildRightUI(drillId);
    }
}

// Fills the panel for a base drill from two sources: drillInfo holds this hero's level in it,
// train_baseParam holds the table row with names, costs and limits. The checks then run from
// locked to maxed to trainable, and the first that applies decides what the lower part shows.
void TrainLayer::updateBaseRightUI(int64_t baseId) {
    TrainModel* model = TrainModel::getInstance();
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
    // Base ids lie below 100 and child ids from 100 up. The range check also keeps the narrowing
    // to int below from changing the id.
    if (hero == nullptr || baseId < 0 || baseId >= 100) return;
    const drillInfo* drill = model->getSingleBaseParamById(m_heroTemplateId, static_cast<int>(baseId));
    const train_baseParam* base = model->getSingleBaseById(static_cast<int>(baseId));
    if (drill == nullptr || base == nullptr) return;
    // A base drill opens by the hero's stars: with lockStar 3, a hero of 3 stars has it and one of
    // 2 sees the lock text.
    const bool unlocked = base->lockStar <= hero->stars;
    if (m_ui.pImgIcon != nullptr) m_ui.pImgIcon->loadTexture(kPictureFolder + std::to_string(base->res) + ".png");
    setTextOutlined(m_ui.pLabName, base->name, kTitleStroke, 2);
    setTextOutlined(m_ui.pLabTypeName, base->type, kTitleStroke, 2);
    setTextOutlined(m_ui.pLabCount, unlocked ? std::to_string(drill->lv) : "未解锁", kTitleStroke, 2);
    setTextOutlined(m_ui.pLabDrillTips, base->tips, engine::Color3B(0, 0, 0), 2);
    if (m_ui.pImgTitle != nullptr) m_ui.pImgTitle->loadTexture(unlocked ? kGainTitle : kLockedTitle);
    // The rows are drawn before the lock check, so a locked drill still shows its attributes under
    // the locked heading.
    drawAttributes(base->attriList, drill->lv);
    if (!unlocked) {
        showLock("英雄达到" + std::to_string(base->lockStar) + "星后解锁");
        return;
    }
    if (drill->lv >= base->lvMax) {
        showMax();
        return;
    }
    show(m_ui.pImgMax, false);
    show(m_ui.pPnlLock, false);
    if (m_ui.pBtnDrill != nullptr) {
        m_ui.pBtnDrill->setVisible(true);
        // The button may have been hidden by showMax or dimmed by showLock for the drill shown
        // before, so both states are undone here.
        m_ui.pBtnDrill->setBright(true);
        m_ui.pBtnDrill->setHighlighted(false);
    }
    drawCosts(base->itemA, base->itemB, TrainModel::baseDrillCoin(*base, drill->lv));
}

// Fills the panel for a child drill. Its row in the table stands for one level of the drill, so
// level and coin cost come from the row itself, while drillInfo supplies the level of the base
// drill it belongs to.
void TrainLayer::updateChildRightUI(int64_t childId) {
    TrainModel* model = TrainModel::getInstance();
    const drillInfo* drill = model->getSingleBaseParamByChildId(m_heroTemplateId, childId);
    const train_baseParam* base = model->getSingleBaseByChildId(childId);
    const train_childParam* child = model->getSingleChildById(childId);
    if (drill == nullptr || base == nullptr || child == nullptr) return;
    // A child drill has two thresholds, both measured against the base drill's level: lockLv opens
    // it and drillLv allows the next training. With lockLv 10, drillLv 15 and the base at 12, the
    // panel shows the level and the gain heading, yet the lock text asks for level 15.
    const bool unlocked = child->lockLv <= drill->lv;
    if (m_ui.pImgIcon != nullptr) m_ui.pImgIcon->loadTexture(kPictureFolder + std::to_string(child->res) + ".png");
    setTextOutlined(m_ui.pLabName, child->name, kTitleStroke, 2);
    setTextOutlined(m_ui.pLabTypeName, child->type, kTitleStroke, 2);
    setTextOutlined(m_ui.pLabCount, unlocked ? std::to_string(child->level) : "未解锁", kTitleStroke, 2);
    setTextOutlined(m_ui.pLabDrillTips, child->tips, engine::Color3B(0, 0, 0), 2);
    if (m_ui.pImgTitle != nullptr) m_ui.pImgTitle->loadTexture(unlocked ? kGainTitle : kLockedTitle);
    drawAttributes(child->attriList, child->level);
    if (!unlocked) {
        showLock(base->name + "达到" + std::to_string(child->lockLv) + "级后解锁");
        return;
    }
    if (child->level >= child->lvMax) {
        showMax();
        return;
    }
    show(m_ui.pImgMax, false);
    if (m_ui.pBtnDrill != nullptr) {
        // Made visible before the drillLv check, because showLock dims the button but does not
        // bring back one that showMax hid.
        m_ui.pBtnDrill->setVisible(true);
        m_ui.pBtnDrill->setHighlighted(false);
    }
    if (drill->lv < child->drillLv) {
        showLock(base->name + "达到" + std::to_string(child->drillLv) + "级后可训练");
        return;
    }
    // Brightened after the last lock check, so a drill that cannot be trained yet keeps the dimmed
    // button showLock gave it.
    if (m_ui.pBtnDrill != nullptr) m_ui.pBtnDrill->setBright(true);
    show(m_ui.pPnlLock, false);
    drawCosts(child->itemA, child->itemB, child->coin);
}

void TrainLayer::showLock(const std::string& text) {
    show(m_ui.pPnlLock, true);
    show(m_ui.pPnlHaveItem, false);
    show(m_ui.pPnlNoItem, false);
    show(m_ui.pImgMax, false);
    // Dimmed only: a button left visible stays touchable, and the drill checks refuse.
    if (m_ui.pBtnDrill != nullptr) m_ui.pBtnDrill->setBright(false);
    if (m_ui.pPnlLock == nullptr) return;
    engine::ui::Text* tips = nullptr;
    bindWidgets(m_ui.pPnlLock, {{"Lab_Tips", &tips, useUiFont}});
    setTextOutlined(tips, text, kLockStroke, 1);
}

// At the top level there is nothing left to pay or wait for, so the lock, both cost panels and the
// button give way to the max picture.
void TrainLayer::showMax() {
    show(m_ui.pImgMax, true);
    show(m_ui.pPnlLock, false);
    show(m_ui.pPnlHaveItem, false);
    show(m_ui.pPnlNoItem, false);
    show(m_ui.pBtnDrill, false);
}

// Draws one row per attribute by cloning the template panel and stacking the copies downwards from
// its position. The amount is the table value times the level: 3.5 at level 4 reads "+14".
void TrainLayer::drawAttributes(const std::vector<train_attriValue>& list, int level) {
    engine::ui::Layout* model = m_ui.pPnlAttri;
    if (model == nullptr || model->getParent() == nullptr) return;
    engine::Node* parent = model->getParent();
    while (engine::Node* old = parent->getChildByName(kAttriPanelName)) old->removeFromParent();
    if (list.empty()) train::tip("请检查配表属性, 谢谢");
    // Row i sits i steps below the template, a step being its height plus a gap of 4: with height
    // 30 and origin y 200, the rows stand at 200, 166 and 132.
    const engine::Vec2 origin = model->getPosition();
    const float step = model->getContentSize().height + 4;
    for (size_t i = 0; i < list.size(); ++i) {
        const train_attriValue& attri = list[i];
        engine::ui::Widget* row = model->clone();
        row->setVisible(true);
        engine::ui::Text* name = nullptr;
        engine::ui::Text* amount = nullptr;
        bindWidgets(row, {{"Lab_Attribute", &name, useUiFont}, {"Lab_Addition", &amount, useUiFont}});
        if (name != nullptr) name->setString(attri.name);
        if (amount != nullptr) amount->setString(gainText(attri, attri.value * static_cast<float>(level)));
        row->setPosition(engine::Vec2(origin.x, origin.y - static_cast<float>(i) * step));
        // This name is how the next call finds the old rows and removes them. Without it, rows of
        // earlier drills would pile up under the new ones.
        row->setName(kAttriPanelName);
        parent->addChild(row);
    }
}

// Shows the coin cost in one of two panels and up to two materials. A toolId of 0 means the slot
// is unused: both unused selects the panel without items, one unused centres the other material,
// and none unused draws the pair.
void TrainLayer::drawCosts(const train_tool& itemA, const train_tool& itemB, int coin) {
    const bool noItems = itemA.toolId == 0 && itemB.toolId == 0;
    show(m_ui.pPnlHaveItem, !noItems);
    show(m_ui.pPnlNoItem, noItems);
    engine::ui::Layout* costPanel = noItems ? m_ui.pPnlNoItem : m_ui.pPnlHaveItem;
    if (costPanel != nullptr) {
        engine::ui::Text* cost = nullptr;
        bindWidgets(costPanel, {{"Lab_Cost", &cost, useUiFont}});
        if (cost != nullptr) cost->setString(std::to_string(coin));
    }
    if (noItems || m_ui.pPnlHaveItem == nullptr) return;
    engine::ui::Layout* item1 = nullptr;
    engine::ui::Layout* item2 = nullptr;
    bindWidgets(m_ui.pPnlHaveItem, {{"Pnl_Item1", &item1}, {"Pnl_Item2", &item2}});
    if (item1 == nullptr || item2 == nullptr) return;
    if (itemA.toolId == 0 || itemB.toolId == 0) {
        // The header of the drill shown before is still a child of this panel, so it goes before
        // drawItem adds the new one.
        item1->removeAllChildren();
        item1->setVisible(true);
        const engine::Size whole = m_ui.pPnlHaveItem->getContentSize();
        const engine::Size own = item1->getContentSize();
        // Centres the panel by its lower left corner: in a width of 300 a panel 80 wide gets x =
        // 150 - 40 = 110.
        item1->setPosition(engine::Vec2(whole.width / 2 - own.width / 2, whole.height / 2 - own.height / 2));
        item2->setVisible(false);
        drawItem(item1, itemA.toolId != 0 ? itemA : itemB);
        return;
    }
    for (engine::ui::Layout* panel : {item1, item2}) {
        panel->removeAllChildren();
        panel->setVisible(true);
    }
    // The one-material layout moves item1 to the middle, so the pair has to be put back at its
    // stored places.
    item1->setPosition(m_item1Pos);
    item2->setPosition(m_item2Pos);
    drawItem(item1, itemA);
    drawItem(item2, itemB);
}

// Adds an item icon with "held/needed" below it. With 3 held of 5 the number turns red and a touch
// leads to onBtnMatClicked; with 5 of 5 it turns green and the icon offers its tips instead.
void TrainLayer::drawItem(engine::ui::Layout* panel, const train_tool& item) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    int owned = 0;
    if (item.toolId == kGold) {
        owned = player->gold;
    } else if (item.toolId == kCoin) {
        owned = player->coin;
    } else {
        owned = ToolModel::getInstance()->searchNumByTemplateId(item.toolId);
    }
    UIToolHeader* head = UIToolHeader::create(item.toolId);
    if (head == nullptr) return;
    head->setScale(0.6f);
    head->setPosition(centreOf(panel));
    head->setBottomNum(std::to_string(owned) + "/" + std::to_string(item.toolNum));
    panel->addChild(head);
    if (owned < item.toolNum) {
        // Copied to a local so that the listener holds the id by value and does not depend on the
        // item reference after this call.
        const int toolId = item.toolId;
        head->setTouchEnabled(true);
        head->addTouchEventListener([this, toolId](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnMatClicked(sender, type, toolId);
        });
        head->setBottomNumColor(engine::Color3B(217, 46, 46));
        head->setAddCornerIcon(true);
    } else {
        head->setTipsEnabled(true);
        head->showMatEffect(true);
        head->setBottomNumColor(engine::Color3B(84, 221, 81));
    }
}

// Finds the button of a drill in a flat list of five rows with three places each: place 0 is the
// base drill, 1 and 2 its children. A child id is first traced to its base drill. Base id 12 with
// index 2 gives row 1 and entry 1 * 3 + 2 = 5. An unknown child leaves row at -1, and out-of-range
// input gives nullptr.
engine::ui::Button* TrainLayer::getDrillUIBtn(int64_t drillId, int index) {
    int64_t row = -1;
    if (drillId < 100) {
        row = drillId - 11;
    } else if (const drillInfo* drill =
                   TrainModel::getInstance()->getSingleBaseParamByChildId(m_heroTemplateId, drillId)) {
        row = drill->id - 11;
    }
    if (row < 0 || row > 4 || index < 0 || index > 2) return nullptr;
    const size_t at = static_cast<size_t>(row) * 3 + static_cast<size_t>(index);
    return at < m_ui.drillBtns.size() ? m_ui.drillBtns[at] : nullptr;
}

// Checks a press on the drill button and sends the request. The first condition that fails ends it
// with its own message or window, in the order lock, level, materials, coins, drill points.
// Nothing is deducted here.
void TrainLayer::onEventTrain() {
    // Each request pays: a press while one is under way would pay twice.
    if (m_controller.isDrillInFlight()) return;
    TrainModel* model = TrainModel::getInstance();
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
    const bool isBase = m_selDrillId < 100;
    const drillInfo* drill =
        isBase ? (m_selDrillId >= 0 ? model->getSingleBaseParamById(m_heroTemplateId, static_cast<int>(m_selDrillId))
                                    : nullptr)
               : model->getSingleBaseParamByChildId(m_heroTemplateId, m_selDrillId);
    // For a base drill child stays null, and for a child drill base does. The check below demands
    // the one that applies, so the choices by isBase after it never follow a null pointer.
    const train_baseParam* base = isBase && drill != nullptr ? model->getSingleBaseById(drill->id) : nullptr;
    const train_childParam* child = isBase ? nullptr : model->getSingleChildById(m_selDrillId);
    if (hero == nullptr || drill == nullptr || (isBase ? base == nullptr : child == nullptr)) return;
    const train_tool& itemA = isBase ? base->itemA : child->itemA;
    const train_tool& itemB = isBase ? base->itemB : child->itemB;
    // A base drill's coin price is worked out from its current level, while a child drill's is
    // fixed in its row. This is the same price the panel shows.
    const int coin = isBase ? TrainModel::baseDrillCoin(*base, drill->lv) : child->coin;
    if (isBase ? !drill->isUnlock : drill->lv < child->lockLv) return train::tip("功法未解锁");
    // A base drill cannot pass the hero's level: at hero level 20, a drill at 19 may still go to
    // 20, and one at 20 is refused.
    if (isBase && drill->lv >= hero->level) return train::tip("请先提升英雄等级");
    if (!isBase && drill->lv < child->drillLv) return train::tip("请先提升基础功法等级");
    for (const train_tool* item : {&itemA, &itemB}) {
        if (item->toolId != 0 && ToolModel::getInstance()->searchNumByTemplateId(item->toolId) < item->toolNum) {
            return train::tip("训练材料不足");
        }
    }
    if (MainModel::getInstance()->getMainParam()->coin < coin) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN);
        if (running != nullptr && buy != nullptr) running->addChild(buy);
        return;
    }
    if (model->getDrillPoint() < 1) return offerRefill();
    // The model learns which drill is under way before the message leaves. It is keyed by the
    // hero's template id, whereas the message carries the hero's own id.
    model->setCurDrillId(m_heroTemplateId, m_selDrillId);
    m_controller.sendDrillMsg(hero->id, std::to_string(m_selDrillId));
}

// Redraws the screen after a drill has gone through and starts the effects. It must run once per
// completed drill, since for a child drill it moves the selection on by one level.
void TrainLayer::updateDrillUI() {
    TrainModel* model = TrainModel::getInstance();
    if (m_ui.pLabPoint != nullptr) m_ui.pLabPoint->setString(std::to_string(model->getDrillPoint()));
    if (m_ui.pLabPower != nullptr) {
        const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
        m_ui.pLabPower->setString(hero != nullptr ? std::to_string(hero->battlePower) : "");
    }
    if (m_selDrillId < 100) {
        updateBaseRightUI(m_selDrillId);
        const drillInfo* drill = m_selDrillId >= 0
                                     ? model->getSingleBaseParamById(m_heroTemplateId, static_cast<int>(m_selDrillId))
                                     : nullptr;
        const train_baseParam* base = drill != nullptr ? model->getSingleBaseById(drill->id) : nullptr;
        if (base == nullptr) return train::tip(kTableFault);
        if (engine::ui::Button* button = getDrillUIBtn(m_selDrillId, 0)) {
            engine::ui::Text* label = nullptr;
            bindWidgets(button, {{"Lab_Level", &label}});
            setTextOutlined(label, "Lv." + std::to_string(drill->lv), engine::Color3B(115, 8, 8), 2);
        }
        // The amount shown is value times level, so one more level adds exactly the table value
        // and the list can float up as it is.
        playDrillAni(base->attriList);
        return;
    }
    // Each level of a child drill has its own id, and the next level is the next number: a
    // selected 1101 becomes 1102. From here on m_selDrillId names the new level and m_selDrillId -
    // 1 the old one.
    ++m_selDrillId;
    const train_childParam* before = model->getSingleChildById(m_selDrillId - 1);
    const train_childParam* after = model->getSingleChildById(m_selDrillId);
    if (before == nullptr || after == nullptr) return train::tip(kTableFault);
    if (engine::ui::Button* button = getDrillUIBtn(m_selDrillId, after->pos)) {
        const int64_t id = m_selDrillId;
        // The earlier listener captured the id of the old level. Unless it is replaced, a later
        // press on this button would select that level again.
        button->addTouchEventListener([this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onClickDrill(sender, type, id, false);
        });
        engine::ui::Text* label = nullptr;
        bindWidgets(button, {{"Lab_Level", &label}});
        setTextOutlined(label, "Lv." + std::to_string(after->level), engine::Color3B(115, 8, 8), 2);
    }
    updateChildRightUI(m_selDrillId);
    std::vector<train_attriValue> gains;
    // The floating gain is the difference between the two rows, matched by key because their order
    // may differ: 30 before and 45 now floats "+15". An attribute found in one row but not in the
    // other is left out.
    for (const train_attriValue& old : before->attriList) {
        for (const train_attriValue& now : after->attriList) {
            if (now.key != old.key) continue;
            train_attriValue gain = old;
            gain.value = now.value - old.value;
            gains.push_back(gain);
            break;
        }
    }
    playDrillAni(gains);
}

// Runs two things side by side: the level-up effect on the icon, whose end leads to playUnlockAni,
// and a timer that releases the gains one at a time. Without an icon there is no end to wait for,
// so the unlock step follows at once.
void TrainLayer::playDrillAni(std::vector<train_attriValue> gains) {
    if (m_ui.pImgIcon != nullptr) {
        engine::Armature* effect = playOnce(kLevelUpArmature, "Animation1", m_ui.pImgIcon);
        whenMovementEnds(effect, [this](engine::Armature* ended) {
            ended->removeFromParent();
            playUnlockAni();
        });
    } else {
        playUnlockAni();
    }
    engine::Node* parent = m_ui.pRoot != nullptr
                               ? engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(m_ui.pRoot, "Img_di3")
                               : nullptr;
    if (parent == nullptr) return;
    // Each run numbers its own texts: runs that overlap do not share a count.
    const std::string key = kGainKey + std::to_string(++m_gainRuns);
    // The counter is shared because the callback is not mutable and could not advance a plain
    // captured number.
    auto next = std::make_shared<size_t>(0);
    schedule(
        [this, gains = std::move(gains), next, parent, key](float) {
            // Tested before indexing, so an empty list merely ends the timer. With two gains, the
            // third tick does so.
            if (*next >= gains.size()) {
                unschedule(key);
                return;
            }
            floatGain(parent, gains[*next], static_cast<int>(*next));
            ++*next;
        },
        6 * kGainUnit, engine::kRepeatForever, 0.000001f, key);
}

// Builds one "name +amount" line that rises, swells, fades and then removes itself.
void TrainLayer::floatGain(engine::Node* parent, const train_attriValue& gain, int index) {
    const float t = kGainUnit;
    engine::ui::Layout* line = engine::ui::Layout::create();
    line->setContentSize(engine::Size(200, 50));
    line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Each further line starts 15 lower: index 0 at y 440, 1 at 425, 2 at 410. Lines that are on
    // screen together therefore do not start on the same spot.
    line->setPosition(engine::Vec2(180, 400 + 40 - 15 * static_cast<float>(index)));
    parent->addChild(line);
    const auto text = [](const std::string& value) {
        engine::ui::Text* label = engine::ui::Text::create(value, SystemUtils::getFontFileName(), 26);
        label->setTextColor(engine::Color4B(31, 255, 8, 255));
        setTextAddStroke(label, engine::Color3B(16, 19, 119), 2);
        label->setAnchorPoint(engine::Vec2(0, 0));
        return label;
    };
    engine::ui::Text* name = text(gain.name);
    name->setPosition(engine::Vec2(45, 4));
    engine::ui::Text* amount = text(gainText(gain, gain.value));
    // Placed behind the name by its measured width: a name 80 wide puts the amount at 45 + 80 + 15
    // = 140.
    amount->setPosition(engine::Vec2(45 + name->getContentSize().width + 15, 4));
    line->addChild(name);
    line->addChild(amount);
    // The steps last 5, 5, 20 and 5 units, 35 in all, and lift the line by 21 + 5 + 102 + 22 =
    // 150. A new line comes every 6 units, so several are in the air at once.
    line->runAction(engine::Sequence::create(
        {engine::EaseSineOut::create(engine::Spawn::create(
             {engine::ScaleTo::create(5 * t, 1.5f), engine::MoveBy::create(5 * t, engine::Vec2(0, 21))})),
         engine::EaseSineIn::create(engine::Spawn::create(
             {engine::ScaleTo::create(5 * t, 1.0f), engine::MoveBy::create(t, engine::Vec2(0, 5))})),
         engine::MoveBy::create(20 * t, engine::Vec2(0, 102)),
         engine::Spawn::create({engine::FadeOut::create(5 * t), engine::MoveBy::create(5 * t, engine::Vec2(0, 22))}),
         engine::RemoveSelf::create()}));
}

// Plays the unlock effect on child drills the base drill has just opened and refreshes the middle
// part. For a selected child drill the search is skipped and the last line alone applies.
void TrainLayer::playUnlockAni() {
    TrainModel* model = TrainModel::getInstance();
    if (m_selDrillId < 100) {
        const drillInfo* drill = m_selDrillId >= 0
                                     ? model->getSingleBaseParamById(m_heroTemplateId, static_cast<int>(m_selDrillId))
                                     : nullptr;
        if (drill == nullptr || model->getSingleBaseById(drill->id) == nullptr) return;
        for (int slot = 1; slot <= 2; ++slot) {
            const train_childParam* child = model->getSingleChildById(slot == 1 ? drill->childId1 : drill->childId2);
            // Equality picks out the very drill that opens the child: with lockLv 10 the effect
            // plays on reaching 10 and not again at 11.
            if (child == nullptr || drill->lv != child->lockLv) continue;
            // The slot number doubles as the place in the button row, where 0 belongs to the base
            // drill.
            engine::ui::Button* button = getDrillUIBtn(m_selDrillId, slot);
            if (button == nullptr) continue;
            playUnlockOn(button);
            m_unlockPlayed = true;
            updateMidUI(false, true);
        }
    }
    if (!m_unlockPlayed) updateMidUI(false, true);
}

void TrainLayer::playUnlockOn(engine::ui::Button* button) {
    engine::Armature* effect = playOnce(kUnlockArmature, "Animation1_Copy1", button);
    // The effect sits on a button that stays in use, so it is taken off once its movement ends.
    whenMovementEnds(effect, [](engine::Armature* ended) { ended->removeFromParent(); });
}

// Slides the hero list in from the left and fades the drill panel in.
void TrainLayer::playEnterAni() {
    if (m_ui.pRoot == nullptr) return;
    engine::ui::Layout* heroes = nullptr;
    engine::ui::Layout* drill = nullptr;
    bindChildWidgets(m_ui.pRoot, {{"Panel_liebiao", &heroes}, {"Pnl_Drill", &drill}});
    if (heroes != nullptr) {
        // Every training state plays it again: it starts from where the layout put the panel.
        const engine::Vec2 home = m_heroPanelHome;
        // A slide still running would add its movement to the new one. Stopping it and starting
        // from the stored home keeps repeated calls from shifting the panel: with home x 120 it
        // starts at 20 each time.
        heroes->stopAllActions();
        heroes->setPosition(home - engine::Vec2(100, 0));
        heroes->runAction(
            engine::Sequence::create({engine::EaseSineOut::create(engine::MoveBy::create(0.2f, engine::Vec2(100, 0))),
                                      engine::CallFunc::create([heroes, home] { heroes->setPosition(home); })}));
    }
    if (drill != nullptr) drill->runAction(engine::EaseSineOut::create(engine::FadeIn::create(0.5f)));
}

// Reached from the icon of a material the player is short of. It acts on release and opens the
// equipSource route for that tool id.
void TrainLayer::onBtnMatClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int toolId) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    routes::equipSource.make(this, 0, toolId);
}
