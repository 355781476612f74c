/*
 * Routes taps to controller requests and turns the answers into tips, effects and redraws. A
 * button's tag selects a handler, which acts on the current piece; the answer arrives later in
 * updateSelf, which picks a result handler by the notice's id. Result handlers refresh the left
 * side first, then either start an animation or redraw the page directly. Where an animation runs,
 * movementEventCallFunc finishes the job by removing the armature and giving the buttons back.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "SmithyModule/Screens/SmithyTips.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextNoEquipment = 20179;
constexpr int kTextTopLevel = 20180;
constexpr int kTextNoMaterial = 20185;
constexpr const char* kLevelUpArmature = "Anizhenxingqianghua";

}  // namespace

void LayerSmithy::onBtnClicked(engine::Ref*, TouchType type, int tag) {
    // Pressing only makes the click sound; the action waits for ENDED, so a touch that finishes in
    // another way does nothing.
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    switch (tag) {
        case BTN_QH_1: strengthen(1); break;
        case BTN_QH_N: strengthen(5); break;
        case BTN_QH_AUTO_ADD: autoFillMaterials(); break;
        case BTN_QH_HORSEBOOK: strengthenHorseBook(); break;
        case BTN_JJ: advance(); break;
        case BTN_CL: refine(); break;
        case BTN_CL_DEGRADE: openDegrade(); break;
        default: break;
    }
}

void LayerSmithy::onCheckBoxClicked(int tag) {
    if (tag == CHECKBOX_PAGE_CL) selectPage(SMITHY_OP_TYPE_CL);
    // One tab serves both strengthen and advance, so the model is asked which of them applies to
    // the current piece.
    if (tag == CHECKBOX_PAGE_QH) selectPage(SmithyModel::getInstance()->checkOpType(m_nToolId));
}

void LayerSmithy::onEquipmentClicked(TouchType type, EQUIP_ITEM_TYPE slot, int nToolId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) selectEquipment(slot, nToolId);
}

void LayerSmithy::onBtnBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) engine::Director::getInstance()->popScene();
}

void LayerSmithy::onGetTools(TouchType type, int templateId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (LayerEquipSource* source = LayerEquipSource::create()) {
        source->showSrc(templateId);
        addChild(source, 10);
    }
}

void LayerSmithy::movementEventCallFunc(engine::Armature* armature, engine::MovementEventType event,
                                        const std::string& name) {
    // Start and loop events are dropped; the clean-up below belongs to the end of a movement.
    if (event != engine::MovementEventType::COMPLETE) return;
    // The strengthen movement is matched by its exact name, the others by a part of it, because
    // their names can carry a suffix: playCLAnimation plays "Ani_CuiLian_XG1" or
    // "Ani_CuiLian_XG2".
    if (name == "Ani_QH") {
        armature->removeFromParent();
        if (m_ui.qh.pBtnQH1 != nullptr) m_ui.qh.pBtnQH1->setEnabled(true);
        if (m_ui.qh.pBtnQHN != nullptr) m_ui.qh.pBtnQHN->setEnabled(true);
    } else if (name.find("Ani_JJ") != std::string::npos) {
        armature->removeFromParent();
        if (m_ui.jj.pBtnJJ != nullptr) m_ui.jj.pBtnJJ->setEnabled(true);
        // onAdvanceResult leaves out this redraw when it starts the animation, so without it the
        // page would keep showing the state before the advance.
        updateOpPanel(false);
    } else if (name.find("Ani_CuiLian_XG") != std::string::npos) {
        armature->removeFromParent();
    }
    // Reached after any completed movement, whatever its name; checkFatePopup tests m_bCheckFate
    // itself.
    checkFatePopup();
}

void LayerSmithy::strengthen(int times) {
    const int code = m_pController->handleQH(m_nToolId, times);
    // 0 means the request was accepted. -1 and -4 share the tip about the equipment, -2 is the top
    // level, -3 opens the coin purchase, and any other code passes without a message.
    if (code == 0) {
        SoundUtils::playSoundEffect("yangcheng_2");
    } else if (code == -1 || code == -4) {
        showSmithyTip(kTextNoEquipment);
    } else if (code == -2) {
        showSmithyTip(kTextTopLevel);
    } else if (code == -3) {
        openCoinBuy();
    }
}

void LayerSmithy::openCoinBuy() {
    if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN)) {
        // Hung on the running scene, so the purchase layer is not a child of the smithy.
        engine::Director::getInstance()->getRunningScene()->addChild(buy);
    }
}

void LayerSmithy::autoFillMaterials() {
    SmithyModel* model = SmithyModel::getInstance();
    const std::vector<const tagTOOL_INFO*> candidates = model->getQHMaterial_HorseBook(m_nToolId, 99, nullptr);
    // With nothing to put in, the player is shown where materials come from and the slots stay as
    // they are.
    if (candidates.empty()) {
        showMaterialSource();
        return;
    }
    // Units are told apart by their place among all candidates, as the picker numbers
    // them, so a unit filled here can be unticked there.
    std::vector<tagSelectedMaterialParam> fill;
    // One flag per candidate, at the same index. With four candidates and three slots, one of them
    // holding index 0, taken[0] is set and empty is 2, so the loop below adds candidates 1 and 2.
    std::vector<bool> taken(candidates.size(), false);
    int empty = 0;
    for (const MaterialHeader* slot : m_vcMaterialHeader) {
        if (slot->isEmpty()) {
            ++empty;
        } else {
            const int index = slot->getParam()->nIndex;
            // A slot's index may be negative or beyond the present list; such a slot marks
            // nothing, and the test keeps the write inside the vector.
            if (index >= 0 && static_cast<size_t>(index) < taken.size()) taken[static_cast<size_t>(index)] = true;
        }
    }
    // Ends at whichever runs out first, so fewer candidates than empty slots leaves some slots
    // empty.
    for (size_t i = 0; i < candidates.size() && static_cast<int>(fill.size()) < empty; ++i) {
        if (taken[i]) continue;
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(candidates[i]->templateId),
                                      "LayerSmithy", DATA_TOOL, candidates[i]->templateId);
        // A unit whose table row is missing is still added, with a value of 0. The index stored is
        // the place in candidates, not in fill.
        fill.push_back({candidates[i], row != nullptr ? row->getIntData("value") : 0, static_cast<int>(i)});
    }
    addMaterialPageCallback(fill, false);
}

void LayerSmithy::strengthenHorseBook() {
    std::vector<int> ids;
    for (const MaterialHeader* slot : m_vcMaterialHeader) {
        // Template ids, one per filled slot: two units of the same kind put the same id in twice,
        // and the repetition carries the amount.
        if (!slot->isEmpty()) ids.push_back(slot->getParam()->pToolInfo->templateId);
    }
    if (ids.empty()) {
        showSmithyTip(kTextNoMaterial);
        return;
    }
    // Locked before the request leaves, so the chosen materials cannot change while it is pending.
    // A refusal notice takes the locks off again.
    lockMaterials(true);
    m_pController->handleQH_HorseBook(m_nToolId, &ids);
}

void LayerSmithy::lockMaterials(bool locked) {
    for (MaterialHeader* slot : m_vcMaterialHeader) slot->lock(locked);
}

void LayerSmithy::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    // Handled before data is looked at, since a refusal needs no change record.
    if (notice->id == SmithyController::kCommandRefused) {
        // The refused request's locks go, or they would hold until the page rebuilds.
        lockMaterials(false);
        // refine() switched this button off when it sent the request, and a refusal does not
        // redraw the page, so it has to be switched on here.
        if (m_ui.cl.pBtnCL != nullptr) m_ui.cl.pBtnCL->setEnabled(true);
        return;
    }
    const auto* change = static_cast<const tagTOOL_Change_INFO*>(notice->data);
    // All the result notices need a record to be acted on, though only the strengthen handler
    // reads its contents.
    if (change == nullptr) return;
    if (notice->id == OBS_PARAM_TYPE_SM_QH) onStrengthenResult(*change);
    if (notice->id == OBS_PARAM_TYPE_SM_JJ) onAdvanceResult();
    if (notice->id == OBS_PARAM_TYPE_SM_CL || notice->id == OBS_PARAM_TYPE_SM_CL_DEGRADE) {
        onCLResult(static_cast<OBS_PARAM_TYPE_SM>(notice->id));
    }
}

void LayerSmithy::onAdvanceResult() {
    waitRefresh();
    updateRoleFightInfo();
    updateEquipmentInfo();
    // Slot types below the horse play the advance animation, whose end redraws the page. The horse
    // and later types have none and are redrawn now.
    if (m_eEquipType < EQUIP_ITEM_TYPE_HORSE) {
        playJJAnimation();
    } else {
        updateOpPanel(false);
    }
}

void LayerSmithy::onStrengthenResult(const tagTOOL_Change_INFO& change) {
    waitRefresh();
    updateRoleFightInfo();
    updateEquipmentInfo();
    UI_Smithy_QH& qh = m_ui.qh;
    const bool horseBook = m_eEquipType == EQUIP_ITEM_TYPE_HORSE || m_eEquipType == EQUIP_ITEM_TYPE_BOOK;
    // The effect plays only when the chosen materials fill the bar: with a maximum of 100, a
    // preview of 120 plays it and one of 80 does not.
    if (horseBook && m_nQHExpPreview >= m_QHParam.nMaxExp && qh.pProgressBarExp != nullptr) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Image/") + kLevelUpArmature + "/" +
                                                                        kLevelUpArmature + ".ExportJson");
        if (engine::Armature* armature = engine::Armature::create(kLevelUpArmature)) {
            armature->getAnimation()->setMovementEventCallFunc(
                [this](engine::Armature* self, engine::MovementEventType event, const std::string&) {
                    if (event != engine::MovementEventType::COMPLETE) return;
                    if (m_ui.qh.pProgressBarExp != nullptr) m_ui.qh.pProgressBarExp->setPercent(100);
                    self->removeFromParent();
                    if (m_ui.qh.pProgressBarExpPreview != nullptr) m_ui.qh.pProgressBarExpPreview->setVisible(false);
                });
            armature->getAnimation()->play("Animation2");
            armature->setPosition(qh.pProgressBarExp->getPosition());
            // Added to the bar's own parent, so the bar's position can be reused unchanged, and
            // one order higher so that it draws over the bar.
            qh.pProgressBarExp->getParent()->addChild(armature, qh.pProgressBarExp->getLocalZOrder() + 1);
        }
        if (qh.pLabExp != nullptr) qh.pLabExp->setVisible(false);
    }
    // A gain of at least one level goes to the level animation, and reserved equal to 1 marks it
    // as critical. Without a level gained there is nothing to animate, so the page is redrawn at
    // once.
    if (change.advLvlChange >= 1) {
        playQHAnimation(change.advLvlChange, change.reserved == 1);
        return;
    }
    if (qh.pBtnQHHorseBook != nullptr) qh.pBtnQHHorseBook->setEnabled(false);
    updateOpPanel(false);
}
