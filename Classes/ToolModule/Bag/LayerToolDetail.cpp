// The right-hand half of the bag: the selected item's detail, its Sell and Use buttons,
// their dialogs and the replies to them.
#include "HeroModule/HeroModel.h"
#include "ToolModule/Bag/LayerTool.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/QuantitySlideBar.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
constexpr float kSlideSeconds = 0.3f;

using TouchType = engine::ui::Widget::TouchEventType;

// Plays the click sound when the touch begins and returns true only when it ends, so handlers must
// call it before anything else and act once per tap. Moves and cancelled touches return false.
bool clickAndEnded(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    return type == TouchType::ENDED;
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

// With a count of 5 this gives "拥有5个".
std::string owned(int count) { return "拥有" + std::to_string(count) + "个"; }

std::string quantityLine(int count) { return "数量：" + std::to_string(count); }

// Needs both the record type 1 and a price of at least 1, so an item priced 0 gets no Sell button.
// The detail and the sell dialog share this test and so agree.
bool sellable(const RowData& row) { return row.getIntData("recTyp") == 1 && row.getIntData("recPri") >= 1; }

// EaseBackOut runs a little past the target and settles back on it.
engine::FiniteTimeAction* slide(const engine::Vec2& to) {
    return engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, to));
}

}  // namespace

// Goes from the stack's id to its tagTOOL_INFO, and from the template id there to the table row
// that holds texts, price and use rules. An id the model does not know leaves the panel as it was.
void LayerTool::ShowDetail(int id, int count, bool entering) {
    const tagTOOL_INFO* info = ToolModel::getInstance()->GetToolInfo(id);
    if (info == nullptr) return;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(info->templateId), "LayerTool", DATA_TOOL,
                                  info->templateId);
    ENGINE_FAIL_IF(row == nullptr, "LayerTool::ShowDetail: no item row");

    // The level test is inclusive: with usaLvl 20 a level 20 hero may use the item, a level 19
    // hero may not.
    const bool usable =
        row->getIntData("useTyp") == 0 && HeroModel::getInstance()->getMainHeroLevel() >= row->getIntData("usaLvl");
    const bool canSell = sellable(*row);
    setShown(mUi.btnUse, usable);
    setShown(mUi.imgPrice, canSell);
    setShown(mUi.btnSell, canSell);
    if (canSell) setText(mUi.labPriceNum, std::to_string(row->getIntData("recPri")));
    setShown(mUi.btnJump, false);
    // The panel is reused from item to item, so a button centred for the last item has to be moved
    // back when both are shown.
    if (usable && canSell) {
        if (mUi.btnSell != nullptr) mUi.btnSell->setPosition(mUi.sellPos);
        if (mUi.btnUse != nullptr) mUi.btnUse->setPosition(mUi.usePos);
    } else if (mUi.pnlButtons != nullptr && (usable || canSell)) {
        // Exactly one of the two is true here, so the one not usable is the one for sale. In a
        // panel 400 wide it goes to x 200; y stays as it is. With neither true both buttons are
        // hidden and nothing moves.
        engine::ui::Button* alone = usable ? mUi.btnUse : mUi.btnSell;
        if (alone != nullptr) alone->setPositionX(mUi.pnlButtons->getContentSize().width / 2);
    }

    setShown(mUi.pnlEqu, false);
    setShown(mUi.pnlItem, true);
    UI_DETAIL_CONSUME& detail = mUi.consume;
    if (detail.header != nullptr) {
        detail.header->setMainIcon(ToolModel::getInstance()->GetToolImgFilenameByResId(info->resId));
        detail.header->checkChip(info->templateId);
        detail.header->setIconQua(info->itemQua);
    }
    setText(detail.labName, row->getStringData("itemName"));
    setText(detail.labInfo, row->getStringData("itemInfo"));
    setText(detail.labNum, owned(count));
    // The slide starts last, when the panel is visible and already filled with the new item.
    if (entering) outShowDetail(detail.imgName, detail.namePos, detail.imgInfo, detail.infoPos, true);
}

