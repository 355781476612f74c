/*
 * Shows the timed modes as a horizontal list with their countdowns and leads to the mode that is
 * tapped. The layer asks for the list when it is initialised, builds the items on the first notice
 * from the model, and from then on a one-second tick counts the times down inside the model's own
 * list. When a time runs out the list is asked for again, and the new values are written into the
 * items already built. Items and list entries are matched by position.
 */
#include "MarvellousActive/Screens/MarvellousActiveLayer.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

const engine::Color3B kLevelStroke(110, 40, 16);
const engine::Color3B kTimeStroke(9, 78, 81);
const engine::Color3B kTipsStroke(94, 4, 0);
const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kPictures = "Image/UI_BestAct/UI_jingcaihuodong/";
// Ids of rows in the common text table, read through common().
constexpr int kRunningText = 20274;
constexpr int kNextOpeningText = 20273;
constexpr int kLevelText = 10001;

std::string common(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

template <class T>
T* find(engine::Node* root, const char* name) {
    // A null root gives null, so lookups can be chained: a label inside a missing panel is simply
    // not found. The helpers below accept null as well.
    return root ? Helper::seekWidgetByName<T>(root, name) : nullptr;
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& colour) {
    if (text == nullptr) return;
    setTextOutlined(text, value, colour, 2.0f);
}

std::string clock(int seconds, const char* format) {
    char text[32];
    // Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5. The format only
    // decides the padding, and hours are not wrapped at 24.
    std::snprintf(text, sizeof text, format, seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// The countdown labels of a counting entry: running to its end or to its next opening.
void showCountdown(engine::Node* item, const MA_INFO& entry, const std::string& time) {
    // The labels are looked up by name on each call, so the same function serves the building of
    // an item and every later tick.
    auto* label = find<engine::ui::Text>(item, "Lab_Time");
    auto* countdown = find<engine::ui::Text>(item, "Lab_CD");
    const bool runningNow = entry.flg != 0;
    setStroked(label, common(runningNow ? kRunningText : kNextOpeningText), kTimeStroke);
    if (auto* open = find<engine::ui::ImageView>(item, "Img_Open"))
        open->loadTexture(std::string(kPictures) +
                          (runningNow ? "img_huodonging.png" : "img_meitiankaifangshijian.png"));
    setStroked(countdown, time, kTimeStroke);
    show(label, true);
    show(countdown, true);
}

}  // namespace

MarvellousActiveLayer* MarvellousActiveLayer::create() {
    return engine::createInitialised(new MarvellousActiveLayer());
}

// The observation is set up with the layer itself, ahead of the request that init sends.
MarvellousActiveLayer::MarvellousActiveLayer() : mObservation(this) {}

MarvellousActiveLayer::~MarvellousActiveLayer() = default;

bool MarvellousActiveLayer::init() {
    if (!engine::Layer::init()) return false;
    // The widgets are looked up before the list is asked for. A layout that cannot be loaded does
    // not fail init, so later steps check the list view for null.
    initUi();
    m_controller.getMaInfo();
    // Counted from this request, so that a time already run out does not ask again at the first
    // tick.
    m_secondsSinceAsk = 0;
    return true;
}

void MarvellousActiveLayer::initUi() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    m_root = ScreenFrame("MarvellousActiveLayer", kLayoutFile)
                 .background("Image/Bg/img_bg_quanping.jpg")
                 .headBar(kHeadInfoKind, [] { routes::mainCity.replace(); })
                 .headOnRoot()
                 // The bar stands at the visible height above its holder, and this root already at
                 // the visible origin: only its x is taken back, so a phone that cuts the top cuts no bar.
                 .headAt(engine::Vec2(-origin.x, 0.0f))
                 .addTo(this);
    if (m_root == nullptr) return;
    m_listView = find<engine::ui::ListView>(m_root, "ListView");
    m_left = find<engine::ui::ImageView>(m_root, "Img_Left");
    m_right = find<engine::ui::ImageView>(m_root, "Img_Right");
    // The list starts at its left end, so only the arrow to the right is shown.
    show(m_left, false);
    show(m_right, true);
}

void MarvellousActiveLayer::onExit() {
    // The tick is scheduled only once items exist, so a layer left before the list arrived has
    // nothing to stop.
    if (isScheduled(&MarvellousActiveLayer::updateCountDown)) unschedule(&MarvellousActiveLayer::updateCountDown);
    engine::ui::LayoutReader::destroyInstance();
    engine::Layer::onExit();
}

void MarvellousActiveLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    // Only the first stored list builds items. Later ones reach the screen through the tick, which
    // keeps the scroll position and the touch handlers.
    if (change == nullptr || change->id != MA_EVENT_LIST_STORED || m_listBuilt) return;
    setListView();
    m_listBuilt = true;
}

