/*
 * Builds the row of skill slots for the own side's heroes and keeps it in step with the fight
 * model. initSkill creates the bar anew from the model and ends with updateUI, which refreshes the
 * items listed in m_vecItem. A touch reads the ready flag that updateUI last stored in its item,
 * then asks the model again before it launches the skill. The bar node holds both the slots and
 * the tip as children, so replacing the bar takes them all away and the list must be refilled with
 * it.
 */
#include "FightModule/Screens/LayerManualSkill.h"

#include "FightModule/ActiveSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/SceneFight.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SkillTips.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kLightLoop = "loop";
constexpr const char* kLightTouch = "touch";

constexpr float kSlideSeconds = 0.13f;
constexpr float kSlideDepth = -150.0f;
// The outer slots stand higher; a notched 2436-pixel frame lifts the whole bar.
constexpr float kOuterY = 27.0f;
constexpr float kInnerY = 16.0f;
constexpr float kMiddleY = 12.0f;
constexpr float kNotchedFrameWidth = 2436.0f;
constexpr float kNotchedLift = 35.0f;
const engine::Vec2 kTipOffset(-60.0f, 170.0f);

const engine::Color4B kNameStroke(130, 43, 43, 255);

void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Gives the row a shallow curve: slots 0 to 5 stand at 27, 16, 12, 12, 16 and 27. A seventh slot
// and those after it take the default, 12.
float slotY(size_t index) {
    switch (index) {
        case 0:
        case 5: return kOuterY;
        case 1:
        case 4: return kInnerY;
        default: return kMiddleY;
    }
}

bool notchedFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == kNotchedFrameWidth;
}

// The glow of a ready skill loops; an unready one shows none.
void showGlow(UIManualSkillItem* item) {
    engine::Armature* light = item->getAniLight();
    const bool enable = item->isSkillEnable();
    light->setVisible(enable);
    // A loop that is already running is left alone, so frequent refreshes do not restart it from
    // its first frame.
    if (enable && !light->getAnimation()->isPlaying()) light->getAnimation()->play(kLightLoop);
}

}  // namespace

LayerManualSkill* LayerManualSkill::create() { return engine::createInitialised(new LayerManualSkill()); }

bool LayerManualSkill::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerManualSkill::initUI() { initSkill(); }

void LayerManualSkill::onEnter() {
    Layer::onEnter();
    m_pSceneFight = dynamic_cast<SceneFight*>(getParent());
    if (!m_pSlotBar) return;
    // The place set by initSkill is the goal of the slide. It is read before the bar is lowered by
    // 150, because MoveTo needs the absolute end point.
    const engine::Vec2 place = m_pSlotBar->getPosition();
    m_pSlotBar->setPosition(place + engine::Vec2(0, kSlideDepth));
    m_pSlotBar->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, place)));
}

void LayerManualSkill::onExit() { Layer::onExit(); }

SceneFight* LayerManualSkill::sceneFight() const {
    return m_pSceneFight ? m_pSceneFight : dynamic_cast<SceneFight*>(getParent());
}

// Rebuilds all slots instead of patching them, so a hero who joined during the fight gets one and
// a hero no longer in the model loses it.
void LayerManualSkill::initSkill() {
    if (m_pSlotBar) m_pSlotBar->removeFromParent();
    m_pSlotBar = engine::Node::create();
    m_vecItem.clear();

    FightModel* model = FightModel::getInstance();
    // Grid positions with an active skill, in ascending order, filled up with -1 to six. Skills at
    // 1, 4 and 7 give 1, 4, 7, -1, -1, -1; if there are more than six, they are all kept.
    std::vector<int> entries;
    for (int position = 0; position < kGridSize; ++position) {
        const Fighter* hero = model->getHeroByIndex(position);
        if (hero && hero->getActiveSkill()) entries.push_back(position);
    }
    while (entries.size() < static_cast<size_t>(kMinSlots)) entries.push_back(-1);

    const float lift = notchedFrame() ? kNotchedLift : 0.0f;
    engine::Size slot;
    for (size_t k = 0; k < entries.size(); ++k) {
        auto* root = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("LayerManualSkill", kLayoutFile));
        UIManualSkillItem* item = UIManualSkillItem::create(root);
        if (!item) continue;
        slot = item->getContentSize();
        item->setPosition(engine::Vec2((slot.width + kSlotGap) * static_cast<float>(k), slotY(k) + lift));
        item->setHeroIndex(entries[k]);
        const Fighter* hero = model->getHeroByIndex(entries[k]);
        ActiveSkill* skill = hero ? hero->getActiveSkill() : nullptr;
        if (skill) {
            if (engine::ui::Button* button = item->getBtnSkill()) {
                button->setTouchEnabled(true);
                // The listener keeps bare pointers to the layer and the item, so neither may be
                // freed while the button can still be touched.
                button->addTouchEventListener(
                    [this, item](engine::Ref* sender, TouchType type) { onBtnSkill(sender, type, item); });
            }
            if (engine::ui::Text* name = item->getLabName()) {
                name->setString(hero->getName());
                name->enableOutline(kNameStroke, 3);
            }
            setShown(item->getImgLocked(), false);
            if (engine::Sprite* icon =
                    engine::Sprite::create(ResourceUtils::getSmallIconPath(skill->getSkillResId()))) {
                icon->setAnchorPoint(engine::Vec2(0, 0));
                if (item->getPanelSkill()) item->getPanelSkill()->addChild(icon);
                item->setSkillIcon(icon);
            }
            item->setSkillId(skill->getSkillId());
        } else {
            setShown(item->getLabName(), false);
            setShown(item->getImgLocked(), true);
            setShown(item->getLabSpEnough(), false);
            setShown(item->getLabSpShort(), false);
            if (item->getBtnSkill()) item->getBtnSkill()->setTouchEnabled(false);
            setShown(item->getAniLight(), false);
            setShown(item->getAniCDNum(), false);
        }
        m_pSlotBar->addChild(item);
        m_vecItem.push_back(item);
    }

    // The width counts the gaps between slots but none after the last: six slots of 100 give 6 *
    // 100 + 15 * 5 = 675. With the anchor at 0.5 the bar is then centred on the layer.
    const float count = static_cast<float>(entries.size());
    m_pSlotBar->setContentSize(engine::Size(count * slot.width + kSlotGap * (count - 1), slot.height));
    m_pSlotBar->setAnchorPoint(engine::Vec2(0.5f, 0));
    m_pSlotBar->setPosition(engine::Vec2(getContentSize().width / 2, 0));
    addChild(m_pSlotBar);
    // Has to come last, because it works through m_vecItem to fill in costs, cooldowns and shades.
    updateUI(false);
}

