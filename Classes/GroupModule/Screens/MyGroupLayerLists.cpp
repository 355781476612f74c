/*
 * Fills the building and activity lists of the guild hall and reacts to taps in them. Both lists
 * take the same path: rowTemplate supplies a hidden row, layRows clones and places it, and the
 * caller binds the widgets of each clone to the model entry with the same index. A tap on a
 * building stores its type in the model and asks the controller for details, and addBuildLayer
 * later reads that type to open the window. Building updates rewrite texts in the existing rows,
 * so they depend on initBuildingUI having run.
 */
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "GroupModule/Screens/MyGroupActivity.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "GroupModule/Screens/MyGroupLayer.h"
#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using guildui::setText;

const engine::Color3B kDarkRed(92, 15, 15);
const engine::Color3B kBrown(125, 63, 28);

// The row template, loaded once and kept as a hidden child of the layer.
engine::ui::Widget* rowTemplate(engine::Node* layer, engine::ui::Widget*& templ, const char* file) {
    // templ refers to the caller's stored pointer, so a successful load is remembered there. A
    // failed load leaves it null and is tried again on the next call.
    if (templ == nullptr) templ = ScreenFrame::load("MyGroupLayer", file);
    // The parent test keeps a repeated call from adding the same template a second time.
    if (templ != nullptr && templ->getParent() == nullptr) {
        templ->setVisible(false);
        layer->addChild(templ);
    }
    return templ;
}

// Clears nothing from the holder. The callers pass holders from freshly cloned rows, so icons do
// not pile up.
void addIcon(engine::ui::Widget* holder, int resId) {
    if (holder == nullptr) return;
    if (engine::ui::ImageView* icon =
            engine::ui::ImageView::create(MyGroupModel::getInstance()->getBuildIconPath(resId))) {
        icon->setPosition(engine::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        holder->addChild(icon);
    }
}

}  // namespace

std::vector<engine::ui::Widget*> MyGroupLayer::layRows(engine::ui::ScrollView* view, engine::ui::Widget* templ,
                                                       int count, CustomScrollBar* bar) {
    // The result is either empty, when the view or template is missing, or holds exactly count
    // rows in order. Callers rely on this to use one index for both rows and model entries. The
    // view owns the rows, and the next call for the same view removes them.
    std::vector<engine::ui::Widget*> rows;
    if (view == nullptr || templ == nullptr) return rows;
    const float t = templ->getContentSize().height;
    const float shown = view->getContentSize().height;
    // Every row takes its own height plus a gap of 10, cut to a whole number. Three rows of height
    // 90 need 300.
    const float content = static_cast<float>(static_cast<int>((t + 10) * count));
    // The inner area is never shorter than the visible one, so a short list starts at the top and
    // the bar ratio below cannot exceed 1.
    const float height = shown > content ? shown : content;
    view->setInnerContainerSize(engine::Size(view->getInnerContainerSize().width, height));
    view->removeAllChildren();
    const float middle = view->getContentSize().width / 2;
    for (int i = 0; i < count; ++i) {
        engine::ui::Widget* row = templ->clone();
        row->setVisible(true);
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The y axis points up, so rows are placed downwards from the top of the inner area. With
        // height 300 and t 90 the centres are 245, 145 and 45: the first row leaves a gap of 10
        // above it and the last one ends at 0.
        row->setPosition(engine::Vec2(middle, height - t / 2 - (t + 10) * i - 10));
        view->addChild(row);
        rows.push_back(row);
    }
    if (bar != nullptr) {
        // A view 250 high over 300 of content gives a bar length of about 0.83; a list that fits
        // gives 1.
        bar->setScrollBarLengthPercent(shown / height);
        bar->setScrollBarPercentY(0.0f);
    }
    return rows;
}

void MyGroupLayer::initBuildingUI() {
    // Works on a copy, so buildings[i] keeps matching rows[i] for the whole loop.
    const std::vector<BuildInfo> buildings = *MyGroupModel::getInstance()->getGroupBuildInfo();
    const std::vector<engine::ui::Widget*> rows = layRows(mUi.buildScroll, rowTemplate(this, mUi.buildRow, kBuildFile),
                                                          static_cast<int>(buildings.size()), mBuildBar);
    // Bounded by the rows and not by the buildings, because layRows may return none.
    for (size_t i = 0; i < rows.size(); ++i) {
        const BuildInfo& building = buildings[i];
        engine::ui::Widget* list = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(rows[i], "Pnl_List");
        if (list == nullptr) continue;
        engine::ui::Widget* holder = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* now = nullptr;
        engine::ui::Text* next = nullptr;
        engine::ui::Button* up = nullptr;
        // Copied out so the touch handler can capture it by value; the local list is gone by the
        // time a tap arrives.
        const BuildType type = building.type;
        bindWidgets(list, {{"Pnl_Building", &holder},
                           {"Lab_Name", &name},
                           {"Lab_Level", &level},
                           {"Lab_Now", &now},
                           {"Lab_Next", &next},
                           {"Btn_Up", &up, nullptr, [type](engine::Ref*, TouchType touch) {
                                if (touch != TouchType::ENDED) return;
                                SoundUtils::playSoundEffect("dianji");
                                MyGroupController::getInstance()->sendGetBuildInfoMsg(type);
                                // Kept in the model because addBuildLayer takes no argument and
                                // picks the type up from there.
                                MyGroupModel::getInstance()->setTempBuildType(type);
                            }}});
        addIcon(holder, building.resId);
        setText(name, building.buildingName, kDarkRed);
        // A levelExp of -1 puts common text 10186 in place of the level number.
        setText(level, building.levelExp == -1 ? guildui::commonText(10186) : "Lv." + std::to_string(building.level),
                kDarkRed);
        setText(now, building.current, kDarkRed);
        setText(next, building.next, kDarkRed);
    }
}

