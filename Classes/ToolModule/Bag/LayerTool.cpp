/*
 * Runs the bag screen: a tabbed, scrolling grid of held items, a detail panel and dialogs for
 * selling, using and exchanging. init binds the panels first, then the widgets inside them, and
 * lists the all tab if the store holds items. A tab touch goes through onTab to ShowToolData,
 * which filters and sorts the store's items, then reuses or creates their icons. An icon's tag is
 * the held item's id and its display index tells apart the icons of one split stack. Server
 * results come back through updateSelf.
 */
#include "ToolModule/Bag/LayerTool.h"

#include "Navigation/Routes.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/QuantitySlideBar.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr int kColumns = 4;
constexpr float kCellWidth = 104.4f;
constexpr float kCellHeight = 109.4f;
// Half of kCellWidth, used on both axes to get from a cell's edge to the icon's centre.
constexpr float kHalfCell = 52.2f;
constexpr float kGridLeft = 5.0f;

// The tabs: the item locations each lists, its check box's picture stem and its sort.
struct Tab {
    TOOL_TYPE type;
    const char* stem;
    // Reorders the list of pointers in place; the items in the store do not move.
    void (*sort)(std::vector<const tagTOOL_INFO*>&);
};

// The order is shared with the check box array in showTabPictures, and init takes entry 0 as the
// all tab.
const Tab kTabs[] = {
    {TOOL_TYPE_ALL, "btn_fenye_quanbu", &ToolModel::sortAllTools},
    {TOOL_TYPE_HERO_CHIP, "btn_fenye_suipian", &ToolModel::sortHeroToolsChip},
    {TOOL_TYPE_MATERIAL, "btn_cailiao", &ToolModel::sortMaterialTools},
    {TOOL_TYPE_CONSUME, "btn_fenye_xiaohaopin", &ToolModel::sortConsumeTools},
};

// Null for a type without a tab; ShowToolData then leaves the list in the store's order, by
// ascending id.
const Tab* tabOf(TOOL_TYPE type) {
    for (const Tab& tab : kTabs) {
        if (tab.type == type) return &tab;
    }
    return nullptr;
}

// Tab types double as item locations. The all tab is not a catch-all: it accepts just the three
// locations named here, so an item held anywhere else is not listed.
bool listedIn(TOOL_TYPE tab, int location) {
    if (tab == TOOL_TYPE_ALL) {
        return location == TOOL_TYPE_CONSUME || location == TOOL_TYPE_HERO_CHIP || location == TOOL_TYPE_MATERIAL;
    }
    return location == tab;
}

// A maximum stack below 1 cannot split a count: such an item takes one icon.
bool oneIcon(const tagTOOL_INFO& item) { return item.maxSta < 1 || item.stack <= item.maxSta; }

// A stack of 250 with a maximum of 99 takes 250 / 99 = 2 full icons and one for the remaining 52,
// so 3; a stack of 198 takes exactly 2. This must agree with the splitting loop in ShowToolData,
// because the grid's height is computed from it.
int iconCount(const tagTOOL_INFO& item) {
    return oneIcon(item) ? 1 : item.stack / item.maxSta + (item.stack % item.maxSta != 0 ? 1 : 0);
}

// The sound at the touch's start; the work at its end.
bool clickAndEnded(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // A moved or cancelled touch gives false as well, so callers act only on a touch that ended on
    // the widget.
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

}  // namespace

LayerTool* LayerTool::create() { return engine::createInitialised(new LayerTool()); }

LayerTool::LayerTool() : mObservation(this) {}

LayerTool::~LayerTool() = default;

bool LayerTool::init() {
    if (!ModalLayer::init()) return false;
    // The order matters: initUIDetail fills the panels found by initUI, and initDialogs hides
    // those panels and looks up its own under the root.
    initUI();
    initUIDetail();
    initDialogs();
    // The all tab looks current before anything is listed.
    if (mUi.cbAll != nullptr) {
        mUi.cbAll->setSelected(true);
        mUi.cbAll->loadTextureBackGround(std::string("Image/UIbeibao/") + kTabs[0].stem + "_1.png");
    }
    // This also selects the first listed item and opens its detail.
    if (!ToolModel::getInstance()->GetAllToolInfo().empty()) ShowToolData(TOOL_TYPE_ALL, true);
    return true;
}

