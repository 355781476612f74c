/*
 * Lists the places an item can be obtained from and takes the player to the one tapped. showSrc
 * needs the widgets that init binds; it has SmithyModel load the sources, sizes the scrolling area
 * and adds one row for each source, whose listener carries the source's kind and ids. A tap ends
 * in onBtnSrcItem, which closes the pop-up and pushes either the chapter loading scene or the
 * scene that goToSource picks. Scroll events travel separately and move the thumb of the scroll
 * bar.
 */
#include "SmithyModule/Screens/LayerEquipSource.h"

#include "ChapterModule/ChapterModel.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "SmithyModule/Screens/UIEquipSrcItem.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr float kWideFrameWidth = 2436.0f;
// Joined in front of the bare file names that srcImgFile returns; the four button pictures below
// carry the full path themselves.
constexpr const char* kIconFolder = "Image/UIEquip/icon/";
constexpr const char* kShopGoNormal = "Image/UIEquip/icon/btn_qianwangshangcheng_1.png";
constexpr const char* kShopGoPressed = "Image/UIEquip/icon/btn_qianwangshangcheng_2.png";
constexpr const char* kPlainGoNormal = "Image/UIEquip/icon/btn_putongqianwang_1.png";
constexpr const char* kPlainGoPressed = "Image/UIEquip/icon/btn_putongqianwang_2.png";
constexpr int kTextBarrierNotOpen = 20172;
constexpr int kTextNoGuild = 20173;
// Their names come from the strings file instead of the item table.
constexpr int kNamedInStrings[] = {31017, 31033};

bool wideFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == kWideFrameWidth;
}

// Gives the bare file name, or null for a kind it does not know, which getSrcImgName turns into an
// empty string. Kinds 1 and 12 share one picture, and the same two are the shop style below.
const char* srcImgFile(int kind) {
    switch (kind) {
        case 1: return "img_qianwangshangcheng_di.png";
        case 2: return "img_putongqianwang_lveduo.png";
        case 3: return "img_putongqianwang_huodongguanqia.png";
        case 4: return "img_putongqianwang_qiancengta.png";
        case 5: return "img_putongqianwang_didishilian.png";
        case 6: return "img_putongqianwang_maoxian.png";
        case 7: return "img_putongqianwang_guanqia.png";
        case 8: return "img_putongqianwang_qingyuan.png";
        case 9: return "img_putongqianwang_xingpan.png";
        case 10: return "img_putongqianwang_migong.png";
        case 11: return "img_putongqianwang_rongyushangdian.png";
        case 12: return "img_qianwangshangcheng_di.png";
        case 13: return "img_putongqianwang_lianhualu.png";
        case 14: return "img_putongqianwang_shengwaishangdian.png";
        case 15: return "img_putongqianwang_cuilianbaoxia.png";
        case 16: return "img_putongqianwang_shouchongjiangli.png";
        case 17: return "img_putongqianwang_viptequanlibao.png";
        case 18: return "img_putongqianwang_yunyinghuodong.png";
        case 19: return "img_putongqianwang_zahuoshangdian.png";
        case 20: return "img_putongqianwang_shilianbaozang.png";
        case 21: return "img_putongqianwang_shenmishangdian.png";
        default: return nullptr;
    }
}

// Decides which pair of button pictures a row gets in showSrc. A new shop kind has to be added
// here as well as in srcImgFile.
bool isShopStyle(int kind) { return kind == 1 || kind == 12; }

// The function gates of this file all go through here, so they all ask the guide manager in the
// same way.
bool isOpen(FUNCTION_TYPE function) { return GuideManager::getInstance()->isFunctionOpen(function, true); }

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

}  // namespace

LayerEquipSource* LayerEquipSource::create() { return engine::createInitialised(new LayerEquipSource()); }

LayerEquipSource::~LayerEquipSource() = default;

bool LayerEquipSource::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    return true;
}

void LayerEquipSource::initUI() {
    m_ui.pRoot = ScreenFrame("LayerEquipSource", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    // The remaining widgets are looked up below this panel, so without it there is nothing more to
    // bind.
    if (!bindWidgets(m_ui.pRoot, {{"Pnl_EquipSource", &m_ui.pPnlEquipSource}})) return;
    bindWidgets(m_ui.pPnlEquipSource, {
                                          {"Btn_Close", &m_ui.pBtnClose, nullptr,
                                           [this](engine::Ref* sender, TouchType type) { onBtnClose(sender, type); }},
                                          {"Lab_Equ_Name", &m_ui.pLabEquName, useUiFont},
                                          {"ScrollView_Content", &m_ui.pScrollView},
                                      });
    // Without the scroll view no bar is made and pScrollBar stays null, which is why showSrc and
    // the scroll handler test it.
    if (m_ui.pScrollView == nullptr) return;
    // The handler takes a plain int, so the event is cast here and compared there with the same
    // cast of SCROLLING.
    m_ui.pScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, static_cast<int>(type));
    });
    m_ui.pScrollBar = CustomScrollBar::create();
    // The bar is as long as the visible window, not as the whole list.
    m_ui.pScrollBar->initScrollBar(m_ui.pScrollView->getContentSize().height);
    // The wide frame moves the bar 115 to the right, from 385 to 500, the same step as the item
    // icon in showSrc, from 460 to 575.
    m_ui.pScrollBar->setPosition(engine::Vec2(wideFrame() ? 500.0f : 385.0f, 30.0f));
    // Added to the panel and not to the scroll view, so it stays in place while the rows move and
    // survives clearAllItems.
    m_ui.pPnlEquipSource->addChild(m_ui.pScrollBar);
}

