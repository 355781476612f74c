/*
 * Switches one material slot between two states. While the stored param is empty, the add button
 * takes touches and reports them to the owner; once updateMaterial stores a unit, addIcon draws
 * its icon, the add button goes dead and a close button appears. The close button leads to
 * removeMaterial, which clears the param, tells the owner and takes the widgets down again. The
 * param decides what counts as empty, so it changes before the widgets do.
 */
#include "SmithyModule/Screens/MaterialHeader.h"

#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {
constexpr float kFrameScale = 0.85f;
constexpr float kFramePressedScale = 0.95f;
}  // namespace

MaterialHeader* MaterialHeader::create(Callback callback, const tagSelectedMaterialParam& param) {
    return engine::createInitialised(new MaterialHeader(), std::move(callback), param);
}

// The param has to be stored before initUI, which reads it to decide whether the slot starts
// filled.
bool MaterialHeader::init(Callback callback, const tagSelectedMaterialParam& param) {
    if (!engine::Node::init()) return false;
    m_callback = std::move(callback);
    m_param = param;
    initUI();
    return true;
}

void MaterialHeader::initUI() {
    m_pBtnAdd = engine::ui::Button::create("Image/Icon/global/btn_kuang_zhuangbei_jia.png", "", "");
    m_pBtnAdd->setTouchEnabled(true);
    m_pBtnAdd->setScale(0.9f);
    m_pBtnAdd->setPosition(engine::Vec2::ZERO);
    addChild(m_pBtnAdd, 1);
    m_pImgFrame = engine::ui::ImageView::create("Image/Icon/global/btn_kuang_zhuangbei_1.png");
    m_pImgFrame->setScale(kFrameScale);
    const engine::Size size = m_pBtnAdd->getContentSize();
    // The frame is a child of the button, whose local origin is its lower left corner, so half the
    // size is the centre. The scales multiply: 0.9 * 0.85 = 0.765 on screen.
    m_pImgFrame->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    m_pBtnAdd->addChild(m_pImgFrame);
    m_pBtnAdd->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using Type = engine::ui::Widget::TouchEventType;
        // The frame swells from 0.85 to 0.95 while held; a cancelled touch shrinks it back without
        // telling the owner.
        if (type == Type::BEGAN) m_pImgFrame->setScale(kFramePressedScale);
        if (type == Type::CANCELED) m_pImgFrame->setScale(kFrameScale);
        if (type != Type::ENDED) return;
        m_pImgFrame->setScale(kFrameScale);
        if (m_callback) m_callback(MATERIAL_CLICK_EVENT_ADD);
    });
    // updateMaterial tells a first fill from a replacement by isEmpty(). The param is therefore
    // copied and cleared first; otherwise the slot would take the replacement branch and get no
    // close button.
    if (!m_param.empty()) {
        const tagSelectedMaterialParam first = m_param;
        m_param.clear();
        updateMaterial(first);
    }
}

// Reads the stored param, so that must be set and name an item beforehand. If no icon can be
// created, the field is left null.
UIToolHeader* MaterialHeader::addIcon(float scale) {
    m_pToolHeader = UIToolHeader::create(m_param.pToolInfo->templateId);
    if (m_pToolHeader == nullptr) return nullptr;
    m_pToolHeader->setScale(scale);
    addChild(m_pToolHeader, 2);
    return m_pToolHeader;
}

void MaterialHeader::updateMaterial(const tagSelectedMaterialParam& param) {
    if (param.empty()) {
        // Emptying a filled slot this way also sends the owner a remove event; an already empty
        // slot stays silent.
        if (!isEmpty()) removeMaterial();
        return;
    }
    // A unit always names its item; one without is no material.
    if (param.pToolInfo == nullptr) return;
    // A replacement only swaps the icon: the buttons keep their state and the owner is not called.
    if (!isEmpty()) {
        m_param = param;
        if (m_pToolHeader != nullptr) m_pToolHeader->removeFromParent();
        addIcon(1.0f);
        return;
    }
    m_param = param;
    addIcon(0.8f);
    // A filled slot no longer asks for materials; removeMaterial turns this back on.
    m_pBtnAdd->setTouchEnabled(false);
    if (m_pBtnClose == nullptr) {
        m_pBtnClose =
            engine::ui::Button::create("Image/Icon/global/btn_close2_1.png", "Image/Icon/global/btn_close2_2.png", "");
        m_pBtnClose->setTouchEnabled(true);
        const engine::Size size = m_pBtnAdd->getContentSize();
        // The add button is centred on the slot's origin, so this lands near its upper right
        // corner: a 100 by 100 button gives (40, 40).
        m_pBtnClose->setPosition(engine::Vec2(size.width / 2 - 10, size.height / 2 - 10));
        addChild(m_pBtnClose, 4);
    }
    m_pBtnClose->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) removeMaterial();
    });
}

void MaterialHeader::removeMaterial() {
    m_param.clear();
    // During this call isEmpty() is already true, but getToolHeader() still returns the old icon,
    // which goes only afterwards.
    if (m_callback) m_callback(MATERIAL_CLICK_EVENT_REMOVE);
    if (m_pToolHeader != nullptr) {
        m_pToolHeader->removeFromParent();
        m_pToolHeader = nullptr;
    }
    m_pBtnAdd->setTouchEnabled(true);
    // Not inside the close button's own touch handler.
    schedule(
        [this](float) {
            unschedule(kRemoveKey);
            if (m_pBtnClose == nullptr) return;
            m_pBtnClose->removeFromParent();
            m_pBtnClose = nullptr;
        },
        0.0f, 0, 0.0f, kRemoveKey);
}

// Acts on the button that is live at the moment: add without an icon, close with one. The lock is
// not remembered, so a later removeMaterial enables the add button again.
void MaterialHeader::lock(bool locked) {
    if (m_pToolHeader == nullptr) {
        m_pBtnAdd->setTouchEnabled(!locked);
    } else if (m_pBtnClose != nullptr) {
        m_pBtnClose->setTouchEnabled(!locked);
    }
}

void MaterialHeader::customFadeIn() {
    if (m_pToolHeader == nullptr) return;
    m_pToolHeader->setOpacity(255);
    m_pToolHeader->runAction(engine::EaseSineOut::create(engine::FadeOut::create(0.2f)));
}

void MaterialHeader::customFadeOut() {
    if (m_pToolHeader == nullptr) return;
    m_pToolHeader->setOpacity(0);
    m_pToolHeader->runAction(engine::EaseSineIn::create(engine::FadeIn::create(0.2f)));
}