void LayerTool::onEnter() { ModalLayer::onEnter(); }

void LayerTool::onExit() {
    ModalLayer::onExit();
    // Asks for an existing loader only, so that leaving the screen works when there is none.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIbeibao");
}

void LayerTool::initUI() {
    mUi.root =
        dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile));
    ENGINE_FAIL_IF(mUi.root == nullptr, "LayerTool: no layout Image/UIbeibao/UIbeibao.ExportJson");
    engine::Director* director = engine::Director::getInstance();
    mUi.root->setContentSize(director->getVisibleSize());
    mUi.root->setPosition(director->getVisibleOrigin());
    mUi.root->setBackGroundImage(kBackground);
    addChild(mUi.root);
    if (LayerCommHeadInfo* bar = LayerCommHeadInfo::create(
            [this](engine::Ref* sender, TouchType type) { onBtnBack(sender, type); }, HEAD_INFO_TYPE_TOOL)) {
        addChild(bar);
    }

    bindWidgets(mUi.root, {{"Pnl_beibao", &mUi.pnlBeibao}});
    // Without this panel the tabs, grid and buttons below stay null, which is why later code tests
    // each pointer before use.
    if (mUi.pnlBeibao == nullptr) return;
    // The check box's own state is put back after its toggle (its event comes last), so
    // the current tab shows by its pictures only.
    auto tab = [this](void (LayerTool::*handler)(engine::Ref*, TouchType)) {
        return [this, handler](engine::ui::CheckBox* box) {
            box->addTouchEventListener(
                [this, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
            box->addEventListener([box](engine::Ref*, engine::ui::CheckBox::EventType) { box->setSelected(false); });
        };
    };
    engine::ui::ImageView* gridFrame = nullptr;
    bindWidgets(mUi.pnlBeibao,
                {
                    {"Pnl_item", &mUi.pnlItem, [](engine::ui::Layout* panel) { panel->setVisible(false); }},
                    {"Pnl_equ", &mUi.pnlEqu, [](engine::ui::Layout* panel) { panel->setVisible(false); }},
                    {"Cb_all", &mUi.cbAll, tab(&LayerTool::onBtnAll)},
                    {"Cb_patch", &mUi.cbPatch, tab(&LayerTool::onBtnChip)},
                    {"Cb_equ", &mUi.cbEqu, tab(&LayerTool::onBtnEquip)},
                    {"Cb_item", &mUi.cbItem, tab(&LayerTool::onBtnConsume)},
                    {"Image_beibao", &mUi.imageBeibao},
                    {"Pnl_btu1", &mUi.pnlButtons},
                    {"Img_price", &mUi.imgPrice},
                });
    if (mUi.imageBeibao != nullptr) {
        bindChildWidgets(mUi.imageBeibao, {{"Img_di", &gridFrame}});
    }
    if (gridFrame != nullptr) {
        bindWidgets(gridFrame,
                    {{"ScrollView_tool", &mUi.scrollTool, [this](engine::ui::ScrollView* grid) {
                          grid->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
                              onScrollViewEvent(sender, type);
                          });
                      }}});
        mUi.scrollBar = CustomScrollBar::create();
        mUi.scrollBar->setPosition(engine::Vec2(40, 30));
        gridFrame->addChild(mUi.scrollBar);
        if (mUi.scrollTool != nullptr) mUi.scrollBar->initScrollBar(mUi.scrollTool->getContentSize().height - 10);
    }
    if (mUi.pnlButtons != nullptr) {
        bindChildWidgets(mUi.pnlButtons,
                         {
                             {"Btn_sell", &mUi.btnSell, nullptr,
                              [this](engine::Ref* sender, TouchType type) { onBtnToolDetailSell(sender, type); }},
                             {"Btn_use", &mUi.btnUse, nullptr,
                              [this](engine::Ref* sender, TouchType type) { onBtnToolDetailUse(sender, type); }},
                             {"Btn_jump", &mUi.btnJump},
                         });
        // Records where the layout puts the buttons, while they still stand there.
        if (mUi.btnSell != nullptr) mUi.sellPos = mUi.btnSell->getPosition();
        if (mUi.btnUse != nullptr) mUi.usePos = mUi.btnUse->getPosition();
    }
    if (mUi.imgPrice != nullptr) {
        bindChildWidgets(mUi.imgPrice,
                         {{"Lab_price", &mUi.labPrice, useUiFont}, {"Lab_num", &mUi.labPriceNum, useUiFont}});
    }
}

