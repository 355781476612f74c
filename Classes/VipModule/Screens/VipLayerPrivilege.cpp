// The privilege page of the VIP screen: title, level buttons, privileges and gift boxes.
#include "VipModule/Screens/VipLayer.h"

#include "MainModule/MainModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/Screens/VipTips.h"
#include "VipModule/VipController.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/SimpleRichText.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The item type that makes showVipReward open the card screen as well as the reward list.
constexpr int kHeroItemType = 4;
constexpr int kTextNoGold = 10007;
constexpr int kTextRecharge = 20319;
constexpr int kTextLevelTooLow = 20320;
// The row shows seven buttons; from level 7 on it scrolls so the selection stays in view.
constexpr int kRowShown = 7;
// The steps between the first and the last position of the row: 16 levels less the 7 shown at
// once.
constexpr float kRowScrollSteps = 9.0f;
constexpr int kDotZOrder = 9;
// The dot is found again by this name, which keeps initBuyGiftView from adding a second one to a
// button.
const char* const kDotName = "buy_flag";
const engine::Color3B kExpColour(253, 255, 99);
const engine::Color3B kExpStroke(126, 16, 16);
const engine::Color3B kTitleStroke(84, 20, 0);
constexpr int kNextLvFontSize = 20;
constexpr int kPrivilegeFontSize = 26;
constexpr float kPrivilegeLineHeight = 36;
constexpr float kPrivilegeTop = 38;
const engine::Size kPrivilegeTextSize(460, 40);

const std::string kLevelPictures = "Image/UIVip/VipLv/";

}  // namespace

// Fills m_vipLvButtons so that index and level are the same number, then selects and scrolls to
// the level the screen was opened with.
void VipLayer::initScrollVipLvBtn() {
    const int levels = static_cast<int>(VipModel::getInstance()->getVecVipInfo().size());
    m_vipLvButtons.clear();
    for (int n = 0; n < kLevelCount; ++n) {
        auto* button =
            engine::ui::Helper::seekWidgetByName<engine::ui::Button>(m_ui.root, "Button_vip" + std::to_string(n));
        // A missing button is stored as null and not skipped; otherwise all later levels would
        // shift by one place. Users of the list therefore check for null.
        m_vipLvButtons.push_back(button);
        if (!button) continue;
        button->addTouchEventListener(
            [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, VIP_WIDGET_LEVEL); });
        // A level the table lacks has nothing to show.
        if (n >= levels) {
            button->setEnabled(false);
            button->setBright(false);
        }
    }
    m_selectVipLv = m_showVipLv;
    if (m_selectVipLv >= 0 && m_selectVipLv < kLevelCount && m_vipLvButtons[m_selectVipLv]) {
        m_vipLvButtons[m_selectVipLv]->setBrightStyle(engine::ui::Widget::BrightStyle::HIGHLIGHT);
    }
    // Levels 0 to 6 need no scrolling. Level 7 takes 1 step, about 11 percent, and level 15 takes
    // 9 steps, which is 100 percent.
    const int steps = m_selectVipLv < kRowShown ? 0 : m_selectVipLv - (kRowShown - 1);
    if (m_ui.scrollVipLv) m_ui.scrollVipLv->scrollToPercentHorizontal(steps / kRowScrollSteps * 100, 0.01f, false);
}

void VipLayer::updateVipLvBtnStates(int tag) {
    // The layout's tags run from kLevelButtonTag upwards, so tag 179 is level 3. Tags outside the
    // 16 levels are dropped before they index the list.
    const int level = tag - kLevelButtonTag;
    if (level < 0 || level >= kLevelCount) return;
    for (engine::ui::Button* button : m_vipLvButtons) {
        if (button) button->setBrightStyle(engine::ui::Widget::BrightStyle::NORMAL);
    }
    if (m_vipLvButtons[level]) m_vipLvButtons[level]->setBrightStyle(engine::ui::Widget::BrightStyle::HIGHLIGHT);
    // Must be set before the two redraws below, as both read the selected level from it.
    m_selectVipLv = level;
    initScrollPrivilegeDesView();
    initBuyGiftView();
}

