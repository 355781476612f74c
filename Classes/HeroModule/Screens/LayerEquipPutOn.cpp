/*
 * Builds the put-on pop-up for one hero and one owned item, then turns a press of the wear button
 * into a request sent through HeroController. initUI() binds the widgets and fills them from the
 * item store, the data tables and the smithy preview, and a widget that could not be bound is
 * skipped. The pop-up does not close on the press: waitingReply blocks further presses until
 * updateSelf() hears either the put-on notice, which disposes of it, or the refusal of that
 * command, which lets the player press again.
 */
#include "HeroModule/Screens/LayerEquipPutOn.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kCountPrefixText = 10219;
constexpr int kCountSuffixText = 10220;

}  // namespace

LayerEquipPutOn::LayerEquipPutOn() : mObservation(this) {}

LayerEquipPutOn::~LayerEquipPutOn() = default;

LayerEquipPutOn* LayerEquipPutOn::create(int heroId, int itemId) {
    return engine::createInitialised(new LayerEquipPutOn(), heroId, itemId);
}

// The ids are stored before initUI(), which looks the item up by itemId. A failure of the base
// init stops here, before any widget is made.
bool LayerEquipPutOn::init(int hero, int item) {
    if (!ModalLayer::init()) return false;
    heroId = hero;
    itemId = item;
    initUI();
    return true;
}

std::string LayerEquipPutOn::attributeText(int kind, const std::string& name, double value) {
    char number[64];
    // Kinds below SMITHY_EQU_ATTR_TYPE_HP_COE are plain amounts, the others are fractions shown as
    // percentages: 12.9 gives "12" for the former, 0.125 gives "12.50%" for the latter.
    if (kind < SMITHY_EQU_ATTR_TYPE_HP_COE) {
        // Truncated toward zero, within the integers whatever the tables hold.
        const double whole = std::isfinite(value) ? std::clamp(std::trunc(value), -2147483648.0, 2147483647.0) : 0.0;
        // Casting a double outside the range of int is undefined in C++, hence the clamp first:
        // 3000000000 prints as 2147483647, while NaN and the infinities print as 0.
        std::snprintf(number, sizeof number, "%d", static_cast<int>(whole));
    } else {
        std::snprintf(number, sizeof number, "%0.2lf%%", value * 100);
    }
    return name + "  " + number;
}

void LayerEquipPutOn::initUI() {
    // A layout that fails to load leaves all the widget pointers null, so every use below tests
    // its pointer.
    root = ScreenFrame("LayerEquipPutOn", kLayout).unfitted().addTo(this);
    if (root != nullptr) {
        auto button = [this](HERO_BTN_ID id) {
            return WidgetTouch([this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onBtnClicked(sender, type, id);
            });
        };
        // Two steps, because the buttons and labels are looked up under the dialog image and not
        // under the root. If the dialog is missing they all stay null.
        if (bindWidgets(root, {{"Image_di", &dialog}})) {
            bindWidgets(dialog, {{"Btn_Wear_Close", &btnClose, nullptr, button(HERO_BTN_CLOSE)},
                                 {"Btn_Wear", &btnWear, nullptr, button(HERO_BTN_WEAR)},
                                 {"Img_Wear_Equ", &iconHolder},
                                 {"Lab_Wear_Equ_Name", &nameLabel, useUiFont},
                                 {"Lab_Wear_Equ_Count", &countLabel, useUiFont},
                                 {"Lab_Wear_Equ_Attr_1", &attrLabel1, useUiFont},
                                 {"Lab_Wear_Equ_Attr_2", &attrLabel2, useUiFont},
                                 {"Lab_Wear_Equ_Desc", &descLabel, useUiFont},
                                 {"Lab_Wear_Tips", &tipsLabel, useUiFont}});
        }
    }
    ToolModel* items = ToolModel::getInstance();
    const tagTOOL_INFO* item = items->GetToolInfo(itemId);
    // The piece may have gone (sold, put on elsewhere) before the pop-up opened.
    if (item == nullptr) {
        engine::log("LayerEquipPutOn: item %d is no longer owned", itemId);
        // init() still returns true after this, so an item that has gone closes the pop-up instead
        // of making init() fail.
        dispose();
        return;
    }
    const int templateId = item->templateId;
    if (nameLabel != nullptr) nameLabel->setString(item->itemName);
    // The holder is bound from the layout, and the icon is made here from the template id. Its
    // centre anchor and half the holder's size put it in the middle, whatever size the holder has.
    if (iconHolder != nullptr) {
        if (UIToolHeader* icon = UIToolHeader::create(templateId)) {
            icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            const engine::Size size = iconHolder->getContentSize();
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            iconHolder->addChild(icon);
        }
    }
    DataManager* data = DataManager::getInstance();
    if (descLabel != nullptr) {
        if (const RowData* row = rowOrLog(data->searchToolById(templateId), "LayerEquipPutOn", DATA_TOOL, templateId))
            descLabel->setString(row->getStringData("itemInfo"));
    }
    // The number counts pieces by template id, not by this one itemId, and stands between two
    // texts from the common text table.
    if (countLabel != nullptr) {
        countLabel->setString(data->searchCommonTexdtById(kCountPrefixText) +
                              std::to_string(items->searchPutOnEquipNum(templateId)) +
                              data->searchCommonTexdtById(kCountSuffixText));
    }
    tagQH_Param preview;
    SmithyModel::getInstance()->getQHParam(itemId, preview);
    // Both lines are filled together or not at all: with fewer than two attributes in the preview,
    // the labels keep what the layout gave them.
    if (preview.vecAttr.size() >= 2 && attrLabel1 != nullptr && attrLabel2 != nullptr) {
        const tagAttrParam& first = preview.vecAttr[0];
        const tagAttrParam& second = preview.vecAttr[1];
        attrLabel1->setString(attributeText(first.eType, first.strName, first.dValue));
        attrLabel2->setString(attributeText(second.eType, second.strName, second.dValue));
    }
}

void LayerEquipPutOn::onEnter() {
    ModalLayer::onEnter();
    if (dialog != nullptr) {
        // The guide is started from the dialog action's callback and not directly in onEnter().
        // Without a dialog neither the action nor the guide runs.
        ActionCreator::runCommDlgAction(dialog, [] { GuideManager::getInstance()->startGuide(kGuideInterface); });
    }
}

void LayerEquipPutOn::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    if (id == HERO_BTN_WEAR) {
        if (waitingReply) return;
        // Set before the send, so that a reply handled during the call would already find the flag
        // up and could clear it.
        waitingReply = true;
        HeroController::sendEquipPutOnMsg(heroId, itemId);
    } else if (id == HERO_BTN_CLOSE) {
        dispose();
    }
}

void LayerEquipPutOn::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    if (notice->id == HeroController::kEquipPutOn) {
        dispose();
    } else if (notice->id == HeroController::kCommandRefused && notice->data != nullptr &&
               *static_cast<const int*>(notice->data) == HeroController::kEquipPutOn) {
        waitingReply = false;
    }
}
