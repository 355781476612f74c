/*
 * Builds the card of one barrier and switches it between closed, open and selected. Creation
 * copies what it needs from the parameter, lays out the pictures around the background's position
 * and finishes with setBarrierEnable, which applies the opened state. Afterwards m_bOpened and
 * m_bSelected together decide the frame picture and whether the card stands raised. A finished
 * touch on the frame is reported to the barrier panel, which has to be set as the logic parent for
 * that.
 */
#include "ChapterModule/Screens/BarrierNode.h"

#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

const engine::Color3B kNameColour(255, 250, 111);
const engine::Color3B kBossShade(105, 105, 105);
// These three are the last number in a frame picture's file name, as framePicture builds it.
constexpr int kFrameNormal = 1;
constexpr int kFrameSelected = 2;
constexpr int kFrameClosed = 3;
constexpr float kRewardStep = 85.0f;

std::string picture(const std::string& name) { return std::string(BarrierNode::kFolder) + name; }

engine::ui::ImageView* image(const std::string& path) { return engine::ui::ImageView::create(path); }

}  // namespace

BarrierNode* BarrierNode::create(tagUI_BARRIER_PARAM* param) {
    return engine::createInitialised(new BarrierNode(), param);
}

bool BarrierNode::init(tagUI_BARRIER_PARAM* param) {
    if (param == nullptr || !Layout::init()) return false;
    m_nBarrierId = param->nBarrierId;
    m_eLevel = param->eLevel;
    m_bOpened = param->bOpened;
    initUI(*param);
    return true;
}

// The level counts from 0 but the file names from 1: a hard barrier's selected frame is
// img_frame_2_2.png.
std::string BarrierNode::framePicture(int kind) const {
    return picture("img_frame_" + std::to_string(static_cast<int>(m_eLevel) + 1) + "_" + std::to_string(kind) + ".png");
}

void BarrierNode::initUI(const tagUI_BARRIER_PARAM& param) {
    m_ui.pImgBg = image(picture(std::to_string(param.nResId) + ".jpg"));
    if (m_ui.pImgBg != nullptr) addChild(m_ui.pImgBg);
    // Everything below is placed relative to this point; if the background could not be made, the
    // origin stands in for it.
    const engine::Vec2 base = m_ui.pImgBg != nullptr ? m_ui.pImgBg->getPosition() : engine::Vec2();

    m_ui.pImgNamePlate = image(picture("img_guanqiaming_1.png"));
    const engine::Vec2 plate = base + engine::Vec2(0, 230);
    if (m_ui.pImgNamePlate != nullptr) {
        m_ui.pImgNamePlate->setPosition(plate);
        addChild(m_ui.pImgNamePlate, 1);
    }
    m_ui.pLabName = engine::ui::Text::create(param.strName, SystemUtils::getFontFileName(), 20);
    m_ui.pLabName->setTextColor(engine::Color4B(kNameColour.r, kNameColour.g, kNameColour.b, 255));
    m_ui.pLabName->setPosition(plate);
    addChild(m_ui.pLabName, 2);

    m_ui.pImgFrame = image(framePicture(kFrameNormal));
    if (m_ui.pImgFrame != nullptr) {
        m_ui.pImgFrame->setPosition(base);
        m_ui.pImgFrame->setTouchEnabled(true);
        // The frame takes the card's touches, so a card whose frame picture is missing cannot be
        // clicked.
        m_ui.pImgFrame->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { onBarrierClicked(sender, type); });
        addChild(m_ui.pImgFrame, 4);
    }

    if (param.bBoss) {
        // Stored for boss barriers only; setBarrierEnable compares it with -1 before it shades the
        // picture.
        m_nBossShowId = param.nBossShowId;
        m_ui.pImgBoss = image("Image/Icon/BossShow/" + std::to_string(m_nBossShowId) + ".png");
        if (m_ui.pImgBoss != nullptr) {
            m_ui.pImgBoss->setPosition(base);
            addChild(m_ui.pImgBoss);
        }
    }

    m_ui.pImgFight = image(picture("img_zhan.png"));
    if (m_ui.pImgFight != nullptr) {
        // Hidden at first, yet its position already matters: updateNewFlag places the new mark
        // relative to it.
        m_ui.pImgFight->setPosition(plate + engine::Vec2(100, -30));
        m_ui.pImgFight->setVisible(false);
        addChild(m_ui.pImgFight, 4);
    }

    // A star count outside 0 to 3 draws no star row at all, while 0 draws three of img_star4.
    if (param.nStar >= 0 && param.nStar <= 3) {
        for (int i = 0; i < 3; ++i) {
            // With nStar 2 the first two places get img_star3 and the third img_star4.
            engine::ui::ImageView* star = image(picture(param.nStar >= i + 1 ? "img_star3.png" : "img_star4.png"));
            if (star == nullptr) continue;
            // The stars form a shallow arc below the name plate: the outer two at x -75 and 75 and
            // y -82, tilted 15 degrees either way, the middle one upright at y -72.
            star->setPosition(plate + engine::Vec2((i - 1) * 75.0f, (i % 2 - 1) * 10.0f - 72.0f));
            star->setRotation((i - 1) * 15.0f);
            addChild(star, 2);
        }
    }

    // The first-clear rewards show only while the barrier has no star, negative counts included,
    // and only if there are some.
    if (param.nStar < 1 && !param.mapFirstReward.empty()) {
        engine::ui::ImageView* first = image(picture("img_shoucitongguan.png"));
        const engine::Vec2 firstAt = plate + engine::Vec2(0, -400);
        if (first != nullptr) {
            first->setPosition(firstAt);
            addChild(first);
        }
        engine::ui::ImageView* line = image(picture("img_xiaobiaoti_xian2.png"));
        if (line != nullptr) {
            line->setPosition(firstAt + engine::Vec2(0, -15));
            line->setScaleX(0.5f);
            addChild(line);
        }
        const float count = static_cast<float>(param.mapFirstReward.size());
        int j = 0;
        for (const auto& [id, amount] : param.mapFirstReward) {
            UIToolHeader* icon = UIToolHeader::create(id);
            if (icon != nullptr) {
                icon->setScale(0.7f);
                icon->setNumEx(amount, engine::Color3B::WHITE);
                // Centres the row on firstAt whatever its length: three icons stand at -85, 0 and
                // 85, two at -42.5 and 42.5.
                icon->setPosition(firstAt +
                                  engine::Vec2((static_cast<float>(j) + (1.0f - count) / 2.0f) * kRewardStep, -45));
                addChild(icon);
            }
            // Counts on even when an icon could not be made, so the rest keep their places.
            ++j;
        }
    }

    // Has to come last, since it changes the background, frame and boss pictures made above.
    setBarrierEnable(m_bOpened);
}