// Draws the title from m_vipLv, m_vipExp and m_nextVipExp without asking the model for them, so
// these must be current before the call.
void VipLayer::initTitleView() {
    const std::string font = SystemUtils::getFontFileName();
    if (m_ui.imgVipLv) m_ui.imgVipLv->loadTexture(kLevelPictures + "img_vip" + std::to_string(m_vipLv) + ".png");
    if (m_ui.labVipExpNum) {
        m_ui.labVipExpNum->setString(std::to_string(m_vipExp) + "/" + std::to_string(m_nextVipExp));
        m_ui.labVipExpNum->setFontName(font);
        m_ui.labVipExpNum->setTextColor(engine::Color4B(kExpColour.r, kExpColour.g, kExpColour.b, 255));
        outlineIfChanged(m_ui.labVipExpNum, kExpStroke, 2);
    }
    const int topExp = VipModel::getInstance()->getVipInfo(kLevelCount - 1).exp;
    // Can hold for the values the constructor took over uncapped; updateCurVipTitle limits the
    // experience to the top level's.
    const bool beyondTop = m_vipExp > topExp;
    if (m_ui.labVipNextLv) {
        m_ui.labVipNextLv->setFontName(font);
        m_ui.labVipNextLv->setFontSize(kNextLvFontSize);
        m_ui.labVipNextLv->setString(beyondTop ? "0" : std::to_string(m_nextVipExp - m_vipExp));
        outlineIfChanged(m_ui.labVipNextLv, kTitleStroke, 2);
    }
    if (m_ui.barVipExp) {
        // With 300 of 500 points the bar stands at 60 percent and the label above says 200 to go.
        // The zero check keeps the division valid when the next level asks for no points.
        const float percent =
            beyondTop || m_nextVipExp == 0 ? 100.0f : static_cast<float>(m_vipExp) / m_nextVipExp * 100.0f;
        m_ui.barVipExp->setPercent(percent);
    }
    for (engine::ui::Text* text : {m_ui.labRechargeMore, m_ui.labLevelUp}) {
        if (text) {
            text->setFontName(font);
            outlineIfChanged(text, kTitleStroke, 2);
        }
    }
    const int next = m_vipLv < kLevelCount - 1 ? m_vipLv + 1 : kLevelCount - 1;
    if (m_ui.imgVipNextLv)
        m_ui.imgVipNextLv->loadTexture(kLevelPictures + "img_small_vip" + std::to_string(next) + ".png");
}

// Takes over the model's current values and redraws the title. The selected level is left alone,
// so a reply does not move the player off the level being read.
void VipLayer::updateCurVipTitle() {
    VipModel* model = VipModel::getInstance();
    const int topExp = model->getVipInfo(kLevelCount - 1).exp;
    m_vipLv = model->getCurVipLv();
    // Capped so that the label never shows more points than the top level needs.
    m_vipExp = std::min(model->getCurVipExp(), topExp);
    m_gold = MainModel::getInstance()->getMainParam()->gold;
    m_nextVipExp = model->getVipInfo(m_vipLv < kLevelCount - 1 ? m_vipLv + 1 : kLevelCount - 1).exp;
    initTitleView();
}

void VipLayer::initScrollPrivilegeDesView() {
    if (m_ui.imgPrivilegeLv)
        m_ui.imgPrivilegeLv->loadTexture(kLevelPictures + "img_viptequan" + std::to_string(m_selectVipLv) + ".png");
    if (m_ui.scrollVipInfo) m_ui.scrollVipInfo->jumpToTop();
    const std::string text = VipModel::getInstance()->getVipInfo(m_selectVipLv).des;
    if (text.empty() || !m_ui.scrollVipInfo || !m_ui.privilegeText) return;
    std::vector<std::string> lines;
    // The separator is a slash followed by the letter n, not a line break. The pieces are used
    // just for their number, which sets the content height.
    StringFormat::split(lines, text, "/n");
    m_ui.privilegeText->ignoreContentAdaptWithSize(false);
    m_ui.privilegeText->setContentSize(kPrivilegeTextSize);
    m_ui.privilegeText->setString(text, kPrivilegeFontSize, engine::Color3B(255, 255, 255));

    const engine::Size view = m_ui.scrollVipInfo->getContentSize();
    const int width = static_cast<int>(view.width);
    // Never less than the view: with a view 400 high, 5 lines need 180 and get 400, while 12 lines
    // get 432.
    const int height = std::max(static_cast<int>(kPrivilegeLineHeight * lines.size()), static_cast<int>(view.height));
    m_ui.scrollVipInfo->setInnerContainerSize(engine::Size(width, height));
    // Measured from the container's top, because y grows upwards: a height of 432 puts the text's
    // centre at 394.
    m_ui.privilegeText->setPosition(engine::Vec2(width * 0.5f, height - kPrivilegeTop));
    m_ui.privilegeText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (m_infoScrollBar) {
        m_infoScrollBar->setScrollBarLengthPercent(view.height / height);
        m_infoScrollBar->setScrollBarPercentY(0);
    }
    // The text widget is reused for all levels, and a node that already has a parent must not be
    // added again.
    if (!m_ui.privilegeText->getParent()) m_ui.scrollVipInfo->addChild(m_ui.privilegeText, 2);
}

