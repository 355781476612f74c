/*
 * Runs the window in which a player browses, searches, applies to or founds a guild. Taps reach
 * onBtnNotify or a handler of the row itself, which send requests through mController; the list,
 * its page label and the row buttons change when updateSelf gets the matching notice and reads
 * JoinGroupModel. The notice handlers rely on mListMode, mCurrentPage and mSelectedRow, so these
 * are set before the request they belong to goes out. Joining at once, founding a guild and the
 * push notice lead on to the guild's own scene.
 */
#include "GroupModule/Screens/JoinGroupLayer.h"

#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using guildui::commonText;
using guildui::scrollPercent;
using guildui::setText;
using guildui::showTip;

constexpr int kHeadType = 19;
constexpr int kJoinGuide = 10061;
// Serves both as the number of row slots and as the page size in the page count, so it has to
// agree with the slots bound in initUI and with how many guilds a reply brings for one page.
constexpr int kRowsPerPage = 4;
constexpr int kMaxApplications = 5;
// Tested in createGroup. The edit box itself takes up to kBoxCharacters, so a longer name can be
// typed and is refused on sending.
constexpr int kMaxNameLength = 10;
constexpr int kBoxCharacters = 30;
// Step of the emblem grid, the same across and down.
constexpr float kCell = 130.0f;
constexpr const char* kFlagFrame = "Image/Icon/Flag/img_di7.png";
// Name under which viewGroupInfo finds the previous emblem to remove it.
constexpr const char* kInfoFlagName = "ImageFlag";

const engine::Color3B kBrown(125, 63, 28);
const engine::Color3B kDarkRed(90, 7, 7);

void useFont(engine::ui::Text* label) { label->setFontName(SystemUtils::getFontFileName()); }

// The picture of an emblem; empty, with a log line, for an id the table lacks.
std::string emblemImage(int id) {
    const RowData* row = DataManager::getInstance()->searchEmblemById(id);
    if (row == nullptr) {
        logMissingRow("JoinGroupLayer", DATA_EMBLEM, id);
        return "";
    }
    return "Image/Icon/Flag/" + row->getStringData("resId") + ".png";
}

// Null for an id without a table row as well as for a picture that could not be made, so callers
// test the result before placing it.
engine::ui::ImageView* emblemPicture(int id) {
    const std::string image = emblemImage(id);
    return image.empty() ? nullptr : engine::ui::ImageView::create(image);
}

// The edit box over a layout's text field, beside it; null without the field.
EditBoxEx* editBoxOver(engine::ui::TextField* field, const char* name) {
    // The box is added to the field's parent, so a field that hangs in no tree gets none.
    if (field == nullptr || field->getParent() == nullptr) return nullptr;
    EditBoxEx* box = EditBoxEx::create(field);
    if (box == nullptr) return nullptr;
    box->setName(name);
    box->setMaxLength(kBoxCharacters);
    box->setText("");
    box->setFontName(SystemUtils::getFontFileName());
    field->getParent()->addChild(box);
    return box;
}

// A search text read as a guild id: digits only, leading zeros allowed. False past the
// int range: no guild has such an id.
bool readGuildId(const std::string& text, int& id) {
    // Wider than int, so the range test comes before anything can overflow: "2147483648" is
    // refused at its last digit, longer texts no later than that value passes the limit, and id is
    // then left untouched. "0042" gives 42. Other characters are not caught here, so the caller
    // must have checked for digits first.
    long long value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
        if (value > INT_MAX) return false;
    }
    id = static_cast<int>(value);
    return true;
}

}  // namespace

JoinGroupLayer* JoinGroupLayer::create() { return engine::createInitialised(new JoinGroupLayer()); }

JoinGroupLayer::JoinGroupLayer() : mObservation(this) {}

JoinGroupLayer::~JoinGroupLayer() = default;

bool JoinGroupLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    // Only the main layout is required. A popup whose layout is missing leaves its pointers null
    // and does not stop the layer from opening.
    if (mUi.root == nullptr) return false;
    initGroupInfoPanel();
    return true;
}

