/*
 * Builds an activity's card in code, without a layout file, and keeps it current afterwards.
 * Creation stores the id and kind, then initUI makes the widgets and sets the first state. From
 * then on the screen drives selection and the entry count through setSelected and updateState,
 * while double-bonus notices arrive in updateSelf. One table ties each activity kind to its bonus
 * kind and tip text, and the lookups in both directions read it.
 */
#include "ChapterModule/Screens/ActivityNode.h"

#include "ChapterModule/Screens/LayerActivity.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::Color3B;

constexpr const char* kImageFolder = "Image/UIActivity/Img/";
constexpr const char* kFramePicture = "Image/UIActivity/Img/img_bg_xuanzhong.png";
constexpr const char* kEnterNormal = "Image/UIActivity/Img/btn_jinruguanqia_1.png";
constexpr const char* kEnterPressed = "Image/UIActivity/Img/btn_jinruguanqia_2.png";
constexpr const char* kDoubleBonusPicture = "Image/Icon/global/20002.png";
const Color3B kTimesStroke(119, 7, 7);
const Color3B kTipStroke(0, 0, 0);
const engine::Color4B kTipColour(218, 219, 93, 255);
constexpr int kFrameZOrder = 2;

// Ties an activity kind to the double-bonus kind that applies to it and to the common text shown
// as its tip.
struct KindRow {
    ACTIVITY_TYPE activity;
    DOUBLE_BONUS_TYPE bonus;
    int tipText;
};
// A new activity kind needs a row here; without one it gets no bonus kind and an empty tip.
constexpr KindRow kKinds[] = {
    {ACTIVITY_TYPE_1, DOUBLE_BONUS_ACTIVITY_1, 10040},
    {ACTIVITY_TYPE_2, DOUBLE_BONUS_ACTIVITY_2, 10041},
    {ACTIVITY_TYPE_3, DOUBLE_BONUS_ACTIVITY_3, 10039},
};

// Gives null for a kind without a row, which can happen since the kind may be any int; callers
// have to test for it.
const KindRow* rowOfActivity(ACTIVITY_TYPE type) {
    for (const KindRow& row : kKinds) {
        if (row.activity == type) return &row;
    }
    return nullptr;
}

engine::ui::Text* label(const std::string& text, int size) {
    return engine::ui::Text::create(text, SystemUtils::getFontFileName(), static_cast<float>(size));
}

}  // namespace

ActivityNode::ActivityNode() : mObservation(this) {}

ActivityNode::~ActivityNode() = default;

ActivityNode* ActivityNode::create(LayerActivity* parent, const tagUI_ACTIVITY_NODE_PARAM& param) {
    return engine::createInitialised(new ActivityNode(), parent, param);
}

bool ActivityNode::init(LayerActivity* parent, const tagUI_ACTIVITY_NODE_PARAM& param) {
    if (!Node::init() || parent == nullptr) return false;
    m_pParent = parent;
    m_nActivityId = param.id;
    m_eActivityType = param.type;
    initUI(param);
    return true;
}

DOUBLE_BONUS_TYPE ActivityNode::checkTypeByActivityType() const {
    const KindRow* row = rowOfActivity(m_eActivityType);
    return row != nullptr ? row->bonus : DOUBLE_BONUS_NONE;
}

ACTIVITY_TYPE ActivityNode::checkTypeByDoubleBonusType(DOUBLE_BONUS_TYPE type) {
    for (const KindRow& row : kKinds) {
        if (row.bonus == type) return row.activity;
    }
    // 0 is none of the named kinds, so a bonus that belongs to no activity matches none of their
    // cards.
    return static_cast<ACTIVITY_TYPE>(0);
}

std::string ActivityNode::getTips(ACTIVITY_TYPE type) {
    const KindRow* row = rowOfActivity(type);
    return row != nullptr ? DataManager::getInstance()->searchCommonTexdtById(row->tipText) : std::string();
}

int ActivityNode::getResId(int activityId) {
    const RowData* show = DataManager::getInstance()->searchActivityShowById(activityId);
    if (show == nullptr) {
        logMissingRow("ActivityNode", DATA_ACTIVITY_SHOW, activityId);
        // The caller builds a file name from this number, so a missing row makes the card ask for
        // picture 0.png.
        return 0;
    }
    return show->getIntData("resId");
}

