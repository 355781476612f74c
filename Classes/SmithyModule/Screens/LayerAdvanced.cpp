/*
 * Fills a confirmation dialog from the advance data of the LayerSmithy that owns it, then sends
 * the advance through that layer's controller. The owner is kept as a raw pointer and must outlive
 * the dialog; the data is read from it while the dialog is built, and the price once more when the
 * button is pressed. Both buttons end in close, which leaves the removal to the scheduler instead
 * of doing it inside the touch handler.
 */
#include "SmithyModule/Screens/LayerAdvanced.h"

#include "MainModule/MainModel.h"
#include "SmithyModule/Screens/LayerSmithy.h"
#include "SmithyModule/Screens/SmithyAttrText.h"
#include "SmithyModule/Screens/SmithyPageText.h"
#include "SmithyModule/Screens/SmithyTips.h"
#include "SmithyModule/SmithyController.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextGoldShort = 10007;
// The gold pays for what is missing: the advance is sent without the local test.
constexpr int kSkipTest = 1;

// The one device frame whose icons stand 23 further left.
float wideShift() {
    // The width is matched exactly, so other frames, or no view at all, get a shift of 0.
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == 2436.0f ? 23.0f : 0.0f;
}

}  // namespace

LayerAdvanced* LayerAdvanced::create(engine::Node* owner) {
    return engine::createInitialised(new LayerAdvanced(), owner);
}

// The owner is stored before initUI runs, because initUI casts it to reach the advance data. A
// layout that fails to load still gives true, with the widget pointers left null.
bool LayerAdvanced::init(engine::Node* owner) {
    if (!engine::Layer::init()) return false;
    m_pOwner = owner;
    initUI();
    return true;
}

