/*
 * Builds and refreshes the member table, the event log and the notice dialog of the guild hall.
 * The table pulls its data: it asks this layer for count, size and cells, and setCellContent
 * writes the model's member into a new or reused cell. The event log is rebuilt whole on each
 * update, summing item heights to size the scroll area and its bar. Notices pass from the model
 * into two labels, from the visible label into an edit box while typing, back into the label, and
 * from both labels to the controller on saving. The init methods must run before the matching
 * updates.
 */
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "GroupModule/Screens/MyGroupLayer.h"
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SimpleRichText.h"
#include "Widget/WidgetBinder.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using guildui::setText;

// Width of an event line, used both to size the widget and to estimate how many lines a text wraps
// to.
constexpr float kLineWidth = 1200.0f;
constexpr float kLineHeight = 18.0f;
constexpr int kEventFontSize = 20;
const engine::Color3B kBrown(125, 63, 28);
const engine::Color3B kDarkRed(92, 15, 15);

// Passed to bindWidgets as the setup step of a label. It also blanks the text, so a reused member
// cell loses its old contents before new ones are written.
void useFont(engine::ui::Text* label) {
    label->setFontName(SystemUtils::getFontFileName());
    label->setString("");
}

// A notice box over its layout field, centred on the notice dialog.
EditBoxEx* noticeBox(engine::ui::TextField* field, engine::ui::Widget* dialog, engine::ext::EditBoxDelegate* delegate,
                     const char* name, bool shown) {
    // Returns null if the field or the dialog is missing or the box cannot be created; the methods
    // using the boxes test for that.
    if (field == nullptr || dialog == nullptr) return nullptr;
    EditBoxEx* box = EditBoxEx::create(field);
    if (box == nullptr) return nullptr;
    box->setName(name);
    box->setText("");
    box->setFontName(SystemUtils::getFontFileName());
    box->setVisible(shown);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPosition(engine::Vec2(dialog->getContentSize().width / 2, dialog->getContentSize().height / 2));
    // The delegate is the layer, which is how editBoxEditingDidBegin and editBoxReturn come to be
    // called.
    box->setDelegate(delegate);
    dialog->addChild(box);
    return box;
}

}  // namespace

// The row template is loaded before the table, because the table asks cellSizeForTable for its
// cell size and that method reads the template.
void MyGroupLayer::initMemListUI() {
    mUi.memberRow = ScreenFrame::load("MyGroupLayer", kMemberFile);
    if (mUi.memberRow != nullptr) {
        addChild(mUi.memberRow);
        // The template stays hidden; cells show clones of it.
        mUi.memberRow->setVisible(false);
    }
    if (mUi.memberFrame == nullptr) return;
    mMemberTable = engine::ext::TableView::create(this, mUi.memberFrame->getContentSize());
    if (mMemberTable == nullptr) return;
    mMemberTable->setDelegate(this);
    mMemberTable->setDirection(engine::ext::TableView::Direction::VERTICAL);
    // Puts index 0 at the top, so the table shows members in the model's order.
    mMemberTable->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    mMemberTable->reloadData();
    mMemberTable->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mMemberTable->setPositionY(0);
    mUi.memberFrame->addChild(mMemberTable);
}

engine::Size MyGroupLayer::cellSizeForTable(engine::ext::TableView*) {
    // Without a template the size is zero, and the cells stay empty as well.
    return mUi.memberRow != nullptr ? mUi.memberRow->getContentSize() : engine::Size::ZERO;
}

ssize_t MyGroupLayer::numberOfCellsInTableView(engine::ext::TableView*) {
    // Read from the model at the time of the call, so the table has to be reloaded when the member
    // list changes.
    return static_cast<ssize_t>(MyGroupModel::getInstance()->getAllPlayerInfo()->size());
}

engine::ext::TableViewCell* MyGroupLayer::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    // Cells that scrolled out of view are reused. A row is cloned only for a new cell, while
    // setCellContent runs for both kinds and so has to overwrite whatever the last member left
    // behind.
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ext::TableViewCell::create();
        if (mUi.memberRow != nullptr) {
            engine::ui::Widget* row = mUi.memberRow->clone();
            // Puts the lower left corner of the row on that of the cell.
            row->setAnchorPoint(engine::Vec2(0, 0));
            row->setVisible(true);
            // The tag is how setCellContent finds the row again; a cell made without a template
            // has no such child and is left blank there.
            cell->addChild(row, 1, kRowTag);
        }
    }
    setCellContent(cell, static_cast<long>(idx));
    return cell;
}