void LayerTool::initUIDetail() {
    // The detail icon stands centred in the title's "Pnl_header".
    auto header = [](engine::ui::ImageView* title, UIToolHeader*& icon) {
        engine::ui::Layout* holder = nullptr;
        bindWidgets(title, {{"Pnl_header", &holder}});
        // Without a holder the caller's icon pointer is left unchanged.
        if (holder == nullptr) return;
        icon = UIToolHeader::create();
        const engine::Size size = holder->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        holder->addChild(icon);
    };
    if (mUi.pnlEqu != nullptr) {
        UI_DETAIL_EQUIP& equip = mUi.equip;
        bindWidgets(mUi.pnlEqu, {{"Img_name", &equip.imgName}, {"Img_info", &equip.imgInfo}});
        if (equip.imgName != nullptr) {
            // The resting places have to be read before any slide animation moves the frames;
            // ShowToolData hands the matching pair of the consume panel to outShowDetail.
            equip.namePos = equip.imgName->getPosition();
            header(equip.imgName, equip.header);
            bindWidgets(equip.imgName,
                        {{"Lab_name", &equip.labName, useUiFont}, {"Lab_num", &equip.labNum, useUiFont}});
        }
        if (equip.imgInfo != nullptr) {
            equip.infoPos = equip.imgInfo->getPosition();
            bindWidgets(equip.imgInfo,
                        {{"Lab_base1", &equip.labBase1, useUiFont}, {"Lab_base2", &equip.labBase2, useUiFont}});
        }
    }
    if (mUi.pnlItem != nullptr) {
        UI_DETAIL_CONSUME& item = mUi.consume;
        bindWidgets(mUi.pnlItem, {{"Img_name", &item.imgName}, {"Img_info", &item.imgInfo}});
        if (item.imgName != nullptr) {
            item.namePos = item.imgName->getPosition();
            header(item.imgName, item.header);
            bindWidgets(item.imgName, {{"Lab_name", &item.labName, useUiFont}, {"Lab_num", &item.labNum, useUiFont}});
        }
        if (item.imgInfo != nullptr) {
            item.infoPos = item.imgInfo->getPosition();
            bindWidgets(item.imgInfo, {{"Lab_info", &item.labInfo, useUiFont}});
        }
    }
}