void MarvellousActiveLayer::setListView() {
    if (m_listView == nullptr) return;
    m_listView->removeAllItems();
    const std::vector<MA_INFO>& list = *MarvellousActiveModel::getInstance()->getMaInfo();
    for (const MA_INFO& entry : list) {
        auto* item = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("MarvellousActiveLayer", kItemFile));
        if (item == nullptr) return;
        // An entry the table lacks is logged and still shown; it passes as open and has no tips.
        const RowData* row = rowOrLog(DataManager::getInstance()->searchBestActById(entry.id), "MarvellousActiveLayer",
                                      DATA_BEST_ACT, entry.id);
        auto* button = find<engine::ui::Button>(item, "Btn_anniu");
        auto* base = find<engine::ui::ImageView>(item, "Img_di");
        auto* closed = find<engine::ui::Widget>(item, "Pnl_NotOpen");
        // Searched inside the closed panel, so it is null when that panel is missing.
        auto* level = find<engine::ui::Text>(closed, "Lab_Level");
        auto* open = find<engine::ui::ImageView>(item, "Img_Open");
        auto* time = find<engine::ui::Text>(item, "Lab_Time");
        auto* countdown = find<engine::ui::Text>(item, "Lab_CD");
        auto* tips1 = find<engine::ui::Text>(item, "Lab_Tips1");
        auto* tips2 = find<engine::ui::Text>(item, "Lab_Tips2");
        for (engine::ui::Text* text : {level, time, countdown, tips1, tips2}) {
            if (text) text->setFontName(SystemUtils::getFontFileName());
        }
        // The handler copies the id, because the entries are replaced when a new list is stored.
        const int id = entry.id;
        if (button) button->addTouchEventListener([this, id](engine::Ref*, TouchType type) { onEntryTouch(type, id); });
        show(open, false);
        int needLevel = 0;
        // needLevel is written only when the mode is closed. An entry without a table row passes
        // -1 as its function.
        const bool isOpen = openLevel(row ? row->getIntData("functionLv") : -1, needLevel);
        // The closed panel and the pair of button and base exclude each other, so an item takes
        // either kind of tap.
        show(closed, !isOpen);
        show(button, isOpen);
        show(base, isOpen);
        if (!isOpen) setStroked(level, std::to_string(needLevel) + common(kLevelText), kLevelStroke);
        if (closed) {
            // Made touchable so that a tap on a closed mode can name the level it needs.
            closed->setTouchEnabled(true);
            closed->addTouchEventListener(
                [this, needLevel](engine::Ref*, TouchType type) { onClosedTouch(type, needLevel); });
        }
        // Both time labels start hidden and are shown again by showCountdown for a positive time
        // only.
        show(time, false);
        show(countdown, false);
        show(open, isOpen);
        if (entry.time > 0) showCountdown(item, entry, clock(entry.time, "%d:%02d:%02d"));
        // Checked for each item but scheduled once; an empty list starts no tick.
        if (!isScheduled(&MarvellousActiveLayer::updateCountDown))
            schedule(&MarvellousActiveLayer::updateCountDown, 1.0f);
        setIcon(entry.id, find<engine::ui::ImageView>(item, "Img_Title"), find<engine::ui::ImageView>(item, "Img_Icon"),
                open);
        const std::pair<engine::ui::Text*, const char*> tips[] = {{tips1, "tips1"}, {tips2, "tips2"}};
        for (const auto& [label, column] : tips) {
            // Tips stand in for the countdown, so they are read only for an entry whose time is
            // below 0. The cell "-1" means that there is no tip, and the same value hides the
            // label when the row is missing or the entry counts down.
            const std::string cell = row && entry.time < 0 ? row->getStringData(column) : "-1";
            show(label, cell != "-1");
            if (cell != "-1") setStroked(label, cell, kTipsStroke);
        }
        m_listView->pushBackCustomItem(item);
    }
    // The items are laid out first, so that the scroll to the left end works on the final width.
    m_listView->refreshView();
    m_listView->scrollToLeft(0.01f, false);
}

void MarvellousActiveLayer::setIcon(int id, engine::ui::ImageView* title, engine::ui::ImageView* icon,
                                    engine::ui::ImageView*) {
    static const struct {
        const char* title;
        const char* icon;
    } kModes[] = {
        {"img_biaoti_lveduo.png", "img_icon_lveduo.png"},
        {"img_biaoti_meiritianzhan.png", "img_icon_meirihuodong.png"},
        {"img_biaoti_huanjing.png", "img_icon_huanjing.png"},
        {"img_biaoti_juedifanji.png", "img_icon_juedifanji.png"},
    };
    // The ids count from 1 and the table from 0: id 3 takes the third pair. Any other id keeps the
    // pictures of the layout.
    if (id < 1 || id > 4) return;
    if (title) title->loadTexture(std::string(kPictures) + kModes[id - 1].title);
    if (icon) icon->loadTexture(std::string(kPictures) + kModes[id - 1].icon);
}