// Moves the title first and the info after it. The title slides for 0.3 s; the info stays hidden
// for those 0.3 s, then appears and slides for another 0.3 s, so the whole takes 0.6 s. Leaving
// uses the same order with start and end swapped.
void LayerTool::outShowDetail(engine::Node* title, const engine::Vec2& titleHome, engine::Node* info,
                              const engine::Vec2& infoHome, bool entering) {
    mDetailEntering = entering;
    const engine::Vec2 away(kDetailSlide, 0);
    if (title != nullptr) {
        // Stops a slide still running from a quick second selection; two moves on one node would
        // fight over its position. The position is then set outright, so an interrupted slide
        // leaves no offset.
        title->stopAllActions();
        title->setPosition(entering ? titleHome + away : titleHome);
        title->runAction(slide(entering ? titleHome : titleHome + away));
    }
    // The end callback hangs on the info picture, so without one onMoveTitleCallFunN is not
    // called.
    if (info == nullptr) return;
    // Hidden until the Show step of the sequence below. stopAllActions also drops an older
    // sequence together with its end callback.
    info->setVisible(false);
    info->stopAllActions();
    info->setPosition(entering ? infoHome + away : infoHome);
    info->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSlideSeconds), engine::Show::create(), slide(entering ? infoHome : infoHome + away),
         engine::CallFuncND::create([this](engine::Node* node, void* data) { onMoveTitleCallFunN(node, data); },
                                    nullptr)}));
}

void LayerTool::onMoveTitleCallFunN(engine::Node*, void*) {
    // After an entering slide the panel has to stay; only a leaving slide ends with both detail
    // panels hidden.
    if (mDetailEntering) return;
    setShown(mUi.pnlItem, false);
    setShown(mUi.pnlEqu, false);
}

void LayerTool::showDialogItem(UIToolHeader* header, engine::ui::Text* name, engine::ui::Text* count,
                               const tagTOOL_INFO& item, const std::string& itemName) {
    if (header != nullptr) {
        header->setMainIcon(ResourceUtils::getSmallIconPath(item.resId));
        header->setIconQua(item.itemQua);
    }
    setText(name, itemName);
    setText(count, quantityLine(mActionMax));
}

// ---- selling ------------------------------------------------------------------------

void LayerTool::onBtnToolDetailSell(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    const tagTOOL_INFO* info = ToolModel::getInstance()->GetToolInfo(mSelectedId);
    if (info == nullptr) return;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(info->templateId), "LayerTool", DATA_TOOL,
                                  info->templateId);
    ENGINE_FAIL_IF(row == nullptr, "LayerTool::onBtnToolDetailSell:pRowData==nullptr");
    mSellCount = 1;
    if (mSelectedIcon != nullptr) mActionMax = mSelectedIcon->getNum();
    if (mActionMax == 1) {
        // The answer comes after this method has returned, so the callback keeps its own copy of
        // the id and not the info pointer.
        const int id = info->id;
        CustomPop::showUtf8(
            DataManager::getInstance()->searchCommonTexdtById(20103),
            [this, id](engine::Ref*, CustomRetType answer) {
                if (answer != CustomRetType::Ok) return;
                mController.sendSellToolsMsg(id, 1);
                // No slider was opened for a single piece, so the reply has none to park.
                mSellDialog = false;
            },
            CustomPopType::OkCancel);
        return;
    }
    if (mActionMax <= 0) return;
    setShown(mUi.pnlSell, true);
    showDialogItem(mUi.sellHeader, mUi.sellName, mUi.sellNum, *info, row->getStringData("itemName"));
    if (sellable(*row)) {
        mSellPrice = row->getIntData("recPri");
        // The total starts as the price of one piece, in line with mSellCount being 1; the slider
        // is given the same label and price below.
        setText(mUi.sellNumTotal, std::to_string(mSellPrice));
    } else {
        mSellPrice = 0;
    }
    QuantitySlideBar* slider = getSlider(kSellSliderTag);
    parkSlider(slider, false);
    if (slider != nullptr) {
        slider->setMaxQuantity(mActionMax);
        if (mUi.sellNumTotal != nullptr) slider->initDivisorText(mUi.sellNumTotal, mSellPrice);
    }
}

void LayerTool::onBtnSellClose(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    setShown(mUi.pnlSell, false);
    parkSlider(getSlider(kSellSliderTag), true);
}