void MyGroupLayer::updateBuildingUI() {
    MyGroupModel* model = MyGroupModel::getInstance();
    setText(mUi.labGangLevel, std::to_string(model->getMyGroupInfo()->level), kBrown);
    if (mUi.buildScroll == nullptr) return;
    const std::vector<BuildInfo>& buildings = *model->getGroupBuildInfo();
    // Rewrites the rows in place, with no new clones and no change to the scroll position.
    for (engine::Node* row : mUi.buildScroll->getChildren()) {
        engine::ui::Widget* list = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(row, "Pnl_List");
        if (list == nullptr) continue;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* now = nullptr;
        engine::ui::Text* next = nullptr;
        bindWidgets(list, {{"Lab_Name", &name}, {"Lab_Level", &level}, {"Lab_Now", &now}, {"Lab_Next", &next}});
        if (name == nullptr) continue;
        for (const BuildInfo& building : buildings) {
            // Rows are matched by the name they display, not by index, so the text written by
            // initBuildingUI serves as the key. A row whose name fits no building keeps its old
            // texts, and of two buildings with equal names the first one wins.
            if (building.buildingName != name->getString()) continue;
            setText(level, "Lv." + std::to_string(building.level), kDarkRed);
            setText(now, building.current, kDarkRed);
            setText(next, building.next, kDarkRed);
            break;
        }
    }
}

void MyGroupLayer::addBuildLayer() {
    scheduleOnce(
        [this](float) {
            // The type is read when the callback runs, not when it is scheduled, so the value
            // stored last before that moment decides which window opens.
            MyGroupBuildLayer* window = MyGroupBuildLayer::create(MyGroupModel::getInstance()->getTempBuildType());
            if (window == nullptr) return;
            addChild(window, 1);
            // The opening animation is optional: without UI_ROOT the window is still on the layer.
            if (engine::Node* root = window->getChildByName("UI_ROOT")) {
                ActionCreator::runCommDlgAction(
                    engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, "Img_Building"), [] {});
            }
        },
        0.0f, kBuildKey);
}

void MyGroupLayer::initAcitvityBuildingUI() {
    const std::vector<ActivityBuildInfo> activities = *MyGroupModel::getInstance()->getGroupActivityBuildInfo();
    const std::vector<engine::ui::Widget*> rows =
        layRows(mUi.activityScroll, rowTemplate(this, mUi.activityRow, kActivityFile),
                static_cast<int>(activities.size()), mActivityBar);
    // layRows has dropped the old rows, so the earlier button must not be kept. The pointer stays
    // null if there are no activities or the first row lacks its list panel.
    mFirstActivityButton = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ActivityBuildInfo& activity = activities[i];
        engine::ui::Widget* list = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(rows[i], "Pnl_List");
        if (list == nullptr) continue;
        for (size_t k = 0; k < activity.show.size(); ++k) {
            // Holder names count from 1 while the vector counts from 0, so show[0] goes into
            // Pnl_ShowItem1. Entries beyond the holders in the layout are skipped.
            const std::string holderName = "Pnl_ShowItem" + std::to_string(k + 1);
            auto* holder = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(list, holderName.c_str());
            if (holder == nullptr) continue;
            // Empties the holder so that the new item is its sole child.
            holder->removeAllChildren();
            if (UIToolHeader* item = UIToolHeader::create(activity.show[k])) {
                item->setAnchorPoint(engine::Vec2(0, 0));
                item->setPosition(engine::Vec2(0, 0));
                item->setScale(0.87f);
                item->setNumEx(-1, engine::Color3B(255, 255, 255));
                item->setTipsEnabled(true);
                item->setToolId(activity.show[k]);
                holder->addChild(item);
            }
        }
        engine::ui::Widget* icon = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* now = nullptr;
        engine::ui::Button* enter = nullptr;
        // Captured by value in the handler, since the loop variable does not outlive this method.
        const int index = static_cast<int>(i);
        bindWidgets(list, {{"Btn_Enter", &enter, nullptr,
                            [this, index](engine::Ref*, TouchType type) { onBtnClickByActId(type, index); }},
                           {"Pnl_ActIcon", &icon},
                           {"Lab_Name", &name},
                           {"Lab_Now", &now}});
        // Remembered so setActivityFlag can put the red dot on it.
        if (i == 0) mFirstActivityButton = enter;
        addIcon(icon, activity.res);
        setText(name, activity.name, kDarkRed);
        setText(now, activity.tips, kDarkRed);
    }
}

void MyGroupLayer::onBtnClickByActId(TouchType type, int index) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // The index is the row's position in the model's list, not an identifier of the activity. Row
    // 0 opens a layer on top of this one, row 1 replaces the scene, and further rows just play the
    // sound, so the order of the list decides what a button does.
    if (index == 0) {
        if (MyGroupActivity* hunt = MyGroupActivity::create()) addChild(hunt);
    } else if (index == 1) {
        routes::groupBossScene.replace(false);
    }
}

void MyGroupLayer::setActivityFlag() {
    // An empty actList switches the red dots on and a filled one switches them off. The first
    // row's button is covered only after initAcitvityBuildingUI has run, because it is null before
    // that.
    const bool fresh = MyGroupModel::getInstance()->getGroupActivityInfo()->actList.empty();
    guildui::showRedDot(mUi.btnActivity, fresh);
    if (mFirstActivityButton != nullptr) guildui::showRedDot(mFirstActivityButton, fresh);
}