void JoinGroupLayer::initUI() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    mUi.root = ScreenFrame("JoinGroupLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadType, [this](engine::Ref* sender, TouchType type) { onBtnBack(sender, type); })
                   .headOnRoot()
                   // The bar stands at the visible height above its holder, and this root already at
                   // the visible origin: only its x is taken back, so a phone that cuts the top cuts no bar.
                   .headAt(engine::Vec2(-origin.x, 0.0f))
                   .addTo(this);
    if (mUi.root == nullptr) return;
    const auto tap = [this](JOINGROUP_BUTTON tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type, tag); };
    };
    bindWidgets(mUi.root, {{"Img_Tips", &mUi.imgTips},
                           {"Pnl_List", &mUi.pnlList},
                           {"Panel_create", &mUi.panelCreate},
                           {"Img_Create", &mUi.imgCreate},
                           {"Panel_Found", &mUi.panelFound},
                           {"Img_Found", &mUi.imgFound}});
    if (mUi.pnlList != nullptr) {
        // The two arrows get no handler here, because whether they may be tapped depends on the
        // page; setArrow gives or takes it each time a list is drawn.
        bindWidgets(mUi.pnlList, {{"Button_45", &mUi.btnSearch, nullptr, tap(JOIN_BTN_SEARCH)},
                                  {"Btn_Create", &mUi.btnCreate, nullptr, tap(JOIN_BTN_CREATE)},
                                  {"Btn_AllList", &mUi.btnAllList, nullptr, tap(JOIN_BTN_ALL)},
                                  {"Btn_ApplyList", &mUi.btnApplyList, nullptr, tap(JOIN_BTN_APPLIED)},
                                  {"Btn_Left", &mUi.btnLeft},
                                  {"Btn_Right", &mUi.btnRight},
                                  {"Lab_Page", &mUi.labPage, useFont},
                                  {"group1", &mUi.rows[0]},
                                  {"group2", &mUi.rows[1]},
                                  {"group3", &mUi.rows[2]},
                                  {"group4", &mUi.rows[3]}});
        mUi.pnlList->setVisible(true);
    }
    initFlagPanel();
    initCreatePanel();
    initSearchPanel();
    // The empty-list picture and the popups start hidden and are shown by a tap or a reply.
    if (mUi.imgTips) mUi.imgTips->setVisible(false);
    if (mUi.panelCreate) mUi.panelCreate->setVisible(false);
    if (mUi.panelFound) mUi.panelFound->setVisible(false);
}

void JoinGroupLayer::initSearchPanel() {
    if (mUi.imgFound == nullptr) return;
    engine::ui::TextField* field = nullptr;
    const auto tap = [this](JOINGROUP_BUTTON tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type, tag); };
    };
    bindWidgets(mUi.imgFound, {{"Btn_Close", &mUi.btnFoundClose, nullptr, tap(JOIN_BTN_FOUND_CLOSE)},
                               {"Btn_Found", &mUi.btnFound, nullptr, tap(JOIN_BTN_FOUND)},
                               {"TextField_Name", &field}});
    // Stays null when the field is missing; searchGroup then reads an empty text and answers with
    // its tip.
    mUi.searchBox = editBoxOver(field, "SearchBox");
}