void MyGroupLayer::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell* cell) {
    const std::vector<PlayerInfo>& members = *MyGroupModel::getInstance()->getAllPlayerInfo();
    const ssize_t index = cell->getIdx();
    // The member list may have changed since the cell was filled, so the index is checked against
    // the current size.
    if (index < 0 || index >= static_cast<ssize_t>(members.size())) return;
    // The card gets the member's id, which does not depend on the position in the list.
    MyGroupPlayerInfoLayer* card = MyGroupPlayerInfoLayer::create(members[static_cast<size_t>(index)].id);
    if (card == nullptr) return;
    addChild(card, 1);
    if (engine::Node* root = card->getChildByName("UI_ROOT")) {
        ActionCreator::runCommDlgAction(
            engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, "Img_Information"), [] {});
    }
}

void MyGroupLayer::setCellContent(engine::ext::TableViewCell* cell, long row) {
    // No tagged row means the cell was made without a template, so there is nothing to fill.
    engine::Node* content = cell->getChildByTag(kRowTag);
    if (content == nullptr) return;
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(content, "Pnl_ManageList");
    if (panel == nullptr) return;
    engine::ui::Widget* head = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::ImageView* vip = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Text* job = nullptr;
    engine::ui::Text* contribution = nullptr;
    engine::ui::Text* login = nullptr;
    bindWidgets(panel, {{"Pnl_HeadIcon", &head},
                        {"Lab_PlayerName", &name, useFont},
                        {"Img_VIP", &vip},
                        {"Lab_PlayerLevel", &level, useFont},
                        {"Lab_Job", &job, useFont},
                        {"Lab_Contribution", &contribution, useFont},
                        {"Lab_LoginTime", &login, useFont}});
    // A reused cell still carries the previous member's icon. It is removed before the range check
    // below, so a row past the end of the list shows no stale head.
    if (head) head->removeAllChildren();
    MyGroupModel* model = MyGroupModel::getInstance();
    const std::vector<PlayerInfo>& members = *model->getAllPlayerInfo();
    if (row < 0 || row >= static_cast<long>(members.size())) return;
    // A copy, so the entry stays readable across the model calls below.
    const PlayerInfo member = members[static_cast<size_t>(row)];
    if (head != nullptr) {
        if (UIToolHeader* icon = UIToolHeader::create(member.petResId)) {
            icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            icon->setPosition(engine::Vec2(head->getContentSize().width / 2, head->getContentSize().height / 2));
            icon->setScale(0.5f);
            head->addChild(icon);
        }
    }
    setText(name, member.nickname, kBrown);
    // The level is part of the file name: viplevel 3 loads btn_VIP3.png, so a picture is needed
    // for each level that occurs.
    if (vip) vip->loadTexture("Image/UIVip/VipLv/btn_VIP" + std::to_string(member.viplevel) + ".png");
    if (level) level->setString(std::to_string(member.level));
    setText(job, model->getPostPowerName(member.position), kBrown);
    setText(contribution, std::to_string(member.giftTotal), kBrown);
    if (login != nullptr) {
        login->setString(model->getLastLoginTimeDes(member.id));
        // Green for a member who is online, a muted brown otherwise.
        login->setTextColor(member.onlineflag ? engine::Color4B(139, 231, 64, 255)
                                              : engine::Color4B(130, 106, 86, 255));
    }
}

void MyGroupLayer::initDynEventUI() {
    // Without the panel neither the notice label nor the scroll bar is set up, and their pointers
    // stay null.
    if (mUi.panelEvent == nullptr) return;
    bindWidgets(mUi.panelEvent,
                {{"Lab_Public", &mUi.event.labPublic, useFont},
                 {"Btn_Revise", &mUi.event.btnRevise, [](engine::ui::Button* button) { button->setVisible(false); },
                  [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, BTN_REVISE); }}});
    engine::ui::ListView* list = mUi.eventList;
    // The bar is created inside the condition, after the list has been tested, so no bar is made
    // when there is no list to scroll.
    if (list == nullptr || (mEventBar = CustomScrollBar::create()) == nullptr) return;
    mEventBar->initScrollBar(list->getContentSize().height);
    mEventBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mEventBar->setPosition(
        engine::Vec2(list->getPositionX() + 10, list->getPositionY() + list->getContentSize().height / 2));
    mUi.panelEvent->addChild(mEventBar);
    // A full-length bar stands for a list that fits; updateEventListUI sets the real ratio once
    // there are events.
    mEventBar->setScrollBarLengthPercent(1.0f);
    mEventBar->setScrollBarPercentY(0.0f);
}