void LayerTool::initDialogs() {
    if (mUi.root == nullptr) return;
    bindChildWidgets(mUi.root,
                     {{"Pnl_sell", &mUi.pnlSell}, {"Pnl_use", &mUi.pnlUse}, {"Pnl_exchange", &mUi.pnlExchange}});
    // Wraps a member handler as a touch callback that calls it on this layer.
    auto bound = [this](void (LayerTool::*handler)(engine::Ref*, TouchType)) {
        return WidgetTouch([this, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    };
    // The icon of a dialog stands centred in its "Pnl_tool".
    auto dialogIcon = [](engine::ui::ImageView* frame) -> UIToolHeader* {
        engine::ui::Layout* holder = nullptr;
        bindWidgets(frame, {{"Pnl_tool", &holder}});
        if (holder == nullptr) return nullptr;
        UIToolHeader* icon = UIToolHeader::create();
        const engine::Size size = holder->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        holder->addChild(icon);
        return icon;
    };
    engine::ui::ImageView* frame = nullptr;
    if (mUi.pnlSell != nullptr && bindChildWidgets(mUi.pnlSell, {{"Img_di", &frame}})) {
        engine::ui::ImageView* priceFrame = nullptr;
        mUi.sellHeader = dialogIcon(frame);
        bindWidgets(frame, {
                               {"Lab_daojuming", &mUi.sellName, useUiFont},
                               {"Lab_Pnum", &mUi.sellNum, useUiFont},
                               {"Image_jiagedi", &priceFrame},
                               {"Btn_close", &mUi.sellClose, nullptr, bound(&LayerTool::onBtnSellClose)},
                               {"Btn_makesure", &mUi.sellMakeSure, nullptr, bound(&LayerTool::onBtnSellConfrim)},
                           });
        if (priceFrame != nullptr) {
            bindWidgets(priceFrame, {{"Lab_price_totle", &mUi.sellPriceTotal, useUiFont},
                                     {"Lab_Pnum_totle", &mUi.sellNumTotal, useUiFont}});
            // The slider goes under the confirm button's parent because getSlider later searches
            // that same parent by tag. Its place is 90 points above the price frame.
            if (mUi.sellMakeSure != nullptr) {
                addSlider(mUi.sellMakeSure->getParent(), kSellSliderTag,
                          priceFrame->getPosition() + engine::Vec2(0, 90));
            }
        }
    }
    // Cleared so that a failed lookup cannot leave the previous dialog's frame in use.
    frame = nullptr;
    if (mUi.pnlUse != nullptr && bindChildWidgets(mUi.pnlUse, {{"Img_di", &frame}})) {
        mUi.useHeader = dialogIcon(frame);
        bindWidgets(frame, {
                               {"Lab_daojuming", &mUi.useName, useUiFont},
                               {"Lab_Pnum", &mUi.useNum, useUiFont},
                               {"Btn_close", &mUi.useClose, nullptr, bound(&LayerTool::onBtnUseClose)},
                               {"Btn_makesure", &mUi.useMakeSure, nullptr, bound(&LayerTool::onBtnUseConfrim)},
                           });
        if (mUi.useMakeSure != nullptr) {
            addSlider(mUi.useMakeSure->getParent(), kUseSliderTag,
                      mUi.useMakeSure->getPosition() + engine::Vec2(0, 90));
        }
    }
    frame = nullptr;
    if (mUi.pnlExchange != nullptr && bindChildWidgets(mUi.pnlExchange, {{"Img_di", &frame}})) {
        engine::ui::Button* confirm = nullptr;
        engine::ui::Button* close = nullptr;
        bindWidgets(frame, {
                               {"Btn_close", &close, nullptr, bound(&LayerTool::onBtnExchangeClose)},
                               {"Btn_makesure", &confirm, nullptr, bound(&LayerTool::onBtnExchangeConfrim)},
                           });
        // The confirm button is not kept as a member here, so the slider is a child of the frame
        // itself, and getSlider finds that frame again by name.
        if (confirm != nullptr) addSlider(frame, kExchangeSliderTag, confirm->getPosition() + engine::Vec2(0, 60));
    }
    // The casts give the braced list a single element type, which the loop needs for panels of
    // different widget classes.
    for (engine::Node* panel : {static_cast<engine::Node*>(mUi.pnlItem), static_cast<engine::Node*>(mUi.pnlEqu),
                                static_cast<engine::Node*>(mUi.pnlUse), static_cast<engine::Node*>(mUi.pnlSell)}) {
        if (panel != nullptr) panel->setVisible(false);
    }
}

// The tag is the only handle to the slider afterwards, as no pointer is stored. It is placed first
// and parked second, since parking shifts it from wherever it stands.
void LayerTool::addSlider(engine::Node* parent, int tag, const engine::Vec2& at) {
    if (parent == nullptr) return;
    QuantitySlideBar* slider = QuantitySlideBar::create();
    if (slider == nullptr) return;
    slider->setAnchorPoint(engine::Vec2(0, 0));
    slider->setPosition(at);
    parent->addChild(slider, 1, tag);
    parkSlider(slider, true);
}

// A slider stands 1000 points above its place while its dialog is closed.
void LayerTool::parkSlider(QuantitySlideBar* slider, bool parked) {
    // The shift is relative, so parking and unparking must alternate: a slider at y 90 goes to
    // 1090 and back to 90, but parked twice it would stand at 2090 and one unpark would leave it
    // out of place.
    if (slider != nullptr) slider->setPositionY(slider->getPositionY() + (parked ? kSliderPark : -kSliderPark));
}

// Finds a slider through its dialog's parent node, by the same route addSlider was given. The
// result is null for an unknown tag, an unbound dialog or a child of another class, so callers
// must check it.
QuantitySlideBar* LayerTool::getSlider(int tag) const {
    engine::Node* parent = nullptr;
    switch (tag) {
        case kSellSliderTag: parent = mUi.sellMakeSure != nullptr ? mUi.sellMakeSure->getParent() : nullptr; break;
        case kUseSliderTag: parent = mUi.useMakeSure != nullptr ? mUi.useMakeSure->getParent() : nullptr; break;
        case kExchangeSliderTag: {
            engine::ui::ImageView* frame = nullptr;
            if (mUi.pnlExchange != nullptr) bindChildWidgets(mUi.pnlExchange, {{"Img_di", &frame}});
            parent = frame;
            break;
        }
        default: break;
    }
    return parent != nullptr ? dynamic_cast<QuantitySlideBar*>(parent->getChildByTag(tag)) : nullptr;
}

// ---- tabs and grid ----------------------------------------------------------------

void LayerTool::onBtnAll(engine::Ref*, TouchType type) { onTab(TOOL_TYPE_ALL, type); }
void LayerTool::onBtnChip(engine::Ref*, TouchType type) { onTab(TOOL_TYPE_HERO_CHIP, type); }
// The box bound as Cb_equ lists materials, in line with the third entry of kTabs.
void LayerTool::onBtnEquip(engine::Ref*, TouchType type) { onTab(TOOL_TYPE_MATERIAL, type); }
void LayerTool::onBtnConsume(engine::Ref*, TouchType type) { onTab(TOOL_TYPE_CONSUME, type); }

void LayerTool::onTab(TOOL_TYPE tab, TouchType type) {
    // clickAndEnded comes first so that the touch sound plays on the current tab too; only then is
    // a touch on that tab dropped.
    if (!clickAndEnded(type) || tab == mCurTab) return;
    showTabPictures(tab);
    // Zero means no selection, which makes ShowToolData pick the first item of the new tab.
    mSelectedId = 0;
    ShowToolData(tab, true);
}

void LayerTool::showTabPictures(TOOL_TYPE current) {
    // Must follow the order of kTabs, since one index reads both arrays.
    engine::ui::CheckBox* boxes[] = {mUi.cbAll, mUi.cbPatch, mUi.cbEqu, mUi.cbItem};
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        if (boxes[i] == nullptr) continue;
        const bool isCurrent = kTabs[i].type == current;
        boxes[i]->loadTextureBackGround(std::string("Image/UIbeibao/") + kTabs[i].stem +
                                        (isCurrent ? "_1.png" : "_2.png"));
        if (!isCurrent) boxes[i]->setSelected(false);
    }
}

// Returns hidden icons as well as visible ones, and skips scroll view children of other classes.
// Callers that want only the current listing have to test visibility.
std::vector<UIToolHeader*> LayerTool::getGridIcons() const {
    std::vector<UIToolHeader*> icons;
    if (mUi.scrollTool == nullptr) return icons;
    for (engine::Node* child : mUi.scrollTool->getChildren()) {
        if (auto* icon = dynamic_cast<UIToolHeader*>(child)) icons.push_back(icon);
    }
    return icons;
}

// Lists one tab: hides the old icons, collects and sorts the items, sizes the scroll area, places
// the icons and, if nothing is selected, selects the first item. moveOut slides away the item
// detail panel if it is showing.
void LayerTool::ShowToolData(TOOL_TYPE tab, bool moveOut) {
    mCurTab = tab;
    if (moveOut && mUi.pnlItem != nullptr && mUi.pnlItem->isVisible()) {
        outShowDetail(mUi.consume.imgName, mUi.consume.namePos, mUi.consume.imgInfo, mUi.consume.infoPos, false);
    }
    if (mUi.scrollTool == nullptr) return;
    // True only while the grid has no icons at all, hidden ones included; addToolIcon can then
    // skip its search for one to reuse.
    const bool fresh = getGridIcons().empty();
    ClearToolData();
    const std::map<int, tagTOOL_INFO>& all = ToolModel::getInstance()->GetAllToolInfo();
    if (all.empty()) return;

    // The pointers refer to entries of the store's map and are used only within this call, so they
    // must not be kept.
    std::vector<const tagTOOL_INFO*> list;
    for (const auto& [id, item] : all) {
        // An item whose table row is missing is logged and left out here, before cells are
        // counted, so it leaves no gap in the grid.
        if (listedIn(tab, item.locat) && rowOrLog(DataManager::getInstance()->searchToolById(item.templateId),
                                                  "LayerTool", DATA_TOOL, item.templateId) != nullptr) {
            list.push_back(&item);
        }
    }
    if (const Tab* sorting = tabOf(tab)) sorting->sort(list);

    // All cells are counted before any icon is placed, because positions are measured down from
    // the top of the inner container and so need its final height.
    int cells = 0;
    for (const tagTOOL_INFO* item : list) cells += iconCount(*item);
    // Rounds up: 9 cells give (9 + 3) / 4 = 3 rows, while 8 cells give 11 / 4 = 2.
    const int rows = (cells + kColumns - 1) / kColumns;
    const engine::Size gridSize = mUi.scrollTool->getContentSize();
    // Never less than the visible height, so a short list starts at the top, and the bar's length,
    // visible height over inner height, is at most 1.
    const float innerHeight = std::max(gridSize.height, rows * kCellHeight);
    mUi.scrollTool->setInnerContainerSize(engine::Size(gridSize.width, innerHeight));
    if (mUi.scrollBar != nullptr) {
        mUi.scrollBar->setScrollBarLengthPercent(gridSize.height / innerHeight);
        mUi.scrollBar->setScrollBarPercentY(0);
    }
    int cell = 0;
    for (const tagTOOL_INFO* item : list) {
        // cell is passed by reference: a split stack moves it on to its own last icon, and the
        // increment below then steps to the next item's cell.
        ShowToolData(item->id, *item, tab, cell, fresh);
        ++cell;
    }
    mUi.scrollTool->jumpToTop();

    // A selection made earlier is kept, and its detail is not shown again here.
    if (list.empty() || mSelectedId >= 1) return;
    const tagTOOL_INFO* first = list.front();
    mSelectedId = first->id;
    // Shows the number on the first icon, not the whole stack: 99 for a stack of 250 with a
    // maximum of 99.
    ShowDetail(mSelectedId, oneIcon(*first) ? first->stack : first->maxSta, true);
    for (UIToolHeader* icon : getGridIcons()) {
        if (!icon->isVisible()) continue;
        // Every icon of a split stack carries the same tag, so the display index is needed to mark
        // just the first of them.
        const bool selected = icon->getTag() == mSelectedId && icon->getToolDisIndex() == 0;
        icon->setSelected(selected);
        if (selected) mSelectedIcon = icon;
    }
}

void LayerTool::ShowToolData(int id, const tagTOOL_INFO& item, TOOL_TYPE, int& cell, bool fresh) {
    if (oneIcon(item)) {
        UIToolHeader* icon = addToolIcon(id, item, item.stack, 0, fresh);
        SetToolIconAttribute(id, icon, item, item.stack, fresh);
        setSingleToolIcon(icon, cell, id);
        return;
    }
    int rest = item.stack;
    int index = 0;
    // oneIcon has already taken maximums below 1, so rest shrinks on each pass and the loop ends.
    while (rest > 0) {
        const int count = std::min(rest, item.maxSta);
        UIToolHeader* icon = addToolIcon(id, item, count, index, fresh);
        SetToolIconAttribute(id, icon, item, count, fresh);
        setSingleToolIcon(icon, cell, id);
        // Moves on only if another icon follows. With 250 items, a maximum of 99 and a start at
        // cell 3, the icons show 99, 99 and 52 in cells 3, 4 and 5 with indexes 0, 1 and 2, and
        // cell stays at 5 for the caller.
        if (rest > item.maxSta) {
            ++cell;
            ++index;
        }
        rest -= item.maxSta;
    }
}

UIToolHeader* LayerTool::addToolIcon(int id, const tagTOOL_INFO& item, int, int index, bool fresh) {
    if (!fresh) {
        // A reused icon keeps its picture, quality and touch handler, as the id and index identify
        // the same item; its numbers and position are set again by the caller.
        if (UIToolHeader* icon = getToolIcon(id, index)) {
            icon->setVisible(true);
            return icon;
        }
    }
    UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(item.resId), -1);
    if (icon == nullptr) return nullptr;
    // The icon reads its marks from the item's row; the grid knows it by the held item's id.
    icon->setToolId(item.templateId);
    icon->setIconQua(item.itemQua);
    icon->setToolDisIndex(index);
    mUi.scrollTool->addChild(icon, 5);
    // getToolIcon searches by this tag and onBtnToolIcon reads it back as the selected id.
    icon->setTag(id);
    icon->setScale(0.87f);
    icon->addTouchEventListener([this, id](engine::Ref* sender, TouchType type) { onBtnToolIcon(sender, type, id); });
    icon->setTouchEnabled(true);
    return icon;
}