void LayerTool::onBtnSellConfrim(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    // The quantity is read at the moment of confirming. Without a slider the 1 set on opening
    // stands.
    if (QuantitySlideBar* slider = getSlider(kSellSliderTag)) mSellCount = slider->getCurrentQuantity();
    // The stack may have left the model while the dialog was open; then no request is sent and the
    // dialog stays.
    if (ToolModel::getInstance()->GetToolInfo(mSelectedId) == nullptr) return;
    mController.sendSellToolsMsg(mSelectedId, mSellCount);
    // The panel is not hidden here; onRecvSellToolsData does it when the reply arrives.
    mSellDialog = true;
}

// Selling 3 of 10 leaves 7: the detail and the icon are updated in place and the grid is left
// alone. Selling all 10 fails the test 10 < 10, so the selection is cleared and the tab is shown
// anew.
void LayerTool::onRecvSellToolsData(int amount) {
    setShown(mUi.pnlSell, false);
    if (mSellDialog) parkSlider(getSlider(kSellSliderTag), true);
    if (mSelectedIcon != nullptr && amount < mSelectedIcon->getNum()) {
        const int rest = mSelectedIcon->getNum() - amount;
        // Must read the rest before setNumEx changes the icon's number. ShowDetail also sets the
        // buttons again and replays the slide.
        ShowDetail(mSelectedId, rest, true);
        mSelectedIcon->setNumEx(rest, kWhite);
        return;
    }
    // Cleared before ShowToolData, so that the grid is shown again without the id of the sold
    // stack.
    mSelectedId = 0;
    ShowToolData(mCurTab, true);
}

// ---- using --------------------------------------------------------------------------

void LayerTool::onBtnToolDetailUse(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    const tagTOOL_INFO* info = ToolModel::getInstance()->GetToolInfo(mSelectedId);
    if (info == nullptr) return;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(info->templateId), "LayerTool", DATA_TOOL,
                                  info->templateId);
    ENGINE_FAIL_IF(row == nullptr, "LayerTool::onBtnToolDetailUse:pRowData==nullptr");
    mUseCount = 1;
    if (mSelectedIcon != nullptr) mActionMax = mSelectedIcon->getNum();
    const int kind = row->getIntData("itemTyp");
    // Tested before the count, because even a single choice chest needs the player to pick an
    // option first.
    if (kind == TOOL_ITEM_TYPE_CHOICE_BOX) {
        openExchange(*info, row->getStringData("script"));
        return;
    }
    ToolModel* tools = ToolModel::getInstance();
    if (mActionMax == 1) {
        // One piece is used at once, without a dialog. The last argument is -1 where a choice
        // chest sends the picked template id.
        mController.sendUseToolsMsg(info->id, 1, -1);
        tools->setIsExchange(false);
        // The reply carries an amount only; this flag tells onRecvUseToolData to show what the
        // chest gave.
        if (kind == TOOL_ITEM_TYPE_BOX) tools->setIsUsedBox(true);
        mUseDialog = false;
        return;
    }
    if (mActionMax <= 0) return;
    setShown(mUi.pnlUse, true);
    showDialogItem(mUi.useHeader, mUi.useName, mUi.useNum, *info, row->getStringData("itemName"));
    QuantitySlideBar* slider = getSlider(kUseSliderTag);
    parkSlider(slider, false);
    if (slider != nullptr) slider->setMaxQuantity(mActionMax);
}

void LayerTool::onBtnUseClose(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    setShown(mUi.pnlUse, false);
    parkSlider(getSlider(kUseSliderTag), true);
}

void LayerTool::onBtnUseConfrim(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (QuantitySlideBar* slider = getSlider(kUseSliderTag)) mUseCount = slider->getCurrentQuantity();
    const tagTOOL_INFO* info = ToolModel::getInstance()->GetToolInfo(mSelectedId);
    if (info == nullptr) return;
    mController.sendUseToolsMsg(info->id, mUseCount, -1);
    // The reply handler picks its branch by this flag, so an ordinary use has to switch it off.
    ToolModel::getInstance()->setIsExchange(false);
    if (info->itemTyp == TOOL_ITEM_TYPE_BOX) ToolModel::getInstance()->setIsUsedBox(true);
    mUseDialog = true;
}

