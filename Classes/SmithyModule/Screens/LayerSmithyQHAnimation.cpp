/*
 * Plays the effects that follow a strengthen or an advance: an armature animation on the page's
 * panel, and a title picture that pops, climbs and fades through the shared rise sequence. Once
 * the title has settled, startAttrLabels uses the scheduler to float one gain label per attribute
 * line, each with a rise of its own. On the strengthen page the end of that label run refreshes
 * the page, while the advance page passes no refresh to it. The callbacks run long after the play
 * methods have returned and reach the widgets through the layer.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "SmithyModule/Screens/SmithyAttrText.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

// Seconds in one step, the unit of the timings below: 5 steps are 0.2 s, 20 steps 0.8 s.
constexpr float kStep = 0.04f;
constexpr float kX = 290.0f;
constexpr float kY = 400.0f;
constexpr int kAnimationZ = 9;
// Folder, file and armature name alike, so the three have to stay equal.
constexpr const char* kHammer = "Aniqianghua";

// Pop, settle, (the middle call), climb and vanish, then the end call; settle's rise lasts
// `settleSteps` steps.
engine::Sequence* rise(int settleSteps, std::function<void()> middle, std::function<void()> end) {
    using namespace engine;
    // With 5 settle steps the parts take 0.2 + 0.2 + 0.8 + 0.2 = 1.4 s, and the middle call comes
    // at 0.4 s. A Spawn lasts as long as its longest part, so 1 settle step makes the small rise
    // quicker but moves neither time. The node climbs 21 + 5 + 102 + 22 = 150 in all. An empty
    // middle is swapped for a no-op because calling an empty std::function throws.
    return Sequence::create(
        {Spawn::create(EaseSineOut::create(ScaleTo::create(5 * kStep, 1.5f)),
                       EaseSineOut::create(MoveBy::create(5 * kStep, Vec2(0, 21))), nullptr),
         Spawn::create(EaseSineIn::create(ScaleTo::create(5 * kStep, 1.0f)),
                       EaseSineIn::create(MoveBy::create(static_cast<float>(settleSteps) * kStep, Vec2(0, 5))),
                       nullptr),
         CallFunc::create(middle ? std::move(middle) : [] {}), MoveBy::create(20 * kStep, Vec2(0, 102)),
         Spawn::create(FadeOut::create(5 * kStep), MoveBy::create(5 * kStep, Vec2(0, 22)), nullptr),
         CallFunc::create(std::move(end))});
}

// The centre anchor lets rise scale the panel about its middle, children included.
engine::ui::Layout* centredPanel(float width, float height, const engine::Vec2& where) {
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setContentSize(engine::Size(width, height));
    panel->setPosition(where);
    return panel;
}

}  // namespace

// Returns at once; the rest is a chain of callbacks: title settled, labels run, then
// updateOpPanel(false). The level count is both the number in the title and the factor for the
// gains.
void LayerSmithy::playQHAnimation(int levels, bool critical) {
    UI_Smithy_QH& qh = m_ui.qh;
    if (qh.pPnlQH == nullptr) return;
    // Nothing in this method enables the buttons again; that is left to what runs later.
    for (engine::ui::Button* button : {qh.pBtnQH1, qh.pBtnQHN, qh.pBtnQHHorseBook}) {
        if (button != nullptr) button->setEnabled(false);
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Image/") + kHammer + "/" + kHammer +
                                                                    ".ExportJson");
    // Without an armature only this animation is skipped; the title and the labels still run.
    if (engine::Armature* armature = engine::Armature::create(kHammer)) {
        armature->setPosition(engine::Vec2(113, 535));
        qh.pPnlQH->addChild(armature, kAnimationZ);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* self, engine::MovementEventType event, const std::string& name) {
                movementEventCallFunc(self, event, name);
            });
        armature->getAnimation()->play("Ani_QH");
    }
    if (critical) {
        engine::ui::ImageView* badge = engine::ui::ImageView::create("Image/UIEquip/icon/img_baoji.png");
        badge->setPosition(engine::Vec2(kX, kY + 40));
        qh.pPnlQH->addChild(badge, kAnimationZ);
        // The badge starts 60 above the title panel (440 against 380) and runs the same sequence,
        // so the two rise together at a constant distance.
        badge->runAction(rise(5, nullptr, [badge] { badge->removeFromParent(); }));
    }
    engine::ui::Layout* panel = centredPanel(255, 50, engine::Vec2(kX + 15, kY - 20));
    qh.pPnlQH->addChild(panel, kAnimationZ);
    engine::ui::ImageView* plus = engine::ui::ImageView::create("Image/UIEquip/icon/img_qianghuadengji+.png");
    plus->setPosition(engine::Vec2(panel->getContentSize().width / 2 - 20, panel->getContentSize().height / 2));
    panel->addChild(plus);
    engine::ui::Text* count = engine::ui::Text::create(std::to_string(levels), SystemUtils::getFontFileName(), 50);
    count->setAnchorPoint(engine::Vec2(0, 0.5f));
    count->setColor(engine::Color3B(243, 222, 152));
    setTextAddStroke(count, engine::Color3B(227, 28, 3), 1);
    count->setPosition(engine::Vec2(plus->getContentSize().width, plus->getContentSize().height / 2));
    panel->addChild(count);
    // The labels start 0.4 s in. The attribute vector is handed over by address, so its content is
    // read then and not when the animation starts.
    panel->runAction(rise(
        5,
        [this, levels] {
            startAttrLabels(m_ui.qh.pPnlQH, &m_QHParam.vecAttr, levels, kAnimationZ, [this] { updateOpPanel(false); });
        },
        [panel] { panel->removeFromParent(); }));
}

// The lines are kept as a pointer and read on each tick, so the vector and the parent must outlive
// the run. An empty refresh is allowed.
void LayerSmithy::startAttrLabels(engine::Node* parent, const std::vector<tagAttrParam>* lines, int times, int z,
                                  std::function<void()> refresh) {
    // Each run counts its own labels under its own key: a run started while another
    // runs neither shares the counter nor is dropped by the scheduler as a repeated key.
    struct Run {
        int counter = 0;
        int alive = 0;
        bool done = false;
    };
    // Shared ownership, because the scheduler callback and the label callbacks end at different
    // times, all after this method has returned.
    auto run = std::make_shared<Run>();
    const std::string key = "attrValue" + std::to_string(++m_nAttrLabelRun);
    // Once per run, after its last line: at the first label end, or at once without labels.
    auto refreshOnce = [run, refresh] {
        // Clearing the flag below turns the ends of the remaining labels into no-ops.
        if (!run->done || !refresh) return;
        run->done = false;
        refresh();
    };
    // Ticks come 0.24 s apart, the first almost at once. Two lines give labels at about 0 and 0.24
    // s; the tick at 0.48 s finds counter 3 above 2 and ends the run. Each label lives 1.4 s, so
    // the first one to end does the refresh while the second is still fading.
    schedule(
        [this, run, key, lines, times, z, parent, refreshOnce](float) {
            ++run->counter;
            if (run->counter > static_cast<int>(lines->size())) {
                run->done = true;
                unschedule(key);
                // With no lines the first tick already lands here, and no label end would follow
                // to trigger the refresh.
                if (run->alive == 0) refreshOnce();
                return;
            }
            const tagAttrParam& line = (*lines)[static_cast<size_t>(run->counter - 1)];
            engine::ui::Layout* panel = centredPanel(200, 50, engine::Vec2(kX + 15, kY));
            parent->addChild(panel, z);
            engine::ui::ImageView* icon = engine::ui::ImageView::create(getAttrIcon(line.eType));
            icon->setAnchorPoint(engine::Vec2::ZERO);
            icon->setPosition(engine::Vec2::ZERO);
            panel->addChild(icon);
            // The increase is scaled by the number of levels gained: 12 with 5 levels shows +60
            // for a whole-number kind.
            const std::string gain = attrValueText(line.eType, line.dAdd * static_cast<double>(times));
            engine::ui::Text* text =
                engine::ui::Text::create(line.strName + " +" + gain, SystemUtils::getFontFileName(), 24);
            text->setColor(engine::Color3B(142, 239, 63));
            setTextAddStroke(text, engine::Color3B(0, 0, 0), 1);
            text->setAnchorPoint(engine::Vec2::ZERO);
            text->setPosition(icon->getPosition() + engine::Vec2(45, 0));
            panel->addChild(text);
            ++run->alive;
            // The count drops first, then the refresh is tried. Removal comes last, as it can
            // release the panel together with the action that holds this callback.
            panel->runAction(rise(1, nullptr, [panel, run, refreshOnce] {
                --run->alive;
                refreshOnce();
                panel->removeFromParent();
            }));
        },
        6 * kStep, engine::kRepeatForever, 0.000001f, key);
}

void LayerSmithy::playJJAnimation() {
    UI_Smithy_JJ& jj = m_ui.jj;
    // Types from EQUIP_ITEM_TYPE_HORSE upward leave here with the button and the page untouched.
    if (m_eEquipType >= EQUIP_ITEM_TYPE_HORSE || jj.pPnlJJ == nullptr) return;
    if (jj.pBtnJJ != nullptr) jj.pBtnJJ->setEnabled(false);
    // The number of children in the cost panel picks the animation: two of them play Ani_JJ_2. No
    // panel, no children or more than three leave the armature null, which leads to the plain
    // refresh below.
    const size_t paid = jj.pPnlJJCostNormal != nullptr ? jj.pPnlJJCostNormal->getChildrenCount() : 0;
    engine::Armature* armature = nullptr;
    if (paid >= 1 && paid <= 3) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniJinjie/AniJinjie.ExportJson");
        armature = engine::Armature::create("AniJinjie");
    }
    if (armature == nullptr) {
        // Nothing would enable the button or refresh the page later.
        if (jj.pBtnJJ != nullptr) jj.pBtnJJ->setEnabled(true);
        updateOpPanel(false);
        return;
    }
    armature->setPosition(engine::Vec2(175, 535));
    jj.pPnlJJ->addChild(armature, 3);
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* self, engine::MovementEventType event, const std::string& name) {
            movementEventCallFunc(self, event, name);
        });
    armature->getAnimation()->play("Ani_JJ_" + std::to_string(paid));
    // An armature exists only if at least one child was counted, so the cost panel cannot be null
    // here. Both actions run side by side.
    jj.pPnlJJCostNormal->runAction(engine::ScaleTo::create(0.3f, 1.5f));
    jj.pPnlJJCostNormal->runAction(engine::FadeOut::create(0.3f));
    engine::ui::ImageView* success = engine::ui::ImageView::create("Image/UIEquip/icon/img_jinjiechenggong.png");
    success->setPosition(engine::Vec2(kX + 15, kY - 20));
    jj.pPnlJJ->addChild(success, 3);
    // One advance counts the gains once, hence the factor 1.
    success->runAction(rise(
        5, [this] { startAttrLabels(m_ui.jj.pPnlJJ, &m_JJParam.vecAttr, 1, 3, nullptr); },
        [success] { success->removeFromParent(); }));
}
