// The refine panel of ArtifactLayer: an activated artifact's fight attributes, the refine
// modes and costs, refine, save and cancel.
#include "Artifact/ArtifactController.h"
#include "Artifact/ArtifactModel.h"
#include "Artifact/Screens/ArtifactLayer.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Two kinds of id stand side by side here: kStoneItem is an item template id, the two kText values
// are rows of the common text table, and the three kRow values are rows of the tool system table
// that settingValue reads.
constexpr int kStoneItem = 10008;
constexpr int kStonesRow = 10057;
constexpr int kCoinRow = 10000;
constexpr int kGoldRow = 10001;
constexpr int kTextCoinShort = 10006;
constexpr int kTextGoldShort = 10007;
constexpr const char* kCoinIcon = "Image/Icon/global/img_yinbi.png";
constexpr const char* kGoldIcon = "Image/Icon/global/img_yuanbao.png";
const engine::Color3B kGain(84, 221, 81);
const engine::Color3B kLoss(244, 18, 18);
const engine::Color3B kNoChange(143, 139, 141);

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// The setting row's value, or nothing (and the log line) when the table lacks it.
bool settingValue(int row, int& value) {
    const RowData* setting = DataManager::getInstance()->searchToolSystemById(row);
    if (setting == nullptr) {
        logMissingRow("ArtifactRefinePanel", DATA_TOOL_SYSTEM, row);
        return false;
    }
    // Written only on success: after a false return the caller's variable keeps what it held, so
    // every caller has to test the result first.
    value = setting->getIntData("value");
    return true;
}

void showChange(engine::ui::Text* label, const std::string& text, const engine::Color3B& colour) {
    label->setString(text);
    label->setColor(colour);
}

// Drops the fraction as a cast does (12.9 gives 12, -0.5 gives 0) but clamps first, because
// casting a float outside the int range is undefined in C++. The negated comparison also catches
// NaN, which ends as the lowest int.
int wholePart(float value) {
    if (!(value > -2147483648.0f)) return -2147483647 - 1;
    // As a float this bound rounds up to 2147483648, so whatever is still below it fits an int.
    if (!(value < 2147483647.0f)) return 2147483647;
    return static_cast<int>(value);
}

}  // namespace