void JoinGroupLayer::initFlagPanel() {
    mUi.flagRoot = ScreenFrame("JoinGroupLayer", kFlagFile).addTo(this);
    if (mUi.flagRoot == nullptr) return;
    mUi.flagRoot->setVisible(false);
    bindWidgets(mUi.flagRoot, {{"Img_Flag", &mUi.imgFlag}, {"ScrollView_Icon", &mUi.flagScroll}});
    if (mUi.imgFlag == nullptr) return;
    bindWidgets(mUi.imgFlag, {{"Btn_Close", &mUi.btnFlagClose, nullptr, [this](engine::Ref* sender, TouchType type) {
                                   onBtnNotify(sender, type, JOIN_BTN_FLAG_CLOSE);
                               }}});
    if (mUi.flagScroll == nullptr) return;
    if ((mUi.scrollBar = CustomScrollBar::create())) {
        mUi.scrollBar->initScrollBar(mUi.flagScroll->getContentSize().height);
        // The bar takes over the list's own position, moved 12 to the left, so the list's
        // coordinates have to be valid inside imgFlag, the bar's parent.
        mUi.scrollBar->setPosition(mUi.flagScroll->getPosition() + engine::Vec2(-12, 0));
        mUi.imgFlag->addChild(mUi.scrollBar);
        // Full length at the top is a starting state; addFlagList sets the real share once it
        // knows the height of the grid.
        mUi.scrollBar->setScrollBarLengthPercent(1.0f);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
    mUi.flagScroll->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
}

void JoinGroupLayer::initCreatePanel() {
    if (mUi.imgCreate == nullptr) return;
    engine::ui::TextField* field = nullptr;
    const auto tap = [this](JOINGROUP_BUTTON tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type, tag); };
    };
    bindWidgets(mUi.imgCreate, {{"Btn_Close", &mUi.btnCreateClose, nullptr, tap(JOIN_BTN_CREATE_CLOSE)},
                                {"Btn_Modify", &mUi.btnModify, nullptr, tap(JOIN_BTN_MODIFY)},
                                {"Btn_Create", &mUi.btnCreateSend, nullptr, tap(JOIN_BTN_CREATE_SEND)},
                                {"Lab_Cost", &mUi.labCost, useFont},
                                {"Lab_Price", &mUi.labPrice, useFont},
                                {"Pnl_Icon", &mUi.pnlIcon},
                                {"TextField_Name", &field}});
    mUi.nameBox = editBoxOver(field, "NameBox");
}

// Builds the details popup once and keeps it hidden; viewGroupInfo refills the same widgets for
// whichever guild is tapped.
void JoinGroupLayer::initGroupInfoPanel() {
    mUi.infoRoot = ScreenFrame("JoinGroupLayer", kInfoFile).addTo(this);
    if (mUi.infoRoot == nullptr) return;
    mUi.infoRoot->setVisible(false);
    engine::ui::Button* close = nullptr;
    bindWidgets(mUi.infoRoot,
                {{"Btn_Close", &close, nullptr,
                  [this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type, JOIN_BTN_INFO_CLOSE); }},
                 {"Img_di", &mUi.imgInfo}});
}

void JoinGroupLayer::onEnter() {
    engine::Layer::onEnter();
    // With delay 0 the first request goes out at the scheduler's next update, after onEnter has
    // returned.
    scheduleOnce([this](float dt) { updateNextFram(dt); }, 0.0f, kFirstTickKey);
}

void JoinGroupLayer::updateNextFram(float) {
    mCurrentPage = 1;
    mController.getGroupInfo();
}

void JoinGroupLayer::onExit() {
    engine::Layer::onExit();
    // Without a loader there is nothing to release, so a null one is passed over.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIGang");
}

void JoinGroupLayer::onBtnBack(engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) routes::mainCity.replace();
}