void MyGroupLayer::updateEventListUI() {
    engine::ui::ListView* list = mUi.eventList;
    if (list == nullptr) return;
    // The log is rebuilt from nothing, so a repeated update does not duplicate entries.
    list->removeAllItems();
    list->jumpToTop();
    const float width = list->getInnerContainerSize().width;
    // Running total of the header and line heights, which becomes the height of the scroll area.
    float height = 0;
    MyGroupModel* model = MyGroupModel::getInstance();
    const std::string font = SystemUtils::getFontFileName();
    for (const EventDate& date : *model->getGroupEventDate()) {
        // Declared inside the loop so that one date's events are not carried over to the next.
        std::vector<DynamicEvent> events;
        model->getGroupEventByDate(date, &events);
        // For month 5 and day 12 this is 5, common text 10189, 12, common text 10190. The same
        // string heads the group and opens the prefix of its events.
        const std::string day = std::to_string(date.month) + guildui::commonText(10189) + std::to_string(date.day) +
                                guildui::commonText(10190);
        if (engine::ui::ImageView* header = engine::ui::ImageView::create("Image/Icon/global/img_di3.png")) {
            if (engine::ui::Text* label = engine::ui::Text::create(day, font, kEventFontSize)) {
                label->setPosition(engine::Vec2(50, header->getContentSize().height / 2));
                header->addChild(label);
            }
            list->pushBackCustomItem(header);
            // Counted only if the header exists, so the total matches what is in the list.
            height += header->getContentSize().height;
        }
        for (const DynamicEvent& event : events) addEventLine("[" + day + " " + event.time + "] ", event.text, height);
    }
    const float shown = list->getContentSize().height;
    // Never less than the visible height, which keeps the bar ratio at 1 or below. With 400
    // visible, a total of 1000 gives 0.4, while a total of 300 is raised to 400 and gives 1.
    const float inner = std::max(height, shown);
    list->setInnerContainerSize(engine::Size(width, inner));
    if (mEventBar) {
        mEventBar->setScrollBarLengthPercent(shown / inner);
        mEventBar->setScrollBarPercentY(0.0f);
    }
    list->refreshView();
}

void MyGroupLayer::addEventLine(const std::string& prefix, const std::string& content, float& height) {
    SimpleRichText* line = SimpleRichText::create();
    // Leaves height untouched when no line could be created. The caller must have checked
    // eventList, since it is used below without a test.
    if (line == nullptr) return;
    const std::string font = SystemUtils::getFontFileName();
    line->setVerticalSpace(2.0f);
    // Turns off fitting to the content, so the size set below holds.
    line->ignoreContentAdaptWithSize(false);
    float measured = 0;
    // A throwaway label that is never added to the tree; it serves to measure the text as one
    // unwrapped line.
    if (engine::ui::Text* probe = engine::ui::Text::create(prefix + content, font, kEventFontSize)) {
        measured = probe->getContentSize().width;
    }
    // Reserves one line more than the full widths the text covers, rounded up. A text 600 wide
    // gives ceil(1.5) = 2 lines and a height of 36, one 1500 wide gives ceil(2.25) = 3 lines and
    // 54. If nothing was measured the result is 1 line.
    const float lines = std::ceil(1 + measured / kLineWidth);
    line->setContentSize(engine::Size(kLineWidth, lines * kLineHeight));
    // The prefix is a separate element so that it can have its own gold colour beside the white
    // content.
    line->pushBackElement(engine::ui::RichElementText::create(0, engine::Color3B(236, 194, 112), 255, prefix, font,
                                                              static_cast<float>(kEventFontSize)));
    line->setString(content, kEventFontSize, engine::Color3B(255, 255, 255));
    line->formatText();
    mUi.eventList->pushBackCustomItem(line);
    // Read after formatText, so the total uses the height the line has once it is laid out.
    height += line->getContentSize().height;
}

void MyGroupLayer::initNoticeUI() {
    mUi.noticePanel = ScreenFrame::load("MyGroupLayer", kNoticeFile);
    if (mUi.noticePanel == nullptr) return;
    mUi.noticePanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mUi.noticePanel->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    // Order 99 places the dialog above the windows this layer adds at order 1.
    addChild(mUi.noticePanel, 99);
    mUi.noticePanel->setVisible(false);
    bindWidgets(mUi.noticePanel, {{"Img_Public", &mUi.imgPublic}});
    // Without the inner dialog there is nothing to bind, so the buttons, labels and boxes stay
    // null.
    if (mUi.imgPublic == nullptr) return;
    // Makes a touch handler for one button tag. The tag is captured by value, because the handler
    // lives on after this method returns.
    const auto tap = [this](int tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, tag); };
    };
    engine::ui::Button* close = nullptr;
    engine::ui::TextField* inside = nullptr;
    engine::ui::TextField* outside = nullptr;
    bindWidgets(mUi.imgPublic, {{"Btn_Inside", &mUi.btnInside, nullptr, tap(BTN_NOTICE_INSIDE)},
                                {"Btn_Outside", &mUi.btnOutside, nullptr, tap(BTN_NOTICE_OUTSIDE)},
                                {"Btn_Save", &mUi.btnSave, nullptr, tap(BTN_NOTICE_SAVE)},
                                {"Btn_Close", &close, nullptr, tap(BTN_NOTICE_CLOSE)},
                                {"TextField_Public_In", &inside},
                                {"TextField_Public_Out", &outside},
                                {"Label_Inside", &mUi.labInside, useFont},
                                {"Label_Outside", &mUi.labOutside, useFont}});
    // The inside box and label start visible and the outside pair hidden, which is the same state
    // as NOTICE_INSIDE.
    mUi.boxInside = noticeBox(inside, mUi.imgPublic, this, "NoticeInside", true);
    mUi.boxOutside = noticeBox(outside, mUi.imgPublic, this, "NoticeOutside", false);
    if (mUi.labInside) mUi.labInside->setVisible(true);
    if (mUi.labOutside) mUi.labOutside->setVisible(false);
}