void LayerTool::SetToolIconAttribute(int, UIToolHeader* icon, const tagTOOL_INFO& item, int count, bool) {
    if (icon == nullptr) return;
    switch (item.itemTyp) {
        // Equipment shows its level and stars in place of a count.
        case TOOL_ITEM_TYPE_EQUIP:
            icon->setLvl(item.advLvl);
            icon->setEquipStars(item.stars);
            break;
        case TOOL_ITEM_TYPE_HERO_CHIP:
            icon->checkChip(item.templateId);
            icon->setNumEx(count, kWhite);
            break;
        default: icon->setNumEx(count, kWhite); break;
    }
}

// Fills rows from the left, top row first; y is subtracted from the height because it grows
// upwards. With an inner height of 328.2, cell 6 is column 2 of row 1: x = 208.8 + 52.2 + 5 = 266
// and y = 328.2 - 52.2 - 109.4 = 166.6.
void LayerTool::setSingleToolIcon(UIToolHeader* icon, int cell, int) {
    if (icon == nullptr || mUi.scrollTool == nullptr) return;
    const float height = mUi.scrollTool->getInnerContainerSize().height;
    icon->setPosition(engine::Vec2((cell % kColumns) * kCellWidth + kHalfCell + kGridLeft,
                                   height - kHalfCell - static_cast<float>(cell / kColumns) * kCellHeight));
}