void LayerManualSkill::updateUI(bool) {
    FightModel* model = FightModel::getInstance();
    for (UIManualSkillItem* item : m_vecItem) {
        const Fighter* fighter = model->getFighter(kMySide, item->getHeroIndex());
        if (!fighter) continue;
        ActiveSkill* skill = fighter->getActiveSkill();
        if (!skill || !skill->isActiveSkill()) {
            engine::log("ActiveSkill[%d] error in updateUISkill", item->getHeroIndex());
            continue;
        }
        const bool alive = fighter->isAlive();
        const std::string cost = std::to_string(skill->getSpCost());
        const bool enough = skill->isSpEnough();
        // The cost has two labels, one for enough skill points and one for too few. One gets the
        // text and is shown, the other is hidden.
        engine::ui::Text* shown = enough ? item->getLabSpEnough() : item->getLabSpShort();
        if (shown) {
            shown->setString(cost);
            shown->setVisible(true);
        }
        setShown(enough ? item->getLabSpShort() : item->getLabSpEnough(), false);
        item->setSkillIconGray(!alive);
        item->setCurCD(skill->getCurrentCD());

        // Two separate answers: onJudgeStart drives the controlled mark, while isEnabledFor drives
        // the shade, the glow and whether a tap will count.
        const bool free = skill->onJudgeStart();
        const bool enable = skill->isEnabledFor(*fighter);
        setShown(item->getImgShade(), !enable);
        item->setSkillEnable(enable);
        setShown(item->getImgClickable(), false);
        setShown(item->getImgBorder(), false);
        setShown(item->getAniLight(), enable);
        setShown(item->getImgControlled(), !free);
        setShown(item->getAniCDNum(), alive);
        // An unchanged cooldown settles the glow at once. After a change, say from 3 to 2, the
        // glow is left to the callback given to playCDAni, which reads the item's ready flag when
        // it runs and not now.
        if (item->getLastCD() == item->getCurCD()) {
            showGlow(item);
        } else {
            item->playCDAni([item] { showGlow(item); });
        }
    }
}

void LayerManualSkill::removeTip() {
    if (!m_pSlotBar) return;
    if (engine::Node* tip = m_pSlotBar->getChildByName(kTipName)) tip->removeFromParent();
}

void LayerManualSkill::onBtnSkill(engine::Ref*, engine::ui::Widget::TouchEventType type, UIManualSkillItem* item) {
    if (!item) return;
    switch (type) {
        case TouchType::BEGAN:
            removeTip();
            if (SkillTips* tip = SkillTips::create()) {
                m_pSlotBar->addChild(tip, kTipZOrder);
                tip->setName(kTipName);
                tip->setSkill(item->getSkillId(), 0);
                tip->setPosition(item->getPosition() + kTipOffset);
            }
            break;
        case TouchType::MOVED: break;
        case TouchType::CANCELED: removeTip(); break;
        case TouchType::ENDED: {
            removeTip();
            if (!item->isSkillEnable()) break;
            // The ready flag dates from the last updateUI, so the fighter's life and skill are
            // checked again on the model as it is now.
            const Fighter* fighter = FightModel::getInstance()->getFighter(kMySide, item->getHeroIndex());
            ActiveSkill* skill = fighter ? fighter->getActiveSkill() : nullptr;
            if (!fighter || !fighter->isAlive() || !skill || !skill->isActiveSkill()) break;
            skill->launchSkill();
            SceneFight* scene = sceneFight();
            // The purchase spends points that the whole side shares, so the head-up display and
            // the other slots are refreshed as well.
            if (LayerFightInfo* hud = scene ? scene->getLayerFightInfo() : nullptr) hud->updateUI();
            updateUI(true);
            // This has to follow updateUI, which may just have hidden the glow. Clearing the ready
            // flag then blocks a second tap until a later updateUI sets it again.
            item->getAniLight()->setVisible(true);
            item->getAniLight()->getAnimation()->play(kLightTouch);
            item->setSkillEnable(false);
            break;
        }
    }
}