std::string LayerEquipSource::getSrcImgName(int kind) {
    const char* file = srcImgFile(kind);
    return file != nullptr ? std::string(kIconFolder) + file : std::string();
}

// Takes away the rows alone; the item icon and the scroll bar are children of the panel and stay.
// showSrc does not call this, so rows already in the list remain beside the ones it adds.
void LayerEquipSource::clearAllItems() {
    if (m_ui.pScrollView != nullptr) m_ui.pScrollView->removeAllChildren();
}

// Works in a fixed order: icon and name, then the sources, then the height of the list, and the
// rows last, because their positions are measured from that height.
void LayerEquipSource::showSrc(const int& itemTemplateId) {
    RowData* item = rowOrLog(DataManager::getInstance()->searchToolById(itemTemplateId), "LayerEquipSource", DATA_TOOL,
                             itemTemplateId);
    if (item == nullptr || m_ui.pPnlEquipSource == nullptr) return;
    if (UIToolHeader* icon = UIToolHeader::create(itemTemplateId)) {
        icon->setPosition(engine::Vec2(wideFrame() ? 575.0f : 460.0f, 545.0f));
        m_ui.pPnlEquipSource->addChild(icon);
    }
    if (m_ui.pLabEquName != nullptr) {
        const int id = item->getIntData("id");
        bool named = false;
        // Stays true once one id has matched: 31017 takes its name from the strings file, 31018
        // takes itemName from its row.
        for (const int stringsId : kNamedInStrings) named = named || id == stringsId;
        m_ui.pLabEquName->setString(named ? StringsFile::text(id) : item->getStringData("itemName"));
    }
    if (m_ui.pScrollView == nullptr) return;
    SmithyModel* model = SmithyModel::getInstance();
    // Must come before the list is fetched. The list is a reference into the model, so it must not
    // be reloaded while the loop below runs.
    model->loadItemSource(itemTemplateId);
    const std::vector<EquipSourceItem>& sources = model->getEquipSourceItems();

    const engine::Size visible = m_ui.pScrollView->getContentSize();
    const float needed = kRowHeight * static_cast<float>(sources.size());
    // The content is at least as tall as the window, so a short list still starts at the top. With
    // a window 500 high, five rows need 670 and get it, while two rows need 268 and get 500.
    const float height = needed > visible.height ? needed : visible.height;
    m_ui.pScrollView->setInnerContainerSize(engine::Size(visible.width, height));
    if (m_ui.pScrollBar != nullptr) {
        // Passed as a fraction that is at most 1, since height is never below the visible height:
        // 500 of 670 gives about 0.75. The position on the next line runs from 0 at the top to 100
        // instead.
        m_ui.pScrollBar->setScrollBarLengthPercent(visible.height / height);
        m_ui.pScrollBar->setScrollBarPercentY(0.0f);
    }

    float offset = 0.0f;
    for (const EquipSourceItem& source : sources) {
        const int kind = source.nSrcType;
        const bool shop = isShopStyle(kind);
        UIEquipSrcItem* row = UIEquipSrcItem::create(getSrcImgName(kind), shop ? kShopGoNormal : kPlainGoNormal,
                                                     shop ? kShopGoPressed : kPlainGoPressed);
        // Skipped before offset grows, so the next row takes the place and no gap opens in the
        // middle of the list.
        if (row == nullptr) continue;
        if (kind == EQUIP_SOURCE_BARRIER) {
            row->setBarrierName(source.strBarrierName);
            row->setChapterId(source.nChapterId);
            std::string refusal;
            // A barrier that may not be entered still gets its row; the flag is kept on the row
            // and read again on the tap. The refusal text is not used, as the tap shows a tip of
            // its own.
            if (!ChapterModel::getInstance()->isBarrierAllowed(source.nChapterId, source.nBarrierId, 0, refusal,
                                                               true)) {
                row->setBarrierOpenFlag(false);
            }
        }
        offset += kRowHeight;
        // Positions are row centres counted from the bottom, so the sum runs downwards from
        // height. With height 670, the first row has offset 134 and stands at 603, the fifth has
        // offset 670 and stands at 67.
        row->setPosition(engine::Vec2(row->getContentSize().width / 2 + 20.0f, height - offset + kRowHeight / 2));
        // Copied out of the model's list, because the listener is called long after this loop and
        // the list may have been loaded anew by then.
        const int chapterId = source.nChapterId;
        const int barrierId = source.nBarrierId;
        row->addTouchEventListener([this, kind, chapterId, barrierId](engine::Ref* sender, TouchType type) {
            onBtnSrcItem(sender, type, kind, chapterId, barrierId);
        });
        m_ui.pScrollView->addChild(row);
    }
}