void MyGroupLayer::updateNoticeUI(NoticeTabs tab) {
    MyGroupModel* model = MyGroupModel::getInstance();
    // Refers to the model's own object, so the texts below are the ones it holds at this moment.
    const Declaration& notices = *model->getGroupDeclaration();
    setText(mUi.event.labPublic, notices.inNotice, kDarkRed);
    const postPower post = model->getMyInfo()->info.position;
    if ((post == POST_LEADER || post == POST_VICE) && mUi.event.btnRevise) mUi.event.btnRevise->setVisible(true);
    // A value that is neither tab stops here, after the event panel has been refreshed but before
    // the dialog is touched.
    if (tab != NOTICE_INSIDE && tab != NOTICE_OUTSIDE) return;
    const bool inner = tab == NOTICE_INSIDE;
    // Both labels are refilled whichever tab is chosen, because saveNotices sends both. Text typed
    // but not yet stored in the model is replaced.
    if (mUi.labInside) mUi.labInside->setString(notices.inNotice);
    if (mUi.labOutside) mUi.labOutside->setString(notices.outNotice);
    if (mUi.boxInside) mUi.boxInside->setVisible(inner);
    if (mUi.boxOutside) mUi.boxOutside->setVisible(!inner);
    if (mUi.btnInside) {
        // The button of the open tab is highlighted and disabled, so it cannot be tapped again;
        // the other one is the reverse.
        mUi.btnInside->setHighlighted(inner);
        mUi.btnInside->setEnabled(!inner);
    }
    if (mUi.btnOutside) {
        mUi.btnOutside->setHighlighted(!inner);
        mUi.btnOutside->setEnabled(inner);
    }
    // One label is visible at a time. The edit box callbacks use this to pick the notice, so label
    // and box visibility must change together.
    if (mUi.labInside) mUi.labInside->setVisible(inner);
    if (mUi.labOutside) mUi.labOutside->setVisible(!inner);
}

void MyGroupLayer::saveNotices() {
    // Reads the labels, since the boxes are emptied after each edit. They are blank after setup,
    // so updateNoticeUI has to fill them first, or a notice the player did not touch would go out
    // empty.
    const std::string inside = mUi.labInside ? mUi.labInside->getString() : "";
    const std::string outside = mUi.labOutside ? mUi.labOutside->getString() : "";
    MyGroupModel* model = MyGroupModel::getInstance();
    // Both texts are stored as temporary values before the request goes out; they are not written
    // to the declaration that updateNoticeUI reads.
    model->setTempInNotice(inside);
    model->setTempOutNotice(outside);
    MyGroupController::getInstance()->sendModifyDeclarationMsg(inside, outside);
}

void MyGroupLayer::editBoxEditingDidBegin(engine::ext::EditBox*) {
    // The box passed in is ignored and the visible label decides. Its text is copied into the box,
    // so typing continues from the current notice and not from an empty field.
    if (mUi.labInside && mUi.labInside->isVisible()) {
        if (mUi.boxInside) mUi.boxInside->setText(mUi.labInside->getString());
    } else if (mUi.labOutside && mUi.labOutside->isVisible()) {
        if (mUi.boxOutside) mUi.boxOutside->setText(mUi.labOutside->getString());
    }
}

void MyGroupLayer::editBoxReturn(engine::ext::EditBox*) {
    // Moves the typed text from box to label and empties the box, so the text does not show twice.
    // The callers have already checked the label; a missing box leaves the label as it was.
    const auto take = [](engine::ui::Text* label, EditBoxEx* box) {
        if (box == nullptr) return;
        label->setString(box->getText());
        box->setText("");
    };
    if (mUi.labInside && mUi.labInside->isVisible()) {
        take(mUi.labInside, mUi.boxInside);
    } else if (mUi.labOutside && mUi.labOutside->isVisible()) {
        take(mUi.labOutside, mUi.boxOutside);
    }
}
