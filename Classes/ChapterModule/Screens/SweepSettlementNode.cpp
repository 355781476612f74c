/*
 * Lays out one sweep result and plays its entrance. init takes the round number, initUI places the
 * widgets from the top down, each measured from the part above, and onEnter starts the animation.
 * Round 1 slides its title and totals in and starts the icons when the slide ends; other rounds
 * start the icons at once. The icons are created hidden and collected in m_vecItemHeads, through
 * which onAnimationDone walks one index at a time.
 */
#include "ChapterModule/Screens/SweepSettlementNode.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

const engine::Color3B kAmountColour(234, 233, 226);
const engine::Color3B kPowerColour(226, 32, 32);
constexpr float kFontSize = 22.0f;
constexpr float kTopMargin = 5.0f;
constexpr float kExpShift = 170.0f;
constexpr float kPowerShift = 540.0f;

engine::ui::Text* amount(int value, const engine::Color3B& colour) {
    engine::ui::Text* label =
        engine::ui::Text::create(std::to_string(value), SystemUtils::getFontFileName(), kFontSize);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    // The anchor is the bottom left corner, so a longer number grows to the right and its left
    // edge stays beside the icon.
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return label;
}

// Fewer than two items count as two, so an entry keeps one row of room.
float itemRows(size_t items) {
    const size_t k = std::max<size_t>(2, items);
    // The division rounds up to full rows: 5 items give 4 / 5 + 1 = 1 row, 6 items give 5 / 5 + 1
    // = 2.
    return static_cast<float>((k - 1) / static_cast<size_t>(SweepSettlementNode::kRowLength) + 1);
}

}  // namespace

SweepSettlementNode* SweepSettlementNode::create(tagSweepSettlement result) {
    return engine::createInitialised(new SweepSettlementNode(), std::move(result));
}

bool SweepSettlementNode::init(tagSweepSettlement result) {
    if (!Layout::init()) return false;
    // Must precede initUI, which picks the separator and the title picture by this number.
    m_nIndex = result.nRound;
    initUI(result);
    return true;
}

void SweepSettlementNode::initUI(const tagSweepSettlement& result) {
    float top = kTopMargin;
    if (m_nIndex != 1) {
        m_ui.pSeparator = engine::ui::ImageView::create(kSeparator);
        m_ui.pSeparator->setPosition(engine::Vec2(0.0f, -kTopMargin));
        addChild(m_ui.pSeparator);
        top = m_ui.pSeparator->getContentSize().height;
    }
    m_ui.pTitle = engine::ui::ImageView::create(kTitleFolder + ("img_" + std::to_string(m_nIndex) + "ci.png"));
    const float titleHeight = m_ui.pTitle->getContentSize().height;
    m_ui.pTitle->setPosition(engine::Vec2(0.0f, -titleHeight / 2 - top));
    addChild(m_ui.pTitle);

    // With a title 40 high in round 1, the centre is at -25 and the bottom at -45; the items and
    // totals are measured from there.
    const float titleBottom = m_ui.pTitle->getPositionY() - titleHeight / 2;
    const float block = itemRows(result.vcItems.size()) * kRowStep;
    int i = 0;
    for (const auto& [templateId, count] : result.vcItems) {
        // The slot advances before the null check, so a missing icon leaves its gap in the row
        // while m_vecItemHeads stays without gaps.
        const int slot = i++;
        UIToolHeader* icon = UIToolHeader::create(templateId);
        if (icon == nullptr) continue;
        icon->setVisible(false);
        m_vecItemHeads.push_back(icon);
        // Columns run from -270 to 270: slot 7 is column 2 of row 1, so x is 270 - 270 = 0 and y
        // is titleBottom - 155.
        icon->setPosition(engine::Vec2(static_cast<float>(slot % kRowLength) * kItemStep - 2 * kItemStep,
                                       titleBottom - 5.0f - 50.0f - static_cast<float>(slot / kRowLength) * kRowStep));
        icon->setNumEx(count, engine::Color3B::WHITE);
        addChild(icon);
    }

    m_ui.pCoinText = amount(result.nCoin, kAmountColour);
    // block reserves the room of the item rows; the text's own height is taken off too because its
    // anchor is at the bottom.
    const engine::Vec2 coin(-290.0f, titleBottom - block - m_ui.pCoinText->getContentSize().height - 20.0f);
    m_ui.pCoinText->setPosition(coin);
    addChild(m_ui.pCoinText);
    m_ui.pCoinIcon = engine::ui::ImageView::create(kCoinIcon);
    m_ui.pCoinIcon->setPosition(coin + engine::Vec2(-20.0f, 14.0f));
    addChild(m_ui.pCoinIcon);

    m_ui.pExpText = amount(result.nExp, kAmountColour);
    const engine::Vec2 exp = coin + engine::Vec2(kExpShift, 0.0f);
    m_ui.pExpText->setPosition(exp);
    addChild(m_ui.pExpText);
    m_ui.pExpIcon = engine::ui::ImageView::create(kExpIcon);
    m_ui.pExpIcon->setScale(0.75f);
    m_ui.pExpIcon->setPosition(exp + engine::Vec2(-40.0f, 14.0f));
    addChild(m_ui.pExpIcon);

    m_ui.pPowerText = amount(result.nPower, kPowerColour);
    const engine::Vec2 power = coin + engine::Vec2(kPowerShift, 0.0f);
    m_ui.pPowerText->setPosition(power);
    addChild(m_ui.pPowerText);
    m_ui.pPowerIcon = engine::ui::ImageView::create(kPowerIcon);
    m_ui.pPowerIcon->setPosition(power + engine::Vec2(-40.0f, 14.0f));
    addChild(m_ui.pPowerIcon);
}