void JoinGroupLayer::onBtnNotify(engine::Ref*, TouchType type, JOINGROUP_BUTTON tag) {
    // The press sounds at once, but the action waits for the release. A touch that is cancelled on
    // the way ends with another type and does nothing more.
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    switch (tag) {
        case JOIN_BTN_ALL:
            // Mode and page are set before the request because addGroupList needs both when the
            // reply comes: the mode picks the message for an empty list, the page goes into the
            // label and decides the arrows.
            mListMode = SEARCH_ALL;
            mCurrentPage = 1;
            mController.getGroupInfo();
            break;
        case JOIN_BTN_APPLIED:
            mListMode = SEARCH_APPLIED;
            mCurrentPage = 1;
            mController.groupFind(SEARCH_APPLIED, 0, 1);
            break;
        case JOIN_BTN_SEARCH:
            if (mUi.searchBox) mUi.searchBox->setText("");
            if (mUi.panelFound) mUi.panelFound->setVisible(true);
            ActionCreator::runCommDlgAction(mUi.imgFound, nullptr);
            break;
        case JOIN_BTN_FOUND_CLOSE:
            if (mUi.panelFound) mUi.panelFound->setVisible(false);
            break;
        case JOIN_BTN_FOUND: searchGroup(); break;
        case JOIN_BTN_CREATE: openCreatePanel(); break;
        case JOIN_BTN_CREATE_CLOSE:
            if (mUi.panelCreate) mUi.panelCreate->setVisible(false);
            break;
        case JOIN_BTN_MODIFY:
            if (mUi.flagRoot == nullptr) break;
            mUi.flagRoot->setVisible(true);
            ActionCreator::runCommDlgAction(mUi.imgFlag, nullptr);
            // The grid is rebuilt at each opening, so the frame sits on the emblem that is chosen
            // now.
            addFlagList();
            break;
        case JOIN_BTN_CREATE_SEND: createGroup(); break;
        case JOIN_BTN_FLAG_CLOSE:
            if (mUi.flagRoot) mUi.flagRoot->setVisible(false);
            break;
        case JOIN_BTN_INFO_CLOSE:
            if (mUi.infoRoot) mUi.infoRoot->setVisible(false);
            break;
        default: break;
    }
}

void JoinGroupLayer::searchGroup() {
    const std::string text = mUi.searchBox ? mUi.searchBox->getText() : "";
    // Nothing is sent for an empty text, a text that fails machGroupId or a number past int, and
    // the popup stays open for another try. The too large number gets the same tip as a search
    // that finds no guild.
    if (text.empty()) {
        showTip(10171);
        return;
    }
    if (!StringFormat::machGroupId(text.c_str())) {
        showTip(10172);
        return;
    }
    int id = 0;
    if (!readGuildId(text, id)) {
        showTip(10174);
        return;
    }
    mListMode = SEARCH_BY_ID;
    mCurrentPage = 1;
    mController.groupFind(SEARCH_BY_ID, id, 1);
    if (mUi.panelFound) mUi.panelFound->setVisible(false);
}

// Moves the page number first and asks for that page in the current mode. The label and arrows
// follow when addGroupList draws the reply.
void JoinGroupLayer::pageBy(int step) {
    mCurrentPage += step;
    mController.groupFind(static_cast<SEARCH_TYPE>(mListMode), 0, mCurrentPage);
}

void JoinGroupLayer::setArrow(engine::ui::Button* arrow, bool active, int step) {
    if (arrow == nullptr) return;
    arrow->setBright(active);
    arrow->setTouchEnabled(active);
    // At the first or last page the listener is dropped along with the touch, so no step from an
    // earlier page stays attached to the arrow.
    if (!active) {
        arrow->addTouchEventListener(nullptr);
        return;
    }
    arrow->addTouchEventListener([this, step](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) pageBy(step);
    });
}

void JoinGroupLayer::addGroupList() {
    JoinGroupModel* model = JoinGroupModel::getInstance();
    const engine::Color3B pageStroke(128, 12, 0);
    // The slots are emptied before the count is looked at, so an empty result leaves no old rows
    // standing.
    for (engine::ui::Widget* slot : mUi.rows) {
        if (slot) slot->removeAllChildren();
    }
    const int total = model->getTotalNum();
    // An empty result in the full list shows the standing picture, while the two other modes
    // answer with a floating tip. Either way the label reads 0/0 and both arrows go dead.
    if (total < 1) {
        if (mListMode == SEARCH_BY_ID) {
            showTip(10174);
        } else if (mListMode == SEARCH_APPLIED) {
            showTip(10173);
        } else if (mUi.imgTips) {
            mUi.imgTips->setVisible(true);
        }
        setText(mUi.labPage, "0/0", pageStroke);
        setArrow(mUi.btnLeft, false, -1);
        setArrow(mUi.btnRight, false, 1);
        return;
    }
    if (mUi.imgTips) mUi.imgTips->setVisible(false);
    // Rounds up: 8 guilds make (8 + 3) / 4 = 2 pages, 9 make 3.
    const int pages = (total + kRowsPerPage - 1) / kRowsPerPage;
    setText(mUi.labPage, std::to_string(mCurrentPage) + "/" + std::to_string(pages), pageStroke);
    setArrow(mUi.btnLeft, mCurrentPage > 1, -1);
    setArrow(mUi.btnRight, mCurrentPage < pages, 1);
    // The total counts the whole result, but these are read from index 0 whatever the page, so the
    // model has to hold just the guilds of the current page.
    const std::vector<GROUP_INFO>& groups = *model->getGroupInfo();
    for (int i = 0; i < kRowsPerPage && i < static_cast<int>(groups.size()); ++i) {
        if (mUi.rows[i] == nullptr) continue;
        // The fixed name lets setApplyCancleNodeState find the row inside its slot later. Guild i
        // always goes into slot i, which joinedAtOnce depends on.
        if (engine::ui::Widget* row = createRow(groups[i], i)) mUi.rows[i]->addChild(row, 0, kRowName);
    }
}

