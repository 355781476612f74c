/*
 * Builds the refine page and its downgrade dialog, fills them from the model, and carries a refine
 * from the tap to its result. updateCLInfo loads m_CLParam and draws the before and after icons,
 * attribute rows, title and cost from it; refine and openDegrade then rely on that same record. An
 * answer enters at onCLResult, which refreshes the left side and calls playCLAnimation. A frame
 * event redraws the page during the effect, and the end of the effect may open the hero relation
 * popup.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "HeroModule/HeroModel.h"
#include "SmithyModule/Screens/SmithyAttrText.h"
#include "SmithyModule/Screens/SmithyPageText.h"
#include "SmithyModule/Screens/SmithyTips.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The icons are found again by these names when the page is redrawn, so the two must differ or one
// would remove the other.
constexpr const char* kIconBefore = "tag_CL_Equ_Icon_1";
constexpr const char* kIconAfter = "tag_CL_Equ_Icon_2";
constexpr const char* kFinalName = "img_cl_final";
constexpr const char* kEffect = "Ani_CuiLianTeXiao_XG";
constexpr int kTextGoldShort = 10007;
constexpr int kTextMaterialShort = 20182;

// On release only, after the press's click.
template <class F>
WidgetTouch released(F action) {
    // The action is captured by value, because the returned handler outlives the call that made
    // it.
    return WidgetTouch([action](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) action();
    });
}

}  // namespace

void LayerSmithy::initUICL() {
    UI_Smithy_CL& cl = m_ui.cl;
    bindChildWidgets(m_ui.pRoot, {{"Pnl_CL", &cl.pPnlCL}});
    // The panel is the root for the lookups that follow. Without it the setup ends here, and the
    // downgrade dialog is not built either.
    if (cl.pPnlCL == nullptr) return;
    cl.pPnlCL->setVisible(false);
    auto button = [this](int tag) {
        // The tag is copied into the handler, which leaves the sound and the release test to
        // onBtnClicked.
        return WidgetTouch([this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); });
    };
    bindChildWidgets(cl.pPnlCL, {
                                    {"Lab_Equ_Name", &cl.pLabEquName, useUiFont},
                                    {"Lab_Equ_Dst_Name", &cl.pLabEquDstName, useUiFont},
                                    {"Lab_Attr_1", &cl.pLabAttr[0], smithy_page::emptyText},
                                    {"Lab_Attr_2", &cl.pLabAttr[1], smithy_page::emptyText},
                                    {"Lab_Attr_Value_1", &cl.pLabAttrValue[0], smithy_page::emptyText},
                                    {"Lab_Attr_Value_2", &cl.pLabAttrValue[1], smithy_page::emptyText},
                                    {"Lab_Attr_Add_1", &cl.pLabAttrAdd[0], smithy_page::emptyText},
                                    {"Lab_Attr_Add_2", &cl.pLabAttrAdd[1], smithy_page::emptyText},
                                });
    bindWidgets(cl.pPnlCL, {
                               {"Lab_CL_Title", &cl.pLabCLTitle, smithy_page::emptyText},
                               {"Lab_CL_Desc", &cl.pLabCLDesc, smithy_page::emptyText},
                               {"Pnl_CL_Cost", &cl.pPnlCLCost},
                               {"Btn_CL", &cl.pBtnCL, nullptr, button(BTN_CL)},
                               {"Btn_CL_Degrade", &cl.pBtnCLDegrade, nullptr, button(BTN_CL_DEGRADE)},
                           });
    UI_Smithy_CL_Degrade& degrade = m_ui.degrade;
    degrade.pRoot =
        ScreenFrame("LayerSmithy", "Image/UIEquip/UIDowngrade.ExportJson").unfitted().rootOrder(10).addTo(this);
    if (degrade.pRoot == nullptr) return;
    // Loaded once with the page and kept hidden; openDegrade only fills in the price and shows it.
    degrade.pRoot->setVisible(false);
    // These three captions need nothing but the font, so they share one throwaway pointer that is
    // not read afterwards.
    engine::ui::Text* unused = nullptr;
    // Reads the root through m_ui at the time of the tap, not through the local reference, which
    // is gone by then. Both the cancel and the close button use it.
    auto close = released([this] { m_ui.degrade.pRoot->setVisible(false); });
    bindWidgets(degrade.pRoot, {
                                   {"Img_Bg", &degrade.pImgBg},
                                   {"Lab_Downgrade", &unused, useUiFont},
                                   {"Lab_Cost", &unused, useUiFont},
                                   {"Lab_Tips", &unused, useUiFont},
                                   {"lab_Gold_1", &degrade.pLabGold, smithy_page::emptyText},
                                   {"Btn_Confirm", &degrade.pBtnConfirm, nullptr, released([this] {
                                        // Sends the same price that openDegrade displayed. On a
                                        // refusal for gold the dialog stays open under the tip; on
                                        // success it is onCLResult that hides it.
                                        if (!m_pController->handleCLDegrade(m_nToolId, m_CLParam.nGold)) {
                                            showSmithyTip(kTextGoldShort);
                                        }
                                    })},
                                   {"Btn_Cancel", &degrade.pBtnCancel, nullptr, close},
                                   {"But_Close", &degrade.pBtnClose, nullptr, close},
                               });
}

void LayerSmithy::updateCLInfo() {
    UI_Smithy_CL& cl = m_ui.cl;
    const auto entry = m_mapOpPanelWithId.find(SMITHY_OP_TYPE_CL);
    ENGINE_ASSERT(entry != m_mapOpPanelWithId.end(), "_it != m_mapOpPanelWithId.end()");
    // Leaves when the page is already built for a piece or has no panel. The first test repeats
    // the assertion, so the iterator is not used where the assertion does not stop the program.
    if (entry == m_mapOpPanelWithId.end() || entry->second != -1 || cl.pPnlCL == nullptr) return;
    // Emptied first, so that no attribute, material or flag of the piece shown before can remain
    // in the record.
    m_CLParam.clear();
    SmithyModel::getInstance()->getCLParam(m_nToolId, m_eEquipType, m_CLParam);
    const int star = smithy_page::stars(m_CLParam.nTemplateId, "LayerSmithy");
    // Replaces one icon: the old one is removed by name before the new one is made, or redraws
    // would pile icons up. If creation fails, the place stays empty.
    auto icon = [&](const char* name, const engine::Vec2& where, int picture, int quality, bool fate, int level) {
        if (engine::Node* old = cl.pPnlCL->getChildByName(name)) old->removeFromParent();
        UIToolHeader* made = UIToolHeader::create(ResourceUtils::getSmallIconPath(picture), -1);
        if (made == nullptr) return;
        made->setPosition(where);
        made->setName(name);
        made->setLvlWithoutBg(m_CLParam.nLevel);
        made->setJJLvl(m_CLParam.nQua, star);
        made->setIconQua(quality);
        // The flag needs both fate and a level above 0. For a fate piece going from level 0 to 1,
        // the left icon has no flag and the right one does.
        made->showTianMingFlag(fate && level > 0);
        made->setCLLevel(level);
        cl.pPnlCL->addChild(made, 2);
    };
    // playCLAnimation places its effect at this same point, so the two positions have to move
    // together.
    icon(kIconBefore, engine::Vec2(175, 535), m_CLParam.nIcon, m_CLParam.nQua, m_CLParam.bFate, m_CLParam.nCLLevel);
    icon(kIconAfter, engine::Vec2(415, 535), m_CLParam.nDstIcon, m_CLParam.nDstQua, m_CLParam.bDstFate,
         m_CLParam.nDstCLLevel);
    if (cl.pLabEquName != nullptr) {
        cl.pLabEquName->setString(m_CLParam.strName);
        cl.pLabEquName->setColor(getEquipQuaColor(m_CLParam.nQua));
    }
    if (cl.pLabEquDstName != nullptr) {
        cl.pLabEquDstName->setString(m_CLParam.strDstName);
        cl.pLabEquDstName->setColor(getEquipQuaColor(m_CLParam.nDstQua));
    }
    for (size_t i = 0; i < 2; ++i) {
        // The page has two rows; a piece with a single attribute passes null for the second. The
        // gain is asked for only below the top level, where there is a next level to compare with.
        const tagAttrParam* line = i < m_CLParam.vecAttr.size() ? &m_CLParam.vecAttr[i] : nullptr;
        showAttrLine(cl.pLabAttr[i], cl.pLabAttrValue[i], cl.pLabAttrAdd[i], line, !m_CLParam.bMax);
    }
    updateCLTitle();
    if (cl.pLabCLDesc != nullptr) cl.pLabCLDesc->setString(m_CLParam.strSkillDes);
    // At level 0 there is nothing to step back from.
    if (cl.pBtnCLDegrade != nullptr) cl.pBtnCLDegrade->setEnabled(m_CLParam.nCLLevel > 0);
    fillCostIcons(cl.pPnlCLCost, m_CLParam.mapMaterial, 5);
    if (cl.pPnlCLCost != nullptr) cl.pPnlCLCost->setVisible(!m_CLParam.bMax);
    if (cl.pBtnCL != nullptr) {
        cl.pBtnCL->setVisible(!m_CLParam.bMax);
        cl.pBtnCL->setEnabled(!m_CLParam.bMax);
    }
    // The top-level picture is looked up by name, so repeated redraws at the top level reuse it.
    // It is removed when the piece shown is below the top.
    engine::Node* final_ = cl.pPnlCL->getChildByName(kFinalName);
    if (m_CLParam.bMax) {
        if (final_ == nullptr) {
            final_ = engine::ui::ImageView::create("Image/UIEquip/icon/img_yicuiliandaozuigaoji.png");
            final_->setName(kFinalName);
            final_->setPosition(engine::Vec2(420, 100));
            cl.pPnlCL->addChild(final_);
        }
        final_->setVisible(true);
    } else if (final_ != nullptr) {
        final_->removeFromParent();
    }
    // Marks the page as built for this piece. From here on the guard at the top returns until the
    // entry is set back to -1.
    entry->second = m_nToolId;
}

void LayerSmithy::updateCLTitle() {
    engine::ui::Text* title = m_ui.cl.pLabCLTitle;
    if (title == nullptr) return;
    // The default serves pieces that are past both tests below, such as a fate weapon at level 3.
    // A weapon without fate gets 20176 at any level; a horse at level 0 gets 20177 even without
    // fate, since the first test covers only types below the horse.
    int text = 20178;
    engine::Color3B colour(255, 249, 89);
    engine::Color3B outline(186, 11, 11);
    if (m_eEquipType < EQUIP_ITEM_TYPE_HORSE && !m_CLParam.bFate) {
        text = 20176;
        colour = engine::Color3B(233, 240, 53);
        outline = engine::Color3B(2, 76, 16);
    } else if (m_CLParam.nCLLevel == 0) {
        text = 20177;
        colour = engine::Color3B(118, 187, 195);
        outline = engine::Color3B(28, 73, 141);
    }
    title->setColor(colour);
    setTextOutlined(title, DataManager::getInstance()->searchCommonTexdtById(text), outline, 2);
}

void LayerSmithy::fillCostIcons(engine::ui::Layout* cost, const std::map<int, std::vector<int>>& materials, float dy) {
    if (cost == nullptr) return;
    // The old icons must go first: besides doubling up on screen, they would falsify the child
    // count that playCLAnimation uses to choose its movement.
    cost->removeAllChildren();
    cost->setScale(1.0f);
    cost->setOpacity(255);
    int k = 0;
    for (const auto& [templateId, counts] : materials) {
        // The list holds the owned amount, then the needed one. A missing entry counts as 0, so a
        // material without a needed amount is not treated as short.
        const int owned = counts.size() > 0 ? counts[0] : 0;
        const int needed = counts.size() > 1 ? counts[1] : 0;
        UIToolHeader* icon = UIToolHeader::create(templateId);
        if (icon == nullptr) continue;
        icon->setToolId(templateId);
        icon->setScale(0.75f);
        // Icons stand 95 apart, at x 40, 135, 230. k grows only for icons that were really
        // created, so a failed one leaves no gap.
        icon->setPosition(
            engine::Vec2(40.0f + 95.0f * static_cast<float>(k++), cost->getContentSize().height / 2 + dy));
        icon->setBottomNum(std::to_string(owned) + "/" + std::to_string(needed));
        const bool short_ = owned < needed;
        icon->setBottomNumColor(short_ ? engine::Color3B(245, 32, 32) : engine::Color3B(16, 169, 30));
        // Only a material that is short reacts to touch, for instance 3/5, which also turns red
        // and gets the corner mark. 5/5 is green and inert.
        icon->setTouchEnabled(short_);
        if (short_) {
            icon->setAddCornerIcon(true);
            // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
            const int id = templateId;
            icon->addTouchEventListener([this, id](engine::Ref*, TouchType type) { onGetTools(type, id); });
        }
        cost->addChild(icon);
    }
}

void LayerSmithy::playCLAnimation(OBS_PARAM_TYPE_SM type) {
    UI_Smithy_CL& cl = m_ui.cl;
    // The icons in the cost row tell how many materials were paid. They are counted before any
    // redraw here, because a redraw refills the row for the next level.
    const size_t paid = cl.pPnlCLCost != nullptr ? cl.pPnlCLCost->getChildrenCount() : 0;
    // A downgrade, or a price of no or more than two materials, has no movement to play and goes
    // straight to the redraw.
    if (type != OBS_PARAM_TYPE_SM_CL || paid < 1 || paid > 2 || cl.pPnlCL == nullptr) {
        updateOpPanel(false);
        return;
    }
    // The file is registered before create, which finds the effect by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Image/") + kEffect + "/" + kEffect +
                                                                    ".ExportJson");
    engine::Armature* effect = engine::Armature::create(kEffect);
    if (effect == nullptr) {
        // Without the effect no frame event will come, so the redraw it would have triggered is
        // done here.
        updateOpPanel(false);
        return;
    }
    effect->setPosition(engine::Vec2(175, 535));
    // Order 3 puts the effect above the icons, which were added at 2.
    cl.pPnlCL->addChild(effect, 3);
    effect->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* self, engine::MovementEventType event, const std::string& name) {
            movementEventCallFunc(self, event, name);
        });
    effect->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone*, const std::string& event, int, int) { frameEventCallFunc(event); });
    // The count completes the movement's name: two materials play "Ani_CuiLian_XG2".
    effect->getAnimation()->play("Ani_CuiLian_XG" + std::to_string(paid));
    m_bCheckFate = true;
}

void LayerSmithy::refine() {
    for (const auto& [templateId, counts] : m_CLParam.mapMaterial) {
        // Stops at the first material that is short, with a tip and no request. Owning 3 of 5
        // stops it; owning 5 of 5 goes on.
        if (counts.size() > 1 && counts[0] < counts[1]) {
            showSmithyTip(kTextMaterialShort);
            return;
        }
    }
    // Keeps a second tap from sending another request while this one is pending. The button
    // returns with the page's redraw, or through updateSelf on a refusal.
    if (m_ui.cl.pBtnCL != nullptr) m_ui.cl.pBtnCL->setEnabled(false);
    m_pController->handleCL(m_nToolId);
}

void LayerSmithy::openDegrade() {
    UI_Smithy_CL_Degrade& degrade = m_ui.degrade;
    if (degrade.pRoot == nullptr) return;
    if (degrade.pLabGold != nullptr) degrade.pLabGold->setString(std::to_string(m_CLParam.nGold));
    degrade.pRoot->setVisible(true);
    if (degrade.pImgBg != nullptr) ActionCreator::runCommDlgAction(degrade.pImgBg, nullptr);
    SoundUtils::playSoundEffect("tanchuang");
}

void LayerSmithy::onCLResult(OBS_PARAM_TYPE_SM type) {
    // Both a refine and a downgrade come through here; hiding the dialog changes nothing if it was
    // not open.
    if (m_ui.degrade.pRoot != nullptr) m_ui.degrade.pRoot->setVisible(false);
    waitRefresh();
    updateRoleFightInfo();
    updateEquipmentInfo();
    // Comes last because the page is redrawn from inside it, at once or on the effect's frame
    // event, after the left side is up to date.
    playCLAnimation(type);
}

void LayerSmithy::frameEventCallFunc(const std::string& event) {
    // "change" is a frame event name set in the effect's data; other events are ignored.
    if (event == "change") updateOpPanel(false);
}

void LayerSmithy::checkFatePopup() {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(m_nHeroId);
    // The popup is for heroes other than the main one, and only after a refine effect has been
    // started.
    if (hero == nullptr || hero->isMainHero() || !m_bCheckFate) return;
    m_CLParam.clear();
    // Loaded afresh, so that the level tested below is the one the piece has now.
    SmithyModel::getInstance()->getCLParam(m_nToolId, m_eEquipType, m_CLParam);
    const bool fateSlot = m_eEquipType == EQUIP_ITEM_TYPE_WEAPON || m_eEquipType == EQUIP_ITEM_TYPE_HORSE ||
                          m_eEquipType == EQUIP_ITEM_TYPE_BOOK;
    // Only level 1 qualifies, the step at which fate begins to show: a fate weapon going from 0 to
    // 1 opens the popup, one going from 1 to 2 does not.
    if (!fateSlot || !m_CLParam.bFate || m_CLParam.nCLLevel != 1) return;
    if (LayerHeroRelation* relation =
            LayerHeroRelation::create(hero->templateId, false, nullptr, true, m_nToolId, m_eEquipType)) {
        // Order 99 places it above the downgrade dialog and the source layer, which both use 10.
        addChild(relation, 99);
    }
    m_bCheckFate = false;
}