void SweepSettlementNode::onEnter() {
    Layout::onEnter();
    playEnterAnimation();
}

void SweepSettlementNode::playEnterAnimation() {
    if (m_nIndex != 1) {
        onAnimationDone(nullptr, 0);
        return;
    }
    // These and the power text start together and all take 0.4 s, so one callback is enough to
    // tell that the slide is over. Round 1 has no separator to move.
    for (engine::ui::Widget* widget :
         {static_cast<engine::ui::Widget*>(m_ui.pTitle), static_cast<engine::ui::Widget*>(m_ui.pCoinIcon),
          static_cast<engine::ui::Widget*>(m_ui.pCoinText), static_cast<engine::ui::Widget*>(m_ui.pExpIcon),
          static_cast<engine::ui::Widget*>(m_ui.pExpText), static_cast<engine::ui::Widget*>(m_ui.pPowerIcon)}) {
        shiftWidgetX(widget, -1, false);
    }
    // The icons wait for the last row's text to arrive.
    shiftWidgetX(m_ui.pPowerText, -1, true);
}

void SweepSettlementNode::shiftWidgetX(engine::ui::Widget* widget, int direction, bool withCallback) {
    if (widget == nullptr) return;
    const float shift = kSlide * static_cast<float>(direction);
    // Direction -1 makes shift -700: the widget jumps 700 to the right and then moves by -700,
    // which ends where initUI put it.
    widget->setPosition(widget->getPosition() + engine::Vec2(-shift, 0.0f));
    engine::MoveBy* back = engine::MoveBy::create(kSlideTime, engine::Vec2(shift, 0.0f));
    if (!withCallback) {
        widget->runAction(engine::EaseBackOut::create(back));
        return;
    }
    widget->runAction(
        engine::Sequence::create({back, engine::CallFunc::create([this, widget] { onAnimationDone(widget, 0); })}));
}

void SweepSettlementNode::onAnimationDone(engine::Node*, int index) {
    // Ends the chain after the last icon, and at once for an empty list. An icon takes 0.2 s
    // before the next one starts, so 3 icons need 0.6 s.
    if (index < 0 || index >= static_cast<int>(m_vecItemHeads.size())) return;
    engine::ui::Widget* icon = m_vecItemHeads[static_cast<size_t>(index)];
    icon->setScale(1.5f);
    icon->setVisible(true);
    icon->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::ScaleTo::create(kPopTime, 1.0f)),
         engine::CallFunc::create([this, icon, index] { onAnimationDone(icon, index + 1); })}));
}