engine::ui::Widget* JoinGroupLayer::createRow(const GROUP_INFO& info, int index) {
    engine::ui::Widget* row = ScreenFrame::load("JoinGroupLayer", kRowFile);
    if (row == nullptr) return nullptr;
    engine::ui::ImageView* rankImage = nullptr;
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Text* count = nullptr;
    engine::ui::Text* joinLevel = nullptr;
    engine::ui::Text* limit = nullptr;
    engine::ui::Layout* flag = nullptr;
    engine::ui::Button* apply = nullptr;
    engine::ui::Button* cancel = nullptr;
    engine::ui::Layout* whole = nullptr;
    const auto onTap = [](std::function<void()> action) {
        return [action = std::move(action)](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) action();
        };
    };
    // The handlers hold their own copy of info, so a tap acts on the guild this row shows even if
    // the model's list has been refilled since. The index goes along to become mSelectedRow.
    bindWidgets(row, {{"Img_Rank", &rankImage},
                      {"rank", &rank},
                      {"Lab_GangName", &name},
                      {"Lab_GangLevel", &level},
                      {"Lab_Count", &count},
                      {"Lab_JoinLevel", &joinLevel},
                      {"Lab_Limit", &limit},
                      {"Pnl_Flag", &flag},
                      {"Btn_Apply", &apply, nullptr, onTap([this, info, index] { onApply(info, index); })},
                      {"Btn_Cancel", &cancel, nullptr, onTap([this, info, index] { onCancel(info, index); })},
                      {"Pnl_GangList", &whole, nullptr, onTap([this, info] { viewGroupInfo(info); })}});
    // The first three ranks have a picture, rank 2 for instance img_2ming.png, and hide the
    // number. Any other rank shows as a number.
    if (info.orderNum >= 1 && info.orderNum <= 3) {
        if (rank) rank->setVisible(false);
        if (rankImage) rankImage->loadTexture("Image/Icon/global/img_" + std::to_string(info.orderNum) + "ming.png");
    } else if (rank) {
        rank->setVisible(true);
        setText(rank, std::to_string(info.orderNum), engine::Color3B(0, 0, 0));
    }
    setText(name, info.name, kBrown);
    setText(level, std::to_string(info.level), kBrown);
    // A guild at its limit, say 30/30, counts as full and is marked by a dark red outline and red
    // digits; onApply refuses by the same comparison.
    const bool full = info.curNum >= info.maxNum;
    setText(count, std::to_string(info.curNum) + "/" + std::to_string(info.maxNum), full ? kDarkRed : kBrown);
    if (count) count->setTextColor(full ? engine::Color4B(255, 55, 40, 255) : engine::Color4B(232, 222, 181, 255));
    setText(joinLevel, std::to_string(info.needLvl) + commonText(10175), kBrown);
    setText(limit, commonText(info.checkFlag ? 10176 : 10177), kBrown);
    if (flag != nullptr) {
        if (engine::ui::ImageView* picture = emblemPicture(info.resId)) {
            picture->setAnchorPoint(engine::Vec2(0, 0));
            picture->setScale(0.35f);
            flag->addChild(picture);
        }
    }
    // Which button shows depends on the model's list of applied ids, so the state survives paging
    // and redrawing. Only one of the two is visible at a time.
    const std::vector<int>& applied = *JoinGroupModel::getInstance()->getApplyId();
    const bool hasApplied = std::find(applied.begin(), applied.end(), info.id) != applied.end();
    if (apply) apply->setVisible(!hasApplied);
    if (cancel) cancel->setVisible(hasApplied);
    return row;
}