// Fills one row for each fight attribute of the artifact at m_nCurOrder. The change labels depend
// on m_bRefineResult, so a caller that alters the flag must do it before calling.
void ArtifactLayer::updateRefineData() {
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (artifact == nullptr) return;
    const std::vector<FightAttri> attributes = artifact->getFightAttribute();
    for (size_t i = 0; i < m_ui.vecAttriRows.size(); ++i) {
        engine::ui::Layout* row = m_ui.vecAttriRows[i];
        // Rows past the artifact's own attributes stay empty.
        row->setVisible(i < attributes.size());
        if (i >= attributes.size()) continue;
        const FightAttri& attribute = attributes[i];
        // Reset to null for each row, since every use below tests its pointer and must not reach a
        // widget of the previous row.
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* full = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* change = nullptr;
        engine::ui::Text* count = nullptr;
        engine::ui::LoadingBar* bar = nullptr;
        bindChildWidgets(row, {{"Img_Icon", &icon},
                               {"Img_jinduMax", &full},
                               {"Lab_Attribute", &name, useUiFont},
                               {"Lab_Value", &change, useUiFont},
                               {"Lab_Count", &count, useUiFont},
                               {"Bar_Attri", &bar}});
        // Hidden before anything else, so a row reused for another artifact does not keep the mark
        // of an attribute that was at its maximum.
        if (full != nullptr) full->setVisible(false);
        if (icon != nullptr) icon->loadTexture(ArtifactModel::getAttriIconPath(attribute.type));
        if (name != nullptr) name->setString(attribute.name);
        if (attribute.type == ATTRI_TYPE_NONE) continue;
        // Types up to ATTRI_TYPE_MDD are shown as whole numbers. Later ones hold fractions shown
        // as percentages, so 0.25 stands for 25%.
        const bool whole = attribute.type <= ATTRI_TYPE_MDD;
        // Equal values count as reached, also when both are zero. The percentage bar below relies
        // on this to avoid dividing zero by zero.
        const bool reached = !(attribute.curValue < attribute.maxValue);
        if (whole) {
            const int cur = wholePart(attribute.curValue);
            const int max = wholePart(attribute.maxValue);
            const int add = wholePart(attribute.addValue);
            if (count != nullptr) count->setString(std::to_string(cur) + "/" + std::to_string(max));
            if (bar != nullptr) {
                // The product is taken as long long because cur * 100 leaves the int range once
                // cur passes 21474836. The division is whole, so 1 of 3 fills 33. The max > 0 test
                // covers a maximum such as 0.5, whose whole part is 0 and cannot be divided by;
                // the bar is then full.
                bar->setPercent(!reached && max > 0 ? static_cast<float>(static_cast<long long>(cur) * 100 / max)
                                                    : 100);
            }
            // Without a result waiting the label is emptied, or the change of an earlier refine
            // would stay on screen.
            if (change != nullptr && !m_bRefineResult) change->setString("");
            if (change != nullptr && m_bRefineResult) {
                // The sign is judged on the whole part, so a change of 0.4 or -0.4 becomes 0 and
                // shows as "--".
                if (add >= 1) {
                    showChange(change, "+" + std::to_string(add), kGain);
                } else if (add < 0) {
                    // std::to_string already writes the minus sign, so only gains get a sign put
                    // in front.
                    showChange(change, std::to_string(add), kLoss);
                } else {
                    showChange(change, "--", kNoChange);
                }
            }
        } else {
            if (count != nullptr) {
                count->setString(StringFormat::floatToStr(attribute.curValue * 100) + "%" + "/" +
                                 std::to_string(wholePart(attribute.maxValue * 100)) + "%");
            }
            // A current value of 0.15 with a maximum of 0.6 fills the bar to 25. The division is
            // made only while the value is below the maximum.
            if (bar != nullptr) bar->setPercent(reached ? 100 : attribute.curValue * 100 / attribute.maxValue);
            if (change != nullptr && !m_bRefineResult) change->setString("");
            if (change != nullptr && m_bRefineResult) {
                const float add = attribute.addValue;
                if (add > 0) {
                    showChange(change, "+" + StringFormat::floatToStr(add * 100) + "%", kGain);
                } else if (add < 0) {
                    showChange(change, StringFormat::floatToStr(add * 100) + "%", kLoss);
                } else {
                    showChange(change, "--", kNoChange);
                }
            }
        }
        if (count != nullptr) setTextAddStroke(count, engine::Color3B(106, 32, 17), 2);
        if (full != nullptr && reached) full->setVisible(true);
    }
}

// Redraws the whole refine panel from m_nCurOrder, m_nRefineMode and m_bRefineResult, which must
// be set before the call.
void ArtifactLayer::updateRefineStates() {
    updateRefineData();
    for (const auto& [button, mode] : {std::pair<engine::ui::Button*, int>{m_ui.pBtnNormal, 0},
                                       std::pair<engine::ui::Button*, int>{m_ui.pBtnHigh, 1}}) {
        if (button == nullptr) continue;
        // The mark is more than decoration: chooseMode reads its visibility to tell whether a mode
        // is already chosen, so it has to agree with m_nRefineMode.
        if (engine::Node* mark = button->getChildByName("Img_Sel")) mark->setVisible(m_nRefineMode == mode);
    }
    if (m_ui.pImgCoin != nullptr) m_ui.pImgCoin->loadTexture(m_nRefineMode == 0 ? kCoinIcon : kGoldIcon);
    setRefineCost();
    setBtnShowState();
}

// Only the labels come from the model's cost. isCanRefine reads its prices from the settings table
// itself, so changing the labels does not change what is demanded.
void ArtifactLayer::setRefineCost() {
    const RefineCost cost = ArtifactModel::getInstance()->getRefineCost();
    if (m_ui.pLabCost1 != nullptr) m_ui.pLabCost1->setString(std::to_string(cost.stoneNum));
    if (m_ui.pLabCost2 != nullptr) {
        m_ui.pLabCost2->setString(std::to_string(m_nRefineMode == 0 ? cost.coinNum : cost.goldNum));
    }
}

// The two pairs exclude each other: while a result waits, only cancel and save can be tapped, so
// it must be settled before the next refine.
void ArtifactLayer::setBtnShowState() {
    for (engine::Node* button : {static_cast<engine::Node*>(m_ui.pBtnOne), static_cast<engine::Node*>(m_ui.pBtnTen)}) {
        if (button != nullptr) button->setVisible(!m_bRefineResult);
    }
    for (engine::Node* button :
         {static_cast<engine::Node*>(m_ui.pBtnCancel), static_cast<engine::Node*>(m_ui.pBtnSave)}) {
        if (button != nullptr) button->setVisible(m_bRefineResult);
    }
}