// Draws the selected level's box and price, then the dots on all reached levels, so it has to run
// after a change of selection as well as after a purchase.
void VipLayer::initBuyGiftView() {
    const VipData& level = VipModel::getInstance()->getVipInfo(m_selectVipLv);
    for (int n = 0; n < tagUI_Vip::kGiftSlots; ++n) {
        // All slots are emptied and hidden first; otherwise a box with fewer items would keep
        // icons of the level shown before.
        if (m_ui.giftSlots[n]) {
            m_ui.giftSlots[n]->removeAllChildren();
            m_ui.giftSlots[n]->setVisible(false);
        }
    }
    for (size_t j = 0; j < level.box.size() && j < static_cast<size_t>(tagUI_Vip::kGiftSlots); ++j) {
        const VipTeQuanBox& item = level.box[j];
        UIToolHeader* icon = UIToolHeader::create(item.toolId);
        // An item without an icon leaves its slot hidden, and the items after it keep their own
        // places.
        if (!icon || !m_ui.giftSlots[j]) continue;
        icon->setAnchorPoint(engine::Vec2(0, 0));
        m_ui.giftSlots[j]->addChild(icon);
        icon->setNumEx(item.count, engine::Color3B(255, 255, 255));
        icon->setTipsEnabled(true);
        icon->setToolId(item.toolId);
        icon->showLightEff();
        m_ui.giftSlots[j]->setVisible(true);
    }
    if (m_ui.imgBought) m_ui.imgBought->setVisible(level.bought);
    if (m_ui.btnBuyGift) m_ui.btnBuyGift->setVisible(!level.bought);

    // Covers the levels the player has reached, whichever one is selected: a dot marks a gift box
    // not yet bought.
    for (int k = 0; k <= m_vipLv && k < static_cast<int>(m_vipLvButtons.size()); ++k) {
        engine::ui::Button* button = m_vipLvButtons[k];
        if (!button) continue;
        if (VipModel::getInstance()->getVipInfo(k).bought) {
            // Clears the button's children, which removes the dot once the box is bought.
            button->removeAllChildren();
            continue;
        }
        if (button->getChildByName(kDotName)) continue;
        auto* dot = engine::ui::ImageView::create("Image/Icon/global/img_dian.png");
        if (!dot) continue;
        dot->setName(kDotName);
        const engine::Size size = button->getContentSize();
        const engine::Size dotSize = dot->getContentSize();
        // Puts the dot's centre half its size in from the top right corner: a 100 by 60 button
        // with a 20 by 20 dot gives (90, 50).
        dot->setPosition(engine::Vec2(size.width - dotSize.width / 2, size.height - dotSize.height / 2));
        button->addChild(dot, kDotZOrder);
    }
    const std::string font = SystemUtils::getFontFileName();
    if (m_ui.labOldPrice) {
        m_ui.labOldPrice->setString(std::to_string(level.oldprice));
        m_ui.labOldPrice->setFontName(font);
    }
    if (m_ui.labPrice) {
        // onBuyGift reads the price back from this label, so the text must begin with the plain
        // number.
        m_ui.labPrice->setString(std::to_string(level.price));
        m_ui.labPrice->setFontName(font);
    }
}

// Checks the level first, then the gold, and either sends the purchase, shows a tip or offers the
// recharge page.
void VipLayer::onBuyGift() {
    if (m_vipLv < m_selectVipLv) {
        VipTips::showText("VIP" + std::to_string(m_selectVipLv) +
                          DataManager::getInstance()->searchCommonTexdtById(kTextLevelTooLow));
        return;
    }
    const int price = m_ui.labPrice ? leading::toInt(m_ui.labPrice->getString().c_str()) : 0;
    if (m_gold >= price) {
        // Remembered apart from m_selectVipLv, because the player may pick another level before
        // the reply comes.
        m_curBuyVipLv = m_selectVipLv;
        VipModel::getInstance()->setCurBuyVipBoxId(m_selectVipLv);
        VipController::sendGetVipBuyMsg(m_selectVipLv);
        // Makes the next applied list show the reward; updateSelf clears the flag afterwards.
        m_isBuyingGift = true;
        return;
    }
    // With payment closed there is no recharge page to offer, so a plain tip takes the dialog's
    // place.
    if (!VipModel::getInstance()->getIsOpenPay()) {
        VipTips::show(kTextNoGold);
        return;
    }
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(kTextRecharge),
        [this](engine::Ref*, CustomRetType result) {
            if (result == CustomRetType::Ok) showRechargePage();
        },
        CustomPopType::OkCancelClose);
}

// Lists the contents of the box bought last, going by m_curBuyVipLv and not by the level now
// selected.
void VipLayer::showVipReward() {
    const VipData level = VipModel::getInstance()->getVipInfo(m_curBuyVipLv);
    int hero = 0;
    std::vector<PopRewardItem*> entries;
    for (const VipTeQuanBox& item : level.box) {
        const RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(item.toolId), "VipLayer", DATA_TOOL, item.toolId);
        // Zero means no hero. If a box held several, the last one would be shown. An item without
        // a table row is logged and still listed as a reward.
        if (row && row->getIntData("itemTyp") == kHeroItemType) hero = item.toolId;
        entries.push_back(new PopRewardItem_Tool(item.toolId, item.count));
    }
    if (hero != 0) {
        // The card goes on the running scene and not on this layer, and is added before the reward
        // list is opened.
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        LayerGetCard* card = LayerGetCard::create(hero, false, 1, nullptr);
        if (card && running) running->addChild(card);
    }
    PopReward::show(entries, nullptr);
}