void JoinGroupLayer::onApply(const GROUP_INFO& info, int index) {
    // Refused on the spot, without a request, in this order: the applications are used up, the
    // guild is full, the main hero's level is too low. A hero exactly at needLvl passes, and with
    // four applications open a fifth is still allowed. A refusal returns before mSelectedRow
    // changes, so a request already on its way keeps its row.
    if (JoinGroupModel::getInstance()->getApplyId()->size() >= kMaxApplications) {
        showTip(commonText(10178) + std::to_string(kMaxApplications) + commonText(10179));
        return;
    }
    if (info.curNum >= info.maxNum) {
        showTip(10180);
        return;
    }
    if (HeroModel::getInstance()->getMainHeroLevel() < info.needLvl) {
        showTip(10181);
        return;
    }
    // Remembered for the reply, which is applied to this row by setApplyCancleNodeState or
    // joinedAtOnce.
    mSelectedRow = index;
    mController.applyJoinGroup(info.id);
}

void JoinGroupLayer::onCancel(const GROUP_INFO& info, int index) {
    mSelectedRow = index;
    mController.cancleApplyGroup(info.id);
}

void JoinGroupLayer::setApplyCancleNodeState(bool applied) {
    // mSelectedRow may name no row yet, and the slot may have been emptied by a new list in the
    // meantime; in both cases there is nothing to switch. The buttons are swapped in place,
    // without loading the row again.
    if (mSelectedRow < 0 || mSelectedRow >= kRowsPerPage || mUi.rows[mSelectedRow] == nullptr) return;
    auto* row = dynamic_cast<engine::ui::Widget*>(mUi.rows[mSelectedRow]->getChildByName(kRowName));
    if (row == nullptr) return;
    if (auto* apply = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(row, "Btn_Apply")) {
        apply->setVisible(!applied);
    }
    if (auto* cancel = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(row, "Btn_Cancel")) {
        cancel->setVisible(applied);
    }
}

void JoinGroupLayer::viewGroupInfo(const GROUP_INFO& info) {
    if (mUi.infoRoot == nullptr || mUi.imgInfo == nullptr) return;
    mUi.infoRoot->setVisible(true);
    ActionCreator::runCommDlgAction(mUi.imgInfo, nullptr);
    engine::ui::Layout* flag = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* leader = nullptr;
    engine::ui::Text* members = nullptr;
    engine::ui::Text* id = nullptr;
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* notice = nullptr;
    bindWidgets(mUi.imgInfo, {{"Pnl_Flag", &flag},
                              {"Lab_GangLevel", &level},
                              {"Lab_GangName", &name},
                              {"Lab_Wang", &leader},
                              {"Lab_Manage", &members},
                              {"Lab_ID", &id},
                              {"Lab_Rank", &rank},
                              {"Lab_Public", &notice}});
    if (flag != nullptr) {
        // The popup is reused, so the last guild's emblem has to go first, or the pictures would
        // pile up in the panel.
        if (engine::Node* old = flag->getChildByName(kInfoFlagName)) old->removeFromParent();
        if (engine::ui::ImageView* picture = emblemPicture(info.resId)) {
            picture->setAnchorPoint(engine::Vec2(0.2f, 0.2f));
            picture->setScale(1.0f);
            picture->setName(kInfoFlagName);
            flag->addChild(picture);
        }
    }
    setText(level, "Lv" + std::to_string(info.level), kBrown);
    setText(name, info.name, kBrown);
    // Has to follow the name's setText, because the width depends on the new text. A name at x 100
    // that is 80 wide puts the level at 190.
    if (level && name) level->setPositionX(name->getPositionX() + name->getContentSize().width + 10);
    setText(leader, info.leader, kDarkRed);
    setText(members, std::to_string(info.curNum) + "/" + std::to_string(info.maxNum), kDarkRed);
    setText(id, std::to_string(info.id), kDarkRed);
    setText(rank, std::to_string(info.orderNum), kDarkRed);
    setText(notice, info.remark2, kDarkRed);
}