void LayerEquipSource::onScrollViewEvent(engine::Ref*, int event) {
    if (event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING) || m_ui.pScrollBar == nullptr) return;
    const float range = m_ui.pScrollView->getInnerContainerSize().height - m_ui.pScrollView->getContentSize().height;
    // A list no taller than its window does not scroll: the thumb stays.
    if (range <= 0.0f) return;
    // The inner container's y is minus range at the top of the list and 0 at the bottom. With a
    // range of 170, -170 gives 0, -85 gives 50 and 0 gives 100. The result is not clamped here.
    const float y = m_ui.pScrollView->getInnerContainerPosition().y;
    m_ui.pScrollBar->setScrollBarPercentY(100.0f * (1.0f - (-y) / range));
}

void LayerEquipSource::onBtnClose(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) dispose();
}

void LayerEquipSource::onBtnSrcItem(engine::Ref* sender, TouchType type, const int& kind, const int& chapterId,
                                    const int& barrierId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Comes before the checks, so a tap that is refused closes the pop-up too.
    dispose();
    // Barriers are handled here and not in goToSource, because they need the two ids and the state
    // of the tapped row.
    if (kind == EQUIP_SOURCE_BARRIER) {
        if (!isOpen(FUNC_CHAPTER)) return;
        // The sender is the row that the listener was put on. The chapter function is tested
        // first, so the barrier tip appears only when chapters are open at all.
        const auto* row = dynamic_cast<const UIEquipSrcItem*>(sender);
        if (row != nullptr && !row->isBarrierOpen()) {
            showTip(kTextBarrierNotOpen);
            return;
        }
        // Set before the push, so the jump type is already in the model when the loading scene
        // starts.
        ChapterModel::getInstance()->setJumpType(CHAPTER_JUMP_TYPE_ITEM_SOURCE);
        routes::chapterLoading.push(chapterId, barrierId, true, true);
        return;
    }
    goToSource(kind);
}

// Pushes a scene only when the function belonging to it is open. A kind without a case does
// nothing here, and the tap has then just closed the pop-up.
void LayerEquipSource::goToSource(int kind) {
    switch (kind) {
        case 1:
        case 12:
            if (isOpen(FUNC_TAKE_CARD)) routes::takeCardScene.push(true);
            break;
        case 2:
            if (isOpen(FUNC_ROB)) routes::robScene.push(true);
            break;
        case 3:
            if (isOpen(FUNC_ACTIVITY_BARRIER)) routes::activityScene.push(true);
            break;
        case 4:
            if (isOpen(FUNC_TOWER)) routes::towerScene.push(0, true);
            break;
        case 5:
            // One shop scene serves several kinds, told apart by its first argument: kind 5 passes
            // 5, 11 passes 4, 14 passes 6, 15 passes 0 and 19 passes 3.
            if (isOpen(FUNC_TRIAL)) routes::shopScene.push(5, true);
            break;
        case 6:
            // Names no chapter or barrier: -1 stands where a barrier row passes its ids, and the
            // last flag is false instead of true.
            if (isOpen(FUNC_CHAPTER)) routes::chapterLoading.push(-1, -1, true, false);
            break;
        case 8:
            if (isOpen(FUNC_LOVE)) routes::loveScene.push(true);
            break;
        case 10:
            if (isOpen(FUNC_MAZE)) routes::mazeScene.push(true);
            break;
        case 11:
            if (isOpen(FUNC_ARENA)) routes::shopScene.push(4, true);
            break;
        case 13:
            if (isOpen(FUNC_REFINERY)) routes::refineryScene.push(true);
            break;
        case 14:
            if (!isOpen(FUNC_GUILD)) break;
            // Two conditions in turn: the function must be open, and the player must have a
            // bangpaiId above 0; otherwise the tip is shown in place of the shop.
            if (MainModel::getInstance()->getMainParam()->bangpaiId > 0) {
                routes::shopScene.push(6, true);
            } else {
                showTip(kTextNoGuild);
            }
            break;
        case 15:
            if (isOpen(FUNC_EQUIP_REFINE)) routes::shopScene.push(0, true);
            break;
        // Has no function gate, unlike the cases above.
        case 19: routes::shopScene.push(3, true); break;
        default: break;
    }
}
