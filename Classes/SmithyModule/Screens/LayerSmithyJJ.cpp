/*
 * Drives the JJ panel of the smithy layer: it binds the widgets, fills them for the selected tool
 * and carries out the advance. initUIJJ has to run first, because updateJJInfo gives up while the
 * panel pointer is null. updateJJInfo loads m_JJParam from SmithyModel and draws from it, and
 * advance later reads the same m_JJParam to explain a shortage. The JJ entry of m_mapOpPanelWithId
 * tells whether a fill is due: -1 asks for one, and a finished fill stores the tool id there.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SmithyModule/Screens/LayerAdvanced.h"
#include "SmithyModule/Screens/SmithyAttrText.h"
#include "SmithyModule/Screens/SmithyPageText.h"
#include "SmithyModule/Screens/SmithyTips.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

const engine::Color3B kWarning(217, 46, 46);
const engine::Color3B kScoreMet(84, 221, 81);
// Message ids that advance() passes to showSmithyTip. kTextNeedLevel is the exception:
// updateJJInfo looks it up as a prefix and appends the required level.
constexpr int kTextNoEquipment = 20179;
constexpr int kTextLastAdvance = 20181;
constexpr int kTextMaterialShort = 20182;
constexpr int kTextScoreShort = 20183;
constexpr int kTextLevelShort = 20184;
constexpr int kTextNeedLevel = 20175;

}  // namespace

void LayerSmithy::initUIJJ() {
    UI_Smithy_JJ& jj = m_ui.jj;
    bindChildWidgets(m_ui.pRoot, {{"Pnl_JJ", &jj.pPnlJJ}});
    if (jj.pPnlJJ == nullptr) return;
    jj.pPnlJJ->setVisible(false);
    // Names such as Lab_Equ_Name and Lab_Attr_1 are also used under Pnl_QH, so the lookup starts
    // at this panel and not at the root.
    bindChildWidgets(jj.pPnlJJ, {
                                    {"Lab_Equ_Name", &jj.pLabEquName, useUiFont},
                                    {"Lab_Equ_Dst_Name", &jj.pLabEquDstName, useUiFont},
                                    {"Lab_Attr_1", &jj.pLabAttr[0], smithy_page::emptyText},
                                    {"Lab_Attr_2", &jj.pLabAttr[1], smithy_page::emptyText},
                                    {"Lab_Attr_Value_1", &jj.pLabAttrValue[0], smithy_page::emptyText},
                                    {"Lab_Attr_Value_2", &jj.pLabAttrValue[1], smithy_page::emptyText},
                                    {"Lab_Attr_Add_1", &jj.pLabAttrAdd[0], smithy_page::emptyText},
                                    {"Lab_Attr_Add_2", &jj.pLabAttrAdd[1], smithy_page::emptyText},
                                });
    bindWidgets(jj.pPnlJJ, {
                               {"Pnl_JJ_Cost_Normal", &jj.pPnlJJCostNormal},
                               {"Pnl_JJ_Cost_HorseBook", &jj.pPnlJJCostHorseBook},
                               {"Lab_Lv", &jj.pLabLv, useUiFont},
                               {"Img_Coin", &jj.pImgCoin},
                               {"Lab_Cost", &jj.pLabCost, smithy_page::emptyText},
                               {"Btn_JJ", &jj.pBtnJJ, nullptr,
                                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                    onBtnClicked(sender, type, BTN_JJ);
                                }},
                           });
    if (jj.pPnlJJCostNormal != nullptr) jj.pPnlJJCostNormal->setVisible(true);
    // Without the score panel its icon, score and tip widgets stay unbound, which is why
    // updateJJInfo tests each of those pointers before use.
    if (jj.pPnlJJCostHorseBook == nullptr) return;
    jj.pPnlJJCostHorseBook->setVisible(true);
    bindWidgets(jj.pPnlJJCostHorseBook, {
                                            {"Img_Score_Icon", &jj.pImgScoreIcon},
                                            {"Lab_Score", &jj.pLabScore, useUiFont},
                                            {"Lab_Tips_Arena", &jj.pLabTipsArena, useUiFont},
                                            {"Lab_Tips_Trail", &jj.pLabTipsTrail, useUiFont},
                                        });
}

void LayerSmithy::updateJJInfo() {
    UI_Smithy_JJ& jj = m_ui.jj;
    // An entry other than -1 means the panel was already filled, so repeated calls cost nothing.
    // Whoever changes the tool or its state must set the entry back to -1 to get a redraw.
    if (m_mapOpPanelWithId[SMITHY_OP_TYPE_JJ] != -1 || jj.pPnlJJ == nullptr) return;
    m_JJParam.clear();
    SmithyModel::getInstance()->getJJParam(m_nToolId, m_JJParam);
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(m_JJParam.nId);
    const int templateId = item != nullptr ? item->templateId : -1;
    auto icon = [&](const char* name, const engine::Vec2& where, int picture, int tool, int quality, int level) {
        // The old icon is found by name and removed before the new one is created. Refills
        // therefore never stack icons, and a failed create leaves the place empty instead of
        // showing the previous tool.
        if (engine::Node* old = jj.pPnlJJ->getChildByName(name)) old->removeFromParent();
        UIToolHeader* made = UIToolHeader::create(ResourceUtils::getSmallIconPath(picture), -1);
        if (made == nullptr) return;
        made->setToolId(tool);
        made->setIconQua(quality);
        made->setJJLvl(quality, smithy_page::stars(tool, "updateJJInfo"));
        made->setLvlWithoutBg(level);
        made->setPosition(where);
        made->setName(name);
        jj.pPnlJJ->addChild(made, 2);
    };
    icon("tag_JJ_Equ_Icon_1", engine::Vec2(175, 535), m_JJParam.nIcon, templateId, m_JJParam.nQua, m_JJParam.nLevel);
    icon("tag_JJ_Equ_Icon_2", engine::Vec2(415, 535), m_JJParam.nDstIcon, m_JJParam.nDstTemplateId, m_JJParam.nDstQua,
         m_JJParam.nDstLevel);
    if (jj.pLabEquName != nullptr) {
        jj.pLabEquName->setString(m_JJParam.strName);
        jj.pLabEquName->setColor(getEquipQuaColor(m_JJParam.nQua));
    }
    if (jj.pLabEquDstName != nullptr) {
        jj.pLabEquDstName->setString(m_JJParam.strDstName);
        jj.pLabEquDstName->setColor(getEquipQuaColor(m_JJParam.nDstQua));
    }
    for (size_t i = 0; i < 2; ++i) {
        // There are two rows but the tool may have fewer attributes; a null line tells
        // showAttrLine that the row has no data. The gain column is requested only below the last
        // stage.
        const tagAttrParam* line = i < m_JJParam.vecAttr.size() ? &m_JJParam.vecAttr[i] : nullptr;
        showAttrLine(jj.pLabAttr[i], jj.pLabAttrValue[i], jj.pLabAttrAdd[i], line, !m_JJParam.bMax);
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    // The level requirement and the coin price exclude each other. With a hero at level 30 and a
    // need of 40, the label shows the prefix plus "40" in red while coin icon and price are
    // hidden; at level 40 the price returns.
    const bool levelShort = HeroModel::getInstance()->getMainHeroLevel() < m_JJParam.nNeedLevel;
    if (jj.pLabLv != nullptr) {
        jj.pLabLv->setVisible(levelShort);
        if (levelShort) {
            jj.pLabLv->setString(DataManager::getInstance()->searchCommonTexdtById(kTextNeedLevel) +
                                 std::to_string(m_JJParam.nNeedLevel));
            jj.pLabLv->setColor(kWarning);
        }
    }
    if (jj.pImgCoin != nullptr) jj.pImgCoin->setVisible(!levelShort);
    if (jj.pLabCost != nullptr) {
        jj.pLabCost->setVisible(!levelShort);
        jj.pLabCost->setString(std::to_string(m_JJParam.nCostCoin));
        jj.pLabCost->setColor(player->coin >= m_JJParam.nCostCoin ? engine::Color3B(255, 255, 255) : kWarning);
    }
    // Types from EQUIP_ITEM_TYPE_HORSE upward are charged in points and use the score panel; lower
    // types use the material icons.
    const bool horseBook = m_eEquipType >= EQUIP_ITEM_TYPE_HORSE;
    if (jj.pPnlJJCostNormal != nullptr) jj.pPnlJJCostNormal->setVisible(!horseBook);
    if (jj.pPnlJJCostHorseBook != nullptr) jj.pPnlJJCostHorseBook->setVisible(horseBook);
    if (!horseBook) {
        fillCostIcons(jj.pPnlJJCostNormal, m_JJParam.mapMaterial, -5);
        if (jj.pBtnJJ != nullptr) {
            jj.pBtnJJ->setEnabled(!m_JJParam.bMax);
            jj.pBtnJJ->setBright(!m_JJParam.bMax);
        }
        if (!m_JJParam.bMax && jj.pPnlJJCostNormal != nullptr) {
            // Opacity is dropped to 0 first because FadeIn only raises it; starting from a fully
            // opaque panel, no fade would be seen.
            jj.pPnlJJCostNormal->setOpacity(0);
            jj.pPnlJJCostNormal->runAction(engine::FadeIn::create(0.3f));
        }
    } else {
        const bool horse = m_eEquipType == EQUIP_ITEM_TYPE_HORSE;
        if (jj.pImgScoreIcon != nullptr) {
            jj.pImgScoreIcon->loadTexture(horse ? "Image/Icon/global/img_shilianjifen_icon.png"
                                                : "Image/Icon/global/img_icon_rongyu.png");
        }
        // The horse type compares trials with nTrials, the other point-based types compare score
        // with nPvp. Negative holdings are shown as 0. Holding 120 of 200 gives a red "120/200";
        // 200 of 200 already counts as met and turns green.
        const int owned = std::max(0, horse ? player->trials : player->score);
        const int needed = horse ? m_JJParam.nTrials : m_JJParam.nPvp;
        if (jj.pLabScore != nullptr) {
            jj.pLabScore->setString(std::to_string(owned) + "/" + std::to_string(needed));
            jj.pLabScore->setColor(owned < needed ? kWarning : kScoreMet);
        }
        if (jj.pLabTipsArena != nullptr) jj.pLabTipsArena->setVisible(!horse);
        if (jj.pLabTipsTrail != nullptr) jj.pLabTipsTrail->setVisible(horse);
    }
    m_mapOpPanelWithId[SMITHY_OP_TYPE_JJ] = m_nToolId;
}

// Sends the request through the controller and turns its result code into feedback. Success only
// plays a sound here; this method does not redraw the panel. Code -3 leads to the coin purchase
// instead of a tip.
void LayerSmithy::advance() {
    const int code = m_pController->handleJJ(m_nToolId, 0);
    if (code == 0) {
        SoundUtils::playSoundEffect("yangcheng_1");
    } else if (code == -1) {
        showSmithyTip(kTextNoEquipment);
    } else if (code == -2) {
        showSmithyTip(kTextLastAdvance);
    } else if (code == -3) {
        openCoinBuy();
    } else if (code == -4 || code == -6) {
        SmithyModel* model = SmithyModel::getInstance();
        for (const auto& [templateId, counts] : m_JJParam.mapMaterial) {
            // counts[0] is compared as the amount held and counts[1] as the amount needed, so {3,
            // 5} is short and {5, 5} is not. An entry with fewer than two counts is never treated
            // as short.
            const bool short_ = counts.size() > 1 && counts[0] < counts[1];
            // One short material whose barrier is not passed is enough to end with a tip.
            // LayerAdvanced opens only if the loop finds no such material.
            if (short_ && !model->isBarrierPassedWithTemplateId(templateId)) {
                showSmithyTip(code == -4 ? kTextMaterialShort : kTextScoreShort);
                return;
            }
        }
        if (LayerAdvanced* gold = LayerAdvanced::create(this)) addChild(gold, 10);
    } else if (code == -5) {
        showSmithyTip(kTextLevelShort);
    }
}