// Serves both ordinary uses and choice chests; the exchange flag on ToolModel, set when the
// request went out, tells them apart. It is read first and reset last. Using 2 of 5 changes the
// detail and icon to 3, using all 5 clears the selection, and in both cases the tab is shown
// again.
void LayerTool::onRecvUseToolData(int amount) {
    ToolModel* tools = ToolModel::getInstance();
    if (tools->getIsExchange()) {
        setShown(mUi.pnlExchange, false);
        parkSlider(getSlider(kExchangeSliderTag), true);
        showBoxInfo(tools->getExchangeInfo());
    } else {
        setShown(mUi.pnlUse, false);
        if (mUseDialog) parkSlider(getSlider(kUseSliderTag), true);
    }
    if (mSelectedIcon != nullptr && amount < mSelectedIcon->getNum()) {
        const int rest = mSelectedIcon->getNum() - amount;
        setText(mUi.consume.labNum, owned(rest));
        mSelectedIcon->setNumEx(rest, kWhite);
    } else {
        mSelectedId = 0;
    }
    ShowToolData(mCurTab, false);
    if (tools->getIsUsedBox()) {
        showBoxInfo(tools->getUsedBoxInfo());
        // Flag and contents are cleared once shown, so the next use of an ordinary item does not
        // show the same rewards again.
        tools->setIsUsedBox(false);
        tools->clearBoxInfo();
    }
    tools->setIsExchange(false);
}

// ---- choice chests ------------------------------------------------------------------

void LayerTool::openExchange(const tagTOOL_INFO& item, const std::string& script) {
    setShown(mUi.pnlExchange, true);
    parkSlider(getSlider(kExchangeSliderTag), false);
    mExchangeId = item.id;
    // Choice and count go back to 0, so a pick made for an earlier chest cannot be sent for this
    // one.
    mExchangeChoice = 0;
    mExchangeCount = 0;
    // The options must be parsed before the view is set, which reads mExchangeOptions to decide
    // how many panels to show.
    parseExchangeToolData(script);
    setExchangeToolView();
}

// The script lists options split by '|', each a template id and an amount split by a comma:
// "501,2|502,10" gives option 501 with amount 2 and option 502 with amount 10.
void LayerTool::parseExchangeToolData(std::string script) {
    mExchangeOptions.clear();
    if (script.empty()) return;
    std::vector<std::string> pieces;
    StringFormat::parseCsvStringVec(script, pieces, '|');
    for (const std::string& piece : pieces) {
        const size_t comma = piece.find(',');
        ExchangeToolInfo option;
        option.templateId = leading::toInt(piece.substr(0, comma).c_str());
        // A piece without a comma is one number, which fills both fields. The test is needed
        // because npos + 1 wraps round to 0.
        option.amount =
            comma == std::string::npos ? option.templateId : leading::toInt(piece.substr(comma + 1).c_str());
        mExchangeOptions.push_back(option);
    }
}

// Looks up "Img_di" first and "Pnl_items" inside it. Returns null when either is missing, which
// callers test for.
engine::ui::Layout* LayerTool::exchangeOptions() const {
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Layout* options = nullptr;
    if (mUi.pnlExchange != nullptr) bindChildWidgets(mUi.pnlExchange, {{"Img_di", &frame}});
    if (frame != nullptr) bindWidgets(frame, {{"Pnl_items", &options}});
    return options;
}

// Each option panel "Pnl_item1", "Pnl_item2" ... with its index, one per child of "Pnl_items".
void LayerTool::exchangeOptionsEach(const std::function<void(engine::ui::Layout*, int)>& visit) const {
    engine::ui::Layout* options = exchangeOptions();
    if (options == nullptr) return;
    const int count = static_cast<int>(options->getChildren().size());
    for (int i = 0; i < count; ++i) {
        engine::ui::Layout* panel = nullptr;
        // Names count from 1 while the index passed to visit counts from 0. The string is a local
        // because the binding list holds just its c_str() pointer.
        const std::string name = "Pnl_item" + std::to_string(i + 1);
        bindChildWidgets(options, {{name.c_str(), &panel}});
        // A number with no matching panel is skipped and the later ones are still visited.
        if (panel != nullptr) visit(panel, i);
    }
}