void LayerAdvanced::initUI() {
    // The owner arrives as a plain node but has to be a LayerSmithy, since everything shown below
    // comes from it.
    auto* parent = dynamic_cast<LayerSmithy*>(m_pOwner);
    ENGINE_FATAL_ASSERT(nullptr != parent, "nullptr != parent");
    m_ui.pRoot = ScreenFrame("LayerAdvanced", kLayoutFile).addTo(this);
    if (m_ui.pRoot == nullptr) return;
    bindWidgets(m_ui.pRoot, {{"Img_JJ_Gold_Bg_1", &m_ui.pImgBg1}});
    if (m_ui.pImgBg1 != nullptr) ActionCreator::runCommDlgAction(m_ui.pImgBg1, nullptr);
    SoundUtils::playSoundEffect("tanchuang");
    // A row holds the widget's name in the layout, the member that receives it, an optional setup
    // step and an optional touch handler. The members are tested for null before use further down.
    bindWidgets(m_ui.pRoot, {
                                {"Img_JJ_Gold_Bg_2", &m_ui.pImgBg2},
                                {"Lab_Equip_1", &m_ui.pLabEquip1, useUiFont},
                                {"Lab_Equip_2", &m_ui.pLabEquip2, useUiFont},
                                {"Lab_Attr_1", &m_ui.pLabAttr[0], smithy_page::emptyText},
                                {"Lab_Attr_2", &m_ui.pLabAttr[1], smithy_page::emptyText},
                                {"Lab_Attr_Value_1", &m_ui.pLabAttrValue[0], smithy_page::emptyText},
                                {"Lab_Attr_Value_2", &m_ui.pLabAttrValue[1], smithy_page::emptyText},
                                {"Lab_Attr_Add_1", &m_ui.pLabAttrAdd[0], smithy_page::emptyText},
                                {"Lab_Attr_Add_2", &m_ui.pLabAttrAdd[1], smithy_page::emptyText},
                                {"Lab_Number", &m_ui.pLabNumber, smithy_page::emptyText},
                                {"Btn_Close", &m_ui.pBtnClose, nullptr,
                                 [this](engine::Ref*, TouchType type) {
                                     if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                                     if (type == TouchType::ENDED) close();
                                 }},
                                {"Btn_JJ", &m_ui.pBtnJJ, nullptr,
                                 [this](engine::Ref*, TouchType type) {
                                     if (type == TouchType::ENDED) advanceWithGold();
                                 }},
                            });
    const tagJJ_Param& jj = parent->getJJParam();
    const float shift = wideShift();
    // Places one icon on the second background under a fixed name. An icon already there under
    // that name is removed first, so building twice does not stack two. On the wide frame x moves
    // from 170 to 147 and from 410 to 387.
    auto icon = [&](const char* name, float x, int picture, int tool, int quality, int level) {
        if (m_ui.pImgBg2 == nullptr) return;
        if (engine::Node* old = m_ui.pImgBg2->getChildByName(name)) old->removeFromParent();
        UIToolHeader* made = UIToolHeader::create(ResourceUtils::getSmallIconPath(picture), -1);
        if (made == nullptr) return;
        made->setToolId(tool);
        made->setIconQua(quality);
        made->setJJLvl(quality, smithy_page::stars(tool, "initUI"));
        made->setLvlWithoutBg(level);
        made->setPosition(engine::Vec2(x - shift, 400));
        made->setName(name);
        m_ui.pImgBg2->addChild(made, 2);
    };
    // The present piece's template id has to come from the held item, while the advanced piece
    // brings its own in the data. If the item is not found, -1 goes in and the icon is still made.
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(jj.nId);
    icon("tag_JJ_Equ_Icon_1", 170, jj.nIcon, item != nullptr ? item->templateId : -1, jj.nQua, jj.nLevel);
    icon("tag_JJ_Equ_Icon_2", 410, jj.nDstIcon, jj.nDstTemplateId, jj.nDstQua, jj.nDstLevel);
    if (m_ui.pLabEquip1 != nullptr) {
        m_ui.pLabEquip1->setString(jj.strName);
        m_ui.pLabEquip1->setColor(LayerSmithy::getEquipQuaColor(jj.nQua));
    }
    if (m_ui.pLabEquip2 != nullptr) {
        m_ui.pLabEquip2->setString(jj.strDstName);
        m_ui.pLabEquip2->setColor(LayerSmithy::getEquipQuaColor(jj.nDstQua));
    }
    // Bounded by the two rows of the dialog as well as by the data: with one attribute the second
    // row stays as the binding left it, and a third attribute is not shown.
    for (size_t i = 0; i < 2 && i < jj.vecAttr.size(); ++i) {
        showAttrLine(m_ui.pLabAttr[i], m_ui.pLabAttrValue[i], m_ui.pLabAttrAdd[i], &jj.vecAttr[i], !jj.bMax);
        // This dialog keeps its increases closer.
        if (m_ui.pLabAttrAdd[i] != nullptr && m_ui.pLabAttrValue[i] != nullptr) {
            // Has to follow showAttrLine, because the width of the value is known only once its
            // text is set. A value 80 wide puts the increase 92 to the right of the value's
            // position.
            m_ui.pLabAttrAdd[i]->setPosition(m_ui.pLabAttrValue[i]->getPosition() +
                                             engine::Vec2(m_ui.pLabAttrValue[i]->getContentSize().width + 12, 0));
        }
    }
    if (m_ui.pLabNumber != nullptr) m_ui.pLabNumber->setString(std::to_string(jj.nGold));
}

void LayerAdvanced::advanceWithGold() {
    auto* parent = dynamic_cast<LayerSmithy*>(m_pOwner);
    if (parent == nullptr) return;
    // The price is read from the owner now, not remembered from when the dialog was built. Gold
    // equal to the price is enough: with a price of 50, 50 passes and 49 shows the tip and leaves
    // the dialog open.
    if (MainModel::getInstance()->getMainParam()->gold < parent->getJJParam().nGold) {
        showSmithyTip(kTextGoldShort);
        return;
    }
    // An explicit skip: a price of 0 would otherwise run the refusing test again.
    parent->getController()->handleJJ(parent->getToolId(), kSkipTest);
    // Closes right after the request is handed over; nothing that handleJJ does is looked at here.
    close();
}

void LayerAdvanced::close() {
    // Interval, repeat and delay are all 0, so the task runs once on the scheduler's next pass.
    // Removing the layer at once could destroy the button whose touch handler is still running.
    schedule(
        [this](float) {
            // Comes before the removal, which may destroy this layer; nothing may use the members
            // after removeFromParent.
            unschedule(kCloseKey);
            removeFromParent();
        },
        0.0f, 0, 0.0f, kCloseKey);
}