void JoinGroupLayer::openCreatePanel() {
    if (mUi.panelCreate == nullptr) return;
    mUi.panelCreate->setVisible(true);
    ActionCreator::runCommDlgAction(mUi.imgCreate, nullptr);
    // Every opening starts over with emblem 1 and an empty name. The preview is set together with
    // mChosenFlag, so the picture shown is the emblem that createGroup sends.
    mChosenFlag = 1;
    setCreateGroupFlag(1);
    if (mUi.nameBox) mUi.nameBox->setText("");
    if (mUi.labPrice) mUi.labPrice->setString(std::to_string(JoinGroupModel::getInstance()->getCreateSpend()));
}

void JoinGroupLayer::createGroup() {
    // Gold is checked before the name, so a player who cannot pay sees the gold popup first
    // whatever was typed. Gold equal to the price is enough.
    if (MainModel::getInstance()->getMainParam()->gold < JoinGroupModel::getInstance()->getCreateSpend()) {
        if (CustomGoldTips* tips = CustomGoldTips::create()) {
            engine::Director::getInstance()->getRunningScene()->addChild(tips);
        }
        return;
    }
    const std::string name = mUi.nameBox ? mUi.nameBox->getText() : "";
    if (name.empty()) {
        showTip(10169);
        return;
    }
    // A length of exactly 10, as getStringLenth counts it, is accepted; 11 is refused and the
    // popup stays open.
    if (StringFormat::getStringLenth(name) > kMaxNameLength) {
        showTip(10170);
        return;
    }
    mController.createGroup(name, mChosenFlag);
    // The popup closes without waiting for the answer; the change of scene comes with
    // kCreateGroup.
    mUi.panelCreate->setVisible(false);
}

void JoinGroupLayer::setCreateGroupFlag(int id) {
    if (mUi.pnlIcon == nullptr) return;
    // Cleared first so that one preview is shown at a time; an emblem without a picture leaves the
    // panel empty.
    mUi.pnlIcon->removeAllChildren();
    if (engine::ui::ImageView* picture = emblemPicture(id)) {
        picture->setAnchorPoint(engine::Vec2(0, 0));
        picture->setScale(0.5f);
        mUi.pnlIcon->addChild(picture);
    }
}