bool MarvellousActiveLayer::openLevel(int functionId, int& needLevel) {
    const RowData* row = DataManager::getInstance()->searchFunctionLevelById(functionId);
    // A function without a row in the level table has no level limit.
    if (row == nullptr) return true;
    // Reaching the level is enough: with avlLv 30, a hero of level 29 is refused and told 30,
    // while one of level 30 gets in.
    if (HeroModel::getInstance()->getMainHeroLevel() < row->getIntData("avlLv")) {
        needLevel = row->getIntData("avlLv");
        return false;
    }
    return true;
}

void MarvellousActiveLayer::updateCountDown(float) {
    // Not const: the seconds are taken off the model's own entries, so a new list restarts the
    // count from the server's values.
    std::vector<MA_INFO>& list = *MarvellousActiveModel::getInstance()->getMaInfo();
    // Counts ticks, which come once a second, since the last request.
    ++m_secondsSinceAsk;
    bool runOut = false;
    for (size_t i = 0; i < list.size(); ++i) {
        MA_INFO& entry = list[i];
        // Below 0 there is no countdown; such an entry neither counts nor asks for a new list.
        if (entry.time < 0) continue;
        // An entry at 0 stays there and reports itself as run out on every tick, so the request is
        // repeated if the new list still says 0. An entry at 1 reaches 0 on this tick.
        if (entry.time > 0) --entry.time;
        if (entry.time != 0) {
            setListTime(static_cast<int>(i));
        } else {
            runOut = true;
        }
    }
    // One request for every entry that ran out, after the last one's reply, at most every few seconds.
    if (runOut && !m_controller.isWaiting() && m_secondsSinceAsk >= kRefreshSeconds) {
        // Asked after the loop, so several entries that run out together cost one request.
        m_controller.getMaInfo();
        m_secondsSinceAsk = 0;
    }
}

void MarvellousActiveLayer::setListTime(int index) {
    const std::vector<MA_INFO>& list = *MarvellousActiveModel::getInstance()->getMaInfo();
    // A longer refreshed list updates only the items built.
    engine::ui::Widget* item = m_listView ? m_listView->getItem(static_cast<size_t>(index)) : nullptr;
    // The list view may be missing, and the list and the items may differ in length, so both sides
    // are checked before the entry is read.
    if (item == nullptr || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const MA_INFO& entry = list[static_cast<size_t>(index)];
    if (entry.time >= 1) {
        // Sets the label and the opening picture again along with the time, so an entry whose
        // `flg` changed in a new list is shown rightly from the next tick.
        showCountdown(item, entry, clock(entry.time, "%02d:%02d:%02d"));
        return;
    }
    show(find<engine::ui::Text>(item, "Lab_Time"), false);
    show(find<engine::ui::Text>(item, "Lab_CD"), false);
}

void MarvellousActiveLayer::attachScrollListener() {
    // The flag keeps the listener from being added again at every touch.
    if (m_scrollAttached || m_listView == nullptr) return;
    m_listView->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    m_scrollAttached = true;
}

void MarvellousActiveLayer::onEntryTouch(TouchType type, int id) {
    // Scroll events are heard from the first press on an item onward; until then the arrows stay
    // as initUi set them, whatever scrolling setListView does.
    if (type == TouchType::BEGAN) attachScrollListener();
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    GuideManager* guide = GuideManager::getInstance();
    // Each mode is still checked by its own function gate, apart from the level that decided
    // whether the item shows as open. An unknown id plays the sound and goes nowhere.
    switch (id) {
        case 1:
            if (guide->isFunctionOpen(FUNC_ROB, true)) routes::robScene.replace(false);
            break;
        case 2:
            if (guide->isFunctionOpen(FUNC_ACTIVITY_BARRIER, true)) routes::activityScene.replace(false);
            break;
        case 3:
            if (guide->isFunctionOpen(FUNC_MAZE, true)) routes::mazeScene.replace(false);
            break;
        case 4:
            if (guide->isFunctionOpen(FUNC_WORLD_BOSS, true)) routes::bossScene.replace();
            break;
        default: break;
    }
}

void MarvellousActiveLayer::onClosedTouch(TouchType type, int needLevel) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        attachScrollListener();
    }
    if (type != TouchType::ENDED) return;
    // Repeats the text written on the panel: the needed level followed by the common level text.
    CustomTips::show(std::to_string(needLevel) + common(kLevelText), "Image/Icon/global/img_tishi_di.png", 35,
                     kTipColour);
}

void MarvellousActiveLayer::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    using Event = engine::ui::ScrollView::EventType;
    // An arrow shows that there is more on its side: at either end the one pointing past the end
    // is hidden, and while the list moves both are shown.
    switch (type) {
        case Event::SCROLL_TO_LEFT:
            show(m_left, false);
            show(m_right, true);
            break;
        case Event::SCROLL_TO_RIGHT:
            show(m_left, true);
            show(m_right, false);
            break;
        case Event::SCROLLING:
            show(m_left, true);
            show(m_right, true);
            break;
        default: break;
    }
}
