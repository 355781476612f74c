/*
 * Shows one material unit as a picker cell and turns taps on it into questions to the owner.
 * initUI loads the layout, binds the widgets and hangs a touch listener on the cell's button;
 * showParam then fills everything from the stored param, as it does again after each updateParam.
 * A touch is accepted only inside both the button and the inner area of the clip frame. On release
 * without a drag the callback is asked, and the check box changes only if it agrees.
 */
#include "SmithyModule/Screens/MaterialNode.h"

#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

// Compared with each single move step and not with the way since the touch began: one step of 12
// on either axis makes a drag, several of 6 do not.
constexpr float kMoveThreshold = 10.0f;
// Taken off all four sides: a 400 by 300 frame accepts x from 40 to 360 and y from 40 to 260.
constexpr float kFrameInset = 40.0f;

// The touch is converted into the node's own space, so position and scale are already accounted
// for. The borders count as inside.
bool insideRect(const engine::Node* node, const engine::Touch* touch, float inset) {
    const engine::Vec2 at = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    return at.x >= inset && at.y >= inset && at.x <= size.width - inset && at.y <= size.height - inset;
}

}  // namespace

MaterialNode* MaterialNode::create(const tagMaterialNodeParam& param, Callback callback) {
    return engine::createInitialised(new MaterialNode(), param, std::move(callback));
}

bool MaterialNode::init(const tagMaterialNodeParam& param, Callback callback) {
    if (!engine::Node::init()) return false;
    m_param = param;
    m_callback = std::move(callback);
    initUI();
    return true;
}

void MaterialNode::initUI() {
    m_ui.pRoot = ScreenFrame("MaterialNode", kLayoutFile).unfitted().addTo(this);
    // Without a layout the cell stays blank but init still succeeds, which is why the later
    // methods check each widget for null.
    if (m_ui.pRoot == nullptr) return;
    setContentSize(m_ui.pRoot->getContentSize());
    setAnchorPoint(engine::Vec2::ZERO);
    bindWidgets(m_ui.pRoot, {
                                {"Btn_Res", &m_ui.pBtnRes},
                                {"Lab_Name", &m_ui.pLabName, useUiFont},
                                {"Lab_Exp", &m_ui.pLabExp, useUiFont},
                                {"CheckBox_Select", &m_ui.pCheckBoxSelect},
                            });
    // The box must not react by itself, since its tick stands for the owner's answer.
    if (m_ui.pCheckBoxSelect != nullptr) m_ui.pCheckBoxSelect->setTouchEnabled(false);
    if (m_ui.pBtnRes != nullptr) {
        m_ui.pBtnRes->setTouchEnabled(false);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Touches are passed on, so that a list around the cells can still scroll when the finger
        // lands on one.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            // Returning false drops the touch: no move, end or cancel follows for it.
            if (!insideRect(m_ui.pBtnRes, touch, 0.0f)) return false;
            // A cell scrolled out of view still has a position under the finger, so the frame is
            // tested as well. Without a clip frame the cell takes no touches at all.
            if (m_param.pClipFrame == nullptr || !insideRect(m_param.pClipFrame, touch, kFrameInset)) return false;
            SoundUtils::playSoundEffect("dianji");
            m_ui.pBtnRes->loadTextureNormal("Image/UIEquip/icon/btn_kuang2.png");
            // The flag outlives a touch, so an earlier drag would otherwise block this tap.
            m_bMoved = false;
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            const engine::Vec2 step = touch->getDelta();
            if (std::fabs(step.x) > kMoveThreshold || std::fabs(step.y) > kMoveThreshold) m_bMoved = true;
        };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
            // Restored before the checks below, so that a drag also ends with the normal picture.
            m_ui.pBtnRes->loadTextureNormal("Image/UIEquip/icon/btn_kuang1.png");
            if (m_bMoved || !m_callback || m_ui.pCheckBoxSelect == nullptr) return;
            const bool ticked = m_ui.pCheckBoxSelect->isSelected();
            // The event is the opposite of the present tick: a ticked cell asks to be unticked. A
            // false answer, for instance to one unit too many, leaves the box as it was.
            if (m_callback(m_param.materialParam,
                           ticked ? MATERIAL_NODE_SELECT_EVENT_UNSELECT : MATERIAL_NODE_SELECT_EVENT_SELECT)) {
                m_ui.pCheckBoxSelect->setSelected(!ticked);
            }
        };
        listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) {
            m_ui.pBtnRes->loadTextureNormal("Image/UIEquip/icon/btn_kuang1.png");
        };
        // Ties the listener to the button: it is served in drawing order and goes away with that
        // node, so the captured cell is not called after its widgets are gone.
        m_ui.pBtnRes->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_ui.pBtnRes);
    }
    showParam();
}

// Replaces the old icon, so repeated updates do not stack icons. A param without an item asks for
// template -1; if nothing comes back, the cell has no icon.
void MaterialNode::makeIcon() {
    if (m_ui.pBtnRes == nullptr) return;
    if (m_ui.pToolHeader != nullptr) m_ui.pToolHeader->removeFromParent();
    const tagTOOL_INFO* item = m_param.materialParam.pToolInfo;
    m_ui.pToolHeader = UIToolHeader::create(item != nullptr ? item->templateId : -1);
    if (m_ui.pToolHeader == nullptr) return;
    // The icon lies on the button and must not take the touch meant for the cell.
    m_ui.pToolHeader->setTouchEnabled(false);
    m_ui.pToolHeader->setScale(0.8f);
    m_ui.pToolHeader->setPosition(engine::Vec2(70, m_ui.pBtnRes->getContentSize().height / 2));
    m_ui.pBtnRes->addChild(m_ui.pToolHeader);
}

// Sets the tick directly from the param, without asking the callback.
void MaterialNode::showParam() {
    makeIcon();
    if (m_ui.pLabName != nullptr) m_ui.pLabName->setString(m_param.strName);
    if (m_ui.pLabExp != nullptr) m_ui.pLabExp->setString(std::to_string(m_param.nValue));
    if (m_ui.pCheckBoxSelect != nullptr) m_ui.pCheckBoxSelect->setSelected(m_param.bSelected);
}

void MaterialNode::updateParam(const tagMaterialNodeParam& param) {
    m_param = param;
    showParam();
}