// Checks the stones first, then the currency of the chosen mode, and stops at the first shortage,
// so the player is told of one thing at a time. A missing settings row refuses the refine. Owning
// exactly the needed amount is enough.
bool ArtifactLayer::isCanRefine() {
    int stones = 0;
    if (!settingValue(kStonesRow, stones)) return false;
    if (ToolModel::getInstance()->searchNumByTemplateId(kStoneItem) < stones) {
        routes::equipSource.make(this, 0, kStoneItem);
        return false;
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    int price = 0;
    if (m_nRefineMode == 0) {
        if (!settingValue(kCoinRow, price)) return false;
        if (player->coin < price) {
            showTip(kTextCoinShort);
            return false;
        }
        return true;
    }
    if (!settingValue(kGoldRow, price)) return false;
    if (player->gold < price) {
        showTip(kTextGoldShort);
        return false;
    }
    return true;
}

// Ten refines are checked against the cost of one: the server decides the rest.
void ArtifactLayer::refine(int times) {
    if (!isCanRefine()) return;
    ArtifactModel* model = ArtifactModel::getInstance();
    // Remembered because the answer comes later: onRefineResult compares it with the artifact then
    // on screen.
    model->setCurArtifactID(m_nCurOrder);
    // The count is stored for mode 1 only: ten refines store 10 in mode 1 and 0 in mode 0.
    model->setRefineType(m_nRefineMode == 1 ? times : 0);
    // The server gets the artifact's id, not its order in the row, and counts the modes from 1, so
    // mode 0 is sent as 1 and mode 1 as 2.
    ArtifactController::sendRefineArtifactMsg(m_nCurOrder + ArtifactModel::kArtifactIdBase, times,
                                              m_nRefineMode == 1 ? 2 : 1);
}

void ArtifactLayer::chooseMode(engine::ui::Button* button, int mode) {
    engine::Node* mark = button != nullptr ? button->getChildByName("Img_Sel") : nullptr;
    // A visible mark means the mode is already chosen. A button without a mark leaves the mode as
    // it was.
    if (mark == nullptr || mark->isVisible()) return;
    mark->setVisible(true);
    m_nRefineMode = mode;
    engine::ui::Button* other = mode == 0 ? m_ui.pBtnHigh : m_ui.pBtnNormal;
    if (other != nullptr) {
        if (engine::Node* otherMark = other->getChildByName("Img_Sel")) otherMark->setVisible(false);
    }
    // Only the currency icon and the costs depend on the mode, so the attribute rows and the
    // button pairs are left alone.
    if (m_ui.pImgCoin != nullptr) m_ui.pImgCoin->loadTexture(mode == 0 ? kCoinIcon : kGoldIcon);
    setRefineCost();
}

void ArtifactLayer::onRefineResult() {
    ArtifactModel* model = ArtifactModel::getInstance();
    // A result for an artifact no longer shown would be saved on the wrong one: drop it.
    if (model->getCurArtifactID() != m_nCurOrder) {
        model->resetCancelRefine();
        return;
    }
    // Set before the redraw, which reads it to show the changes and to swap the buttons.
    m_bRefineResult = true;
    updateRefineStates();
}

void ArtifactLayer::onRefineSaved() {
    // Cleared first, or the redraw below would bring back the changes with cancel and save.
    m_bRefineResult = false;
    ArtifactModel::getInstance()->resetCancelRefine();
    ArtifactParam* artifact = ArtifactModel::getInstance()->getArtifactByOrder(m_nCurOrder);
    if (artifact != nullptr) showRefinePanelOf(artifact->isRefineAll());
}

// Shows one of pImgDi2 and pImgDi3 and hides the other. A fully refined artifact needs only its
// attribute rows redrawn, while the other case also needs modes, costs and buttons.
void ArtifactLayer::showRefinePanelOf(bool fullyRefined) {
    if (m_ui.pImgDi2 != nullptr) m_ui.pImgDi2->setVisible(!fullyRefined);
    if (m_ui.pImgDi3 != nullptr) m_ui.pImgDi3->setVisible(fullyRefined);
    if (fullyRefined) {
        updateRefineData();
    } else {
        updateRefineStates();
    }
}