// The order matters: the card picture comes first because its size becomes the node's and places
// the button, and setSelected runs near the end because it uses the button and the tip without a
// null test.
void ActivityNode::initUI(const tagUI_ACTIVITY_NODE_PARAM& param) {
    m_ui.pLayout = engine::ui::Layout::create();
    addChild(m_ui.pLayout);
    m_ui.pImgCard = engine::ui::ImageView::create(kImageFolder + std::to_string(getResId(m_nActivityId)) + ".png");
    m_ui.pImgCard->setAnchorPoint(engine::Vec2::ZERO);
    const engine::Size size = m_ui.pImgCard->getContentSize();
    setContentSize(size);
    m_ui.pLayout->setContentSize(size);
    m_ui.pLayout->addChild(m_ui.pImgCard);

    for (size_t i = 0; i < param.vcMonsterShow.size(); ++i) {
        UIToolHeader* icon = UIToolHeader::create(param.vcMonsterShow[i]);
        // Positions come from the index, so an icon that could not be made leaves a gap and the
        // others stay in place.
        if (icon == nullptr) continue;
        const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        icon->setScale(0.55f);
        // Three icons to a row, each row 70 lower and shifted 95 to the right. Index 0 stands at
        // (100, 360); index 4 is column 1 of row 1 and stands at (265, 290).
        icon->setPosition(engine::Vec2(column * 70.0f + 100.0f + row * 95.0f, 360.0f - row * 70.0f));
        m_ui.pImgCard->addChild(icon);
    }
    for (size_t i = 0; i < param.vcRewardShow.size(); ++i) {
        UIToolHeader* icon = UIToolHeader::create(param.vcRewardShow[i]);
        if (icon == nullptr) continue;
        icon->checkChip(param.vcRewardShow[i]);
        icon->setScale(0.6f);
        // Rewards form a single row that does not wrap: index 2 stands at x 235.
        icon->setPosition(engine::Vec2(static_cast<float>(i) * 70.0f + 95.0f, 170.0f));
        m_ui.pImgCard->addChild(icon);
    }

    m_ui.pLabTimes = label("", 30);
    m_ui.pLabTimes->setPosition(engine::Vec2(375.0f, 612.0f));
    m_ui.pImgCard->addChild(m_ui.pLabTimes);
    // Writes into the label made just above, so it cannot come earlier.
    showTimes(param.useableTimes, param.totalTimes);

    m_ui.pBtnEnter = engine::ui::Button::create(kEnterNormal, kEnterPressed);
    const engine::Vec2 enterAt(size.width / 2.0f + 10.0f, 102.0f);
    m_ui.pBtnEnter->setPosition(enterAt);
    m_ui.pBtnEnter->addTouchEventListener([this](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        // m_pParent is a plain pointer, so the screen has to outlive the card's button.
        if (type == TouchType::ENDED) m_pParent->onActivityEnter(m_nActivityId);
    });
    m_ui.pImgCard->addChild(m_ui.pBtnEnter);

    m_ui.pLabTips = label(getTips(m_eActivityType), 20);
    m_ui.pLabTips->setTextColor(kTipColour);
    setTextAddStroke(m_ui.pLabTips, kTipStroke, 2);
    // The tip hangs 45 below the button's centre, at y 57.
    m_ui.pLabTips->setPosition(engine::Vec2(enterAt.x, enterAt.y - 45.0f));
    m_ui.pImgCard->addChild(m_ui.pLabTips);

    setSelected(false);
    // Asked for directly because updateSelf reacts only to a period opening or ending; one already
    // running when the card is made would otherwise go unmarked.
    showDoubleBonusTips(DoubleBonusModel::getInstance()->isDoubleBonusValid(checkTypeByActivityType()));
}

void ActivityNode::showTimes(int useable, int total) {
    // With 2 entries left of 5 the label reads 2/5.
    setTextOutlined(m_ui.pLabTimes, std::to_string(useable) + "/" + std::to_string(total), kTimesStroke, 3);
}

// May be called again with the same value: the frame is made only when there is none, and its
// pointer is cleared on removal so that the next selection makes a new one.
void ActivityNode::setSelected(bool on) {
    m_ui.pBtnEnter->setVisible(on);
    m_ui.pLabTips->setVisible(on);
    if (on && m_ui.pImgFrame == nullptr) {
        m_ui.pImgFrame = engine::ui::ImageView::create(kFramePicture);
        m_ui.pImgFrame->setAnchorPoint(engine::Vec2::ZERO);
        m_ui.pLayout->addChild(m_ui.pImgFrame, kFrameZOrder);
    } else if (!on && m_ui.pImgFrame != nullptr) {
        m_ui.pImgFrame->removeFromParent();
        m_ui.pImgFrame = nullptr;
    }
}

void ActivityNode::showDoubleBonusTips(bool on) {
    // The mark is found by name, not through a stored pointer. The name set below is therefore
    // what prevents a second mark and lets a later call remove the first.
    engine::Node* mark = getChildByName(kDoubleBonusName);
    if (!on) {
        if (mark != nullptr) mark->removeFromParent();
        return;
    }
    if (mark != nullptr) return;
    engine::ui::ImageView* picture = engine::ui::ImageView::create(kDoubleBonusPicture);
    picture->setName(kDoubleBonusName);
    picture->setPosition(engine::Vec2(235.0f, 240.0f));
    addChild(picture);
}

void ActivityNode::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->data == nullptr) return;
    // The id is tested before data is read, because the cast below holds only for these two
    // notices.
    if (notice->id != DOUBLE_BONUS_OPENED && notice->id != DOUBLE_BONUS_ENDED) return;
    const auto kind = *static_cast<DOUBLE_BONUS_TYPE*>(notice->data);
    // An opening of DOUBLE_BONUS_ACTIVITY_2 marks a card of kind 2 and leaves kinds 1 and 3 as
    // they are.
    if (checkTypeByDoubleBonusType(kind) == m_eActivityType) showDoubleBonusTips(notice->id == DOUBLE_BONUS_OPENED);
}

void ActivityNode::updateState(const tagActivityState* state) {
    // A null state keeps the count already shown. The id is not compared here, so the caller has
    // to pass the state of this card's activity.
    if (state != nullptr) showTimes(state->useableTimes, state->totalTimes);
}