void JoinGroupLayer::addFlagList() {
    engine::ui::ScrollView* view = mUi.flagScroll;
    if (view == nullptr) return;
    // The ids are taken to run from 1 to the number of table rows, so the Emblem table should be
    // numbered without gaps.
    const int count = static_cast<int>(DataManager::getInstance()->getTableEmblem()->getTableData().size());
    // Four emblems to a row, rounded up: 10 emblems need (10 + 3) / 4 = 3 rows.
    const int rows = (count + 3) / 4;
    const float shown = view->getContentSize().height;
    // Never less than the view, so a short grid still starts at its top edge and the bar's share
    // below stays at 1 or less. Three rows need 3 * 130 + 10 = 400.
    const float height = std::max(rows * kCell + 10, shown);
    view->setInnerContainerSize(engine::Size(view->getInnerContainerSize().width, height));
    view->removeAllChildren();
    for (int i = 0; i < count; ++i) {
        const int id = i + 1;
        // y counts from the bottom, so rows are measured down from the full height. At height 400,
        // i = 5 is the second cell of the second row: x 130 + 20 = 150, y 400 - 130 - 120 = 150.
        const engine::Vec2 place((i % 4) * kCell + 20, height - (i / 4) * kCell - 120);
        const std::string image = emblemImage(id);
        // The place comes from i and not from the pictures added so far, so a skipped emblem
        // leaves its cell empty and the others keep theirs.
        if (image.empty()) continue;
        engine::ui::Button* button = engine::ui::Button::create(image, "", "");
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Vec2(0, 0));
        button->setScale(0.5f);
        button->addTouchEventListener([this, id](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) chooseFlag(id);
        });
        // The chosen emblem sits inside a frame: the frame takes the cell, and the button becomes
        // its child at a position measured from the frame. The others go straight into the list.
        if (id != mChosenFlag) {
            button->setPosition(place);
            view->addChild(button);
            continue;
        }
        engine::ui::ImageView* frame = engine::ui::ImageView::create(kFlagFrame);
        if (frame == nullptr) continue;
        frame->setAnchorPoint(engine::Vec2(0.15f, 0.2f));
        frame->setPosition(place);
        view->addChild(frame);
        button->setPosition(engine::Vec2(25, 30));
        frame->addChild(button);
    }
    if (mUi.scrollBar) {
        // The bar's length is the visible share of the grid: 300 shown of 400 gives 0.75.
        mUi.scrollBar->setScrollBarLengthPercent(shown / height);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
    // The inner size may have changed, so the list is put back to its top, where the bar has just
    // been set.
    view->jumpToTop();
}

// Picking an emblem closes the chooser and updates the preview; nothing is sent until the guild is
// created.
void JoinGroupLayer::chooseFlag(int id) {
    if (mUi.flagRoot) mUi.flagRoot->setVisible(false);
    mChosenFlag = id;
    setCreateGroupFlag(id);
}

void JoinGroupLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    // The bar follows movement events of the emblem list and ignores the list's other events.
    if (sender != mUi.flagScroll || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (mUi.scrollBar) mUi.scrollBar->setScrollBarPercentY(scrollPercent(mUi.flagScroll));
}

void JoinGroupLayer::joinedAtOnce() {
    const std::vector<GROUP_INFO>& groups = *JoinGroupModel::getInstance()->getGroupInfo();
    // The row chosen in onApply is also the guild's index in the model. It is checked against the
    // list as it is now, and if it no longer fits, the main record keeps its old guild while the
    // scene still changes.
    if (mSelectedRow >= 0 && mSelectedRow < static_cast<int>(groups.size())) {
        MainParam* record = MainModel::getInstance()->getMainParam();
        // Id and name go into the main record before the scene is replaced, so the next scene
        // already finds the new guild there.
        record->bangpaiId = groups[mSelectedRow].id;
        record->bangpaiName = groups[mSelectedRow].name;
    }
    routes::myGroupScene.replace();
}

void JoinGroupLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case JoinGroupController::kGroupInfo:
            // This notice brings the list from its first page, so the page is reset before the
            // label is drawn.
            mCurrentPage = 1;
            addGroupList();
            // Started after addGroupList, when the rows are in place.
            GuideManager::getInstance()->startGuide(kJoinGuide);
            break;
        case JoinGroupController::kGroupFind: addGroupList(); break;
        case JoinGroupController::kApplyJoin: {
            // True means the application waits for approval and the row switches to its cancel
            // button. False, or a notice without data, is taken as having joined at once.
            const bool waiting = notice->data != nullptr && *static_cast<const bool*>(notice->data);
            if (waiting) {
                setApplyCancleNodeState(true);
            } else {
                joinedAtOnce();
            }
            break;
        }
        case JoinGroupController::kCancelApply: setApplyCancleNodeState(false); break;
        case JoinGroupController::kCreateGroup: routes::myGroupScene.replace(); break;
        case MyGroupController::kPush:
            // Here the player did not just tap anything, so a popup names the guild first and the
            // scene changes when it is closed.
            CustomPop::showUtf8(
                commonText(10167) + MainModel::getInstance()->getMainParam()->bangpaiName + commonText(10168),
                [](engine::Ref*, CustomRetType) { routes::myGroupScene.replace(); }, CustomPopType::Ok);
            break;
        default: break;
    }
}