void BarrierNode::setBarrierEnable(bool enabled) {
    m_bOpened = enabled;
    if (m_ui.pImgBg != nullptr) {
        m_ui.pImgBg->setEnabled(enabled);
        m_ui.pImgBg->setBright(enabled);
    }
    const engine::Vec2 base = m_ui.pImgBg != nullptr ? m_ui.pImgBg->getPosition() : engine::Vec2();
    if (enabled) {
        if (m_ui.pImgNotOpen != nullptr) m_ui.pImgNotOpen->removeFromParent();
        if (m_ui.pImgLock != nullptr) m_ui.pImgLock->removeFromParent();
        // Cleared along with the removal, because the closing branch makes new pictures only where
        // these are null.
        m_ui.pImgNotOpen = nullptr;
        m_ui.pImgLock = nullptr;
        // Passing the current value just reloads the frame picture; the selection has not changed,
        // so the new mark stays.
        updateSelected(m_bSelected);
    } else {
        if (m_ui.pImgNotOpen == nullptr) {
            m_ui.pImgNotOpen = image(picture("img_guanqia_weikaiqi.png"));
            if (m_ui.pImgNotOpen != nullptr) {
                m_ui.pImgNotOpen->setPosition(base);
                addChild(m_ui.pImgNotOpen, 3);
            }
        }
        if (m_ui.pImgLock == nullptr) {
            m_ui.pImgLock = image(picture("img_suo.png"));
            if (m_ui.pImgLock != nullptr) {
                m_ui.pImgLock->setPosition(base);
                addChild(m_ui.pImgLock, 3);
            }
        }
        if (m_ui.pImgFrame != nullptr) m_ui.pImgFrame->loadTexture(framePicture(kFrameClosed));
    }
    if (m_nBossShowId != -1 && m_ui.pImgBoss != nullptr && !enabled) m_ui.pImgBoss->setColor(kBossShade);
    if (m_ui.pImgNew != nullptr) m_ui.pImgNew->setVisible(enabled);
    // Closing a selected card lowers it here. m_bSelected is kept, so opening it again raises it.
    updatePopUp();
    if (m_ui.pImgBg != nullptr) m_ui.pImgBg->setTouchEnabled(enabled);
}

void BarrierNode::updateSelected(bool selected) {
    const bool old = m_bSelected;
    m_bSelected = selected;
    // The selection is remembered on a closed barrier but not shown until setBarrierEnable opens
    // it.
    if (!m_bOpened) return;
    if (m_ui.pImgFrame != nullptr) m_ui.pImgFrame->loadTexture(framePicture(selected ? kFrameSelected : kFrameNormal));
    // Any change of selection, on or off, also removes the new mark for good unless updateNewFlag
    // is called again.
    if (old != selected) {
        updatePopUp();
        updateNewFlag(false);
    }
}

// m_bPopped records which move was started last, so repeated calls start no second one. Both moves
// aim at a point fixed by m_posOri, not at the current position, so the height does not add up
// over many selections.
void BarrierNode::updatePopUp() {
    const bool up = m_bSelected && m_bOpened;
    if (up && !m_bPopped) {
        runAction(engine::MoveTo::create(kRaiseTime, m_posOri + engine::Vec2(0, kRaise)));
        m_bPopped = true;
    } else if (!up && m_bPopped) {
        runAction(engine::MoveTo::create(kLowerTime, m_posOri));
        m_bPopped = false;
    }
}

void BarrierNode::updateNewFlag(bool show) {
    if (!show) {
        if (m_ui.pImgNew != nullptr) m_ui.pImgNew->removeFromParent();
        m_ui.pImgNew = nullptr;
        return;
    }
    if (m_ui.pImgNew != nullptr) return;
    m_ui.pImgNew = image(picture("img_xinkaiqi.png"));
    if (m_ui.pImgNew == nullptr) return;
    const engine::Vec2 mark = m_ui.pImgFight != nullptr ? m_ui.pImgFight->getPosition() : engine::Vec2();
    // With the fight sign at (100, 200) from the background's position, the mark lands at (80,
    // 255).
    m_ui.pImgNew->setPosition(mark + engine::Vec2(-20, 55));
    addChild(m_ui.pImgNew, 4);
}

void BarrierNode::onBarrierClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != TouchType::ENDED) return;
    // The cast gives null for a parent that is unset or not a LayerBarrier, and the click is then
    // dropped. m_bOpened is not tested, so the panel hears of clicks on closed barriers too.
    if (auto* panel = dynamic_cast<LayerBarrier*>(m_pLogicParentLayer)) panel->onBarrierSelected(m_nBarrierId);
}