void LayerTool::setExchangeToolView() {
    engine::ui::Layout* options = exchangeOptions();
    if (options == nullptr) return;
    engine::ui::Layout* firstPanel = nullptr;
    bindChildWidgets(options, {{"Pnl_item1", &firstPanel}});
    const float width = firstPanel != nullptr ? firstPanel->getContentSize().width : 0.0f;
    // The fewer the options, the further right the row starts. With panels 100 wide, one option
    // stands at 245, two at 195 and 315, three at 125, 245 and 365; four or more start at 75.
    // Neighbours are one width plus 20 apart.
    float firstX = 75;
    switch (mExchangeOptions.size()) {
        case 1: firstX = 95 + 1.5f * width; break;
        case 2: firstX = 95 + width; break;
        case 3: firstX = 75 + 0.5f * width; break;
        default: break;
    }
    exchangeOptionsEach([&](engine::ui::Layout* panel, int i) {
        // Panels beyond the number of options are hidden, since an earlier chest may have used
        // them. Options beyond the number of panels are not shown.
        const bool shown = i < static_cast<int>(mExchangeOptions.size());
        panel->setVisible(shown);
        if (!shown) return;
        const ExchangeToolInfo& option = mExchangeOptions[i];
        panel->setPositionX(i == 0 ? firstX : firstX + (width + 20) * i);
        panel->setEnabled(true);
        panel->setTouchEnabled(true);
        // Copied for the listener, because option refers into mExchangeOptions, which the next
        // opening clears.
        const int templateId = option.templateId;
        panel->addTouchEventListener(
            [this, templateId](engine::Ref* sender, TouchType type) { onBtnSelectItem(sender, type, templateId); });
        engine::ui::ImageView* tick = nullptr;
        bindChildWidgets(panel, {{"Img_gouxuan", &tick}});
        // Matches mExchangeChoice being 0: a newly opened dialog has nothing ticked.
        setShown(tick, false);
        // The icons of an earlier opening go first, so a panel shows one option only.
        while (engine::Node* old = panel->getChildByName(kOptionIconName)) panel->removeChild(old);
        if (UIToolHeader* icon = UIToolHeader::create(templateId)) {
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setNumEx(option.amount, kWhite);
            icon->setName(kOptionIconName);
            icon->setScale(0.8f);
            panel->addChild(icon, 1);
        }
    });
    // One choice is made per request, for as many chests as the slider says, up to the number on
    // the icon.
    if (QuantitySlideBar* slider = getSlider(kExchangeSliderTag)) slider->setMaxQuantity(mActionMax);
}

void LayerTool::onBtnSelectItem(engine::Ref* sender, TouchType type, int templateId) {
    if (!clickAndEnded(type)) return;
    // Visits all panels, so the old tick goes in the same pass that sets the new one and at most
    // one stays ticked.
    exchangeOptionsEach([&](engine::ui::Layout* panel, int) {
        engine::ui::ImageView* tick = nullptr;
        bindChildWidgets(panel, {{"Img_gouxuan", &tick}});
        setShown(tick, panel == sender);
    });
    mExchangeChoice = templateId;
}

void LayerTool::onBtnExchangeClose(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    setShown(mUi.pnlExchange, false);
    parkSlider(getSlider(kExchangeSliderTag), true);
}

void LayerTool::onBtnExchangeConfrim(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    if (QuantitySlideBar* slider = getSlider(kExchangeSliderTag)) mExchangeCount = slider->getCurrentQuantity();
    // Both a ticked option and a quantity above zero are needed. Otherwise the tip below is shown
    // and the dialog stays open for another try.
    if (mExchangeChoice != 0 && mExchangeCount != 0) {
        mController.sendUseToolsMsg(mExchangeId, mExchangeCount, mExchangeChoice);
        // Makes the reply close this dialog and show the exchange rewards, not those of an
        // ordinary use.
        ToolModel::getInstance()->setIsExchange(true);
        return;
    }
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(20334), kTipBackground, 35, kTipColour);
}

// Builds one entry per reward, in the order received. Ids 11001 and 11002 are currencies with
// entry types of their own; other ids are shown as items.
void LayerTool::showBoxInfo(std::vector<BOX_TOOL_INFO> rewards) {
    std::vector<PopRewardItem*> entries;
    for (const BOX_TOOL_INFO& reward : rewards) {
        switch (reward.id) {
            case 11001: entries.push_back(new PopRewardItem_Gold(reward.amount)); break;
            case 11002: entries.push_back(new PopRewardItem_Coin(reward.amount)); break;
            default: entries.push_back(new PopRewardItem_Tool(reward.id, reward.amount)); break;
        }
    }
    // The entries made with new are handed over here and not deleted in this method.
    PopReward::show(entries, nullptr);
}
