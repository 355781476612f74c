/*
 * Builds a button row out of layered pictures: a normal and a pressed state picture, an optional
 * chapter picture, a not-open mark and a name. Pieces are created on first use and then reused,
 * each placed from the row's size at that moment. The press callbacks and setSelected swap the two
 * state pictures, and the selected flag keeps a release from undoing a selection.
 */
#include "SmithyModule/Screens/UIEquipSrcItem.h"

#include "Utils/Device/SystemUtils.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// The state pictures lie above the chapter picture and the not-open mark, the name above them all.
constexpr int kStateZOrder = 5;
constexpr int kChapterZOrder = 4;
constexpr int kNameZOrder = 9;
constexpr float kNameFontSize = 30.0f;
constexpr float kNameRightMargin = 50.0f;

}  // namespace

UIEquipSrcItem* UIEquipSrcItem::create(const std::string& rowPicture, const std::string& normal,
                                       const std::string& pressed) {
    UIEquipSrcItem* row = engine::createInitialisedWith(new UIEquipSrcItem(), [&](UIEquipSrcItem& item) {
        if (!item.engine::ui::Button::init()) return false;
        item.loadTextures(rowPicture, rowPicture, "");
        return true;
    });
    // Comes after init, because the state pictures are placed by the row's size, which loading the
    // row picture may have set.
    if (row != nullptr) row->setStateImg(normal, pressed, "");
    return row;
}

UIEquipSrcItem::~UIEquipSrcItem() = default;

// The slot is passed by reference so that the new picture lands in the member. The visibility
// applies only on creation; a reused picture keeps its own.
engine::ui::ImageView* UIEquipSrcItem::placeStateImage(engine::ui::ImageView*& slot, const std::string& picture,
                                                       bool visible) {
    if (slot != nullptr) {
        slot->loadTexture(picture);
        return slot;
    }
    slot = engine::ui::ImageView::create(picture);
    // A row without a picture of its own takes the go button's size.
    if (getContentSize().width <= 0.0f || getContentSize().height <= 0.0f) setContentSize(slot->getContentSize());
    slot->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    slot->setVisible(visible);
    addChild(slot, kStateZOrder);
    return slot;
}

void UIEquipSrcItem::setStateImg(const std::string& normal, const std::string& pressed, const std::string&) {
    placeStateImage(m_pImgNormal, normal, true);
    // Without a pressed picture the slot stays null until setSelected fills it with a default.
    if (!pressed.empty()) placeStateImage(m_pImgPressed, pressed, false);
}

void UIEquipSrcItem::setBarrierName(const std::string& name) {
    if (m_pLabBarrierName == nullptr) {
        m_pLabBarrierName = engine::ui::Text::create("", SystemUtils::getFontFileName(), kNameFontSize);
        m_pLabBarrierName->setTextColor(engine::Color4B(229, 240, 52, 255));
        m_pLabBarrierName->setTouchEnabled(false);
        addChild(m_pLabBarrierName, kNameZOrder);
    }
    m_pLabBarrierName->setString(name);
    // Measured after the text is set, so that the right edge stays put: in a row 600 wide, a label
    // 120 wide is centred at 490 and ends at 550.
    const engine::Size label = m_pLabBarrierName->getContentSize();
    m_pLabBarrierName->setPosition(
        engine::Vec2(getContentSize().width - kNameRightMargin - label.width / 2, label.height));
}

std::string UIEquipSrcItem::getChapterImgName(int chapterId) {
    // Ids below 1 have no picture. For the others only the last four digits count: 20012 leads to
    // picture 12.
    if (chapterId < 1) return "";
    return "Image/UIEquip/icon/img_zhuangjie_" + std::to_string(chapterId % 10000) + ".png";
}

void UIEquipSrcItem::setChapterId(int chapterId) {
    const std::string picture = getChapterImgName(chapterId);
    // An id without a picture leaves the present one in place.
    if (picture.empty()) return;
    if (m_pImgChapter != nullptr) {
        m_pImgChapter->loadTexture(picture);
        return;
    }
    m_pImgChapter = engine::ui::ImageView::create(picture);
    m_pImgChapter->setPosition(engine::Vec2(getContentSize().width / 4, getContentSize().height / 3));
    addChild(m_pImgChapter, kChapterZOrder);
}

// Stores the flag and shows or hides the mark; the row's touch state is not changed here.
void UIEquipSrcItem::setBarrierOpenFlag(bool open) {
    m_bBarrierOpen = open;
    if (m_pImgNotOpen == nullptr) {
        m_pImgNotOpen = engine::ui::ImageView::create(kNotOpenPicture);
        m_pImgNotOpen->setPosition(engine::Vec2(getContentSize().width - 100.0f, getContentSize().height * 2 / 3));
        addChild(m_pImgNotOpen, kChapterZOrder);
    }
    m_pImgNotOpen->setVisible(!open);
}

void UIEquipSrcItem::setSelected(const bool& selected) {
    // Missing state pictures are filled in hidden, so that both pointers can be used below and
    // exactly one picture ends up visible.
    if (m_pImgPressed == nullptr) placeStateImage(m_pImgPressed, kSelectedPicture, false);
    if (m_pImgNormal == nullptr) placeStateImage(m_pImgNormal, kUnselectedPicture, false);
    m_pImgPressed->setVisible(selected);
    m_pImgNormal->setVisible(!selected);
    m_bSelected = selected;
}

void UIEquipSrcItem::onPressStateChangedToNormal() {
    // The base class handles its own part of the state change before the pictures are swapped.
    engine::ui::Button::onPressStateChangedToNormal();
    // A selected row keeps showing its pressed picture.
    if (m_bSelected) return;
    if (m_pImgNormal != nullptr) m_pImgNormal->setVisible(true);
    if (m_pImgPressed != nullptr) m_pImgPressed->setVisible(false);
}

// Needs no look at the selected flag: a selected row already shows this picture.
void UIEquipSrcItem::onPressStateChangedToPressed() {
    engine::ui::Button::onPressStateChangedToPressed();
    if (m_pImgPressed != nullptr) m_pImgPressed->setVisible(true);
    if (m_pImgNormal != nullptr) m_pImgNormal->setVisible(false);
}