UIToolHeader* LayerTool::getToolIcon(int id, int index) const {
    for (UIToolHeader* icon : getGridIcons()) {
        if (icon->getTag() == id && icon->getToolDisIndex() == index) return icon;
    }
    return nullptr;
}

void LayerTool::ClearToolData() {
    // Hiding instead of removing keeps the icons as children of the scroll view, where getToolIcon
    // can find them for the next listing.
    for (UIToolHeader* icon : getGridIcons()) icon->setVisible(false);
}

void LayerTool::onBtnToolIcon(engine::Ref* sender, TouchType type, int) {
    if (!clickAndEnded(type)) return;
    auto* touched = dynamic_cast<UIToolHeader*>(sender);
    if (touched == nullptr) return;
    for (UIToolHeader* icon : getGridIcons()) {
        if (icon->isSelected()) icon->setSelected(false);
    }
    touched->setSelected(true);
    // The id comes from the icon's tag; the id passed by the callback is ignored.
    mSelectedId = touched->getTag();
    mSelectedIcon = touched;
    // Passes the touched icon's own number, which for a split stack is that icon's share.
    ShowDetail(mSelectedId, touched->getNum(), true);
}

void LayerTool::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (mUi.scrollTool == nullptr || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    const float innerHeight = mUi.scrollTool->getInnerContainerSize().height;
    const float gridHeight = mUi.scrollTool->getContentSize().height;
    // When everything fits there is nothing to scroll, and equal heights would make the division
    // below divide by zero.
    if (innerHeight <= gridHeight) return;
    const float y = mUi.scrollTool->getInnerContainerPosition().y;
    engine::log("LayerTool::onScrollViewEvent Position size height=%f, y = %f", innerHeight, y);
    // y runs from minus the hidden height at the top to 0 at the bottom. With an inner height of
    // 600 and a visible height of 400, y = -200 gives 0, y = -50 gives 75 and y = 0 gives 100
    // percent.
    if (mUi.scrollBar != nullptr) mUi.scrollBar->setScrollBarPercentY((1 - (-y) / (innerHeight - gridHeight)) * 100);
}

void LayerTool::onBtnBack(engine::Ref*, TouchType type) {
    if (!clickAndEnded(type)) return;
    routes::mainCity.replace();
}

void LayerTool::updateSelf(void* data) {
    const auto* param = static_cast<ObserverParam*>(data);
    if (param == nullptr) return;
    // The id is checked before data is read, because only for these two commands is data taken to
    // point to an int. Other notices, and ones without data, are ignored.
    const bool ours = param->id == ToolController::kUseTools || param->id == ToolController::kSellTools;
    if (!ours || param->data == nullptr) return;
    const int amount = *static_cast<const int*>(param->data);
    if (param->id == ToolController::kUseTools) {
        onRecvUseToolData(amount);
    } else {
        onRecvSellToolsData(amount);
    }
}
