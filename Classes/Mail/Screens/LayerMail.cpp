/*
 * Shows the mailbox as a scrolling list and swaps it for one mail's detail within the same window.
 * Buttons check the local store and send a request through the controller; the reply changes the
 * model, which calls back into updateSelf, and only then do rows, counts and rewards change on
 * screen. The list's rows stand in the same order as the model's deque, and each mail record
 * carries a pointer to its row and whether it was written. Code that adds or removes mails must
 * keep the two in step.
 */
#include "Mail/Screens/LayerMail.h"

#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/PopRewardKind.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Ids of the common texts that tip looks up.
constexpr int kDeletedText = 20276;
constexpr int kNothingToDeleteText = 20277;
constexpr int kNothingToTakeText = 20278;
constexpr int kStillHoldsText = 20279;
constexpr int kNothingHereText = 20280;
constexpr int kExpId = 11010;
constexpr size_t kDayLength = 10;
const engine::Color3B kSenderOutline(11, 56, 4);
const engine::Color3B kTitleOutline(0, 0, 0);
const engine::Color3B kTextOutline(120, 0, 0);

void tip(int text) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(text), "Image/Icon/global/img_tishi_di.png",
                         35, engine::Color3B(249, 238, 130));
}

// Does nothing for a label the layout lacks. The font file is set before the text and its outline
// are applied.
void outline(engine::ui::Text* label, const std::string& text, const engine::Color3B& colour, float width) {
    if (!label) return;
    label->setFontName(SystemUtils::getFontFileName());
    setTextOutlined(label, text, colour, width);
}

// True while there is something left to take: two items at state 1 give true, the same mail at
// state 2 gives false, and a mail without items gives false in every state. The take and delete
// buttons and the row's marker all rest on this test.
bool holdsAttachments(const MAIL_INFO& mail) { return !mail.itemList.empty() && mail.stat < MailModel::kTaken; }

void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A reference to the model's own deque, so the row pointers written through it stay in the store
// between calls.
std::deque<MAIL_INFO>& mails() { return MailModel::getInstance()->getMails(); }

}  // namespace

LayerMail* LayerMail::create() { return engine::createInitialised(new LayerMail()); }

// The observation ties this window to the mail model, whose notifications arrive in updateSelf.
LayerMail::LayerMail() : mObservation(this) {}

// The rows go with the window: no record keeps pointing at one.
LayerMail::~LayerMail() {
    engine::log("LayerMail destroy");
    // The window may outlive the model; then there are no records left to clear.
    MailModel* model = MailModel::existingInstance();
    if (!model) return;
    for (MAIL_INFO& mail : model->getMails()) {
        mail.rowWidget = nullptr;
        mail.rowFilled = false;
    }
}

// Fails if the base, the row layout or the window layout cannot be made. Single widgets may be
// absent, which is why later code tests most of them for null before use.
bool LayerMail::init() {
    if (!ModalLayer::init()) return false;
    mUi.rowTemplate = ScreenFrame::load("LayerMail", kRowFile);
    if (!mUi.rowTemplate) return false;
    mUi.root = ScreenFrame("LayerMail", kLayoutFile).addTo(this);
    if (!mUi.root) return false;
    // As a child the template lives as long as the window, ready to be cloned for each mail; it is
    // hidden because it is not a row itself.
    addChild(mUi.rowTemplate);
    mUi.rowTemplate->setVisible(false);

    using Touch = engine::ui::Widget::TouchEventType;
    const auto font = [](engine::ui::Text* label) { label->setFontName(SystemUtils::getFontFileName()); };
    // Fills the mUi fields by widget name. Labels get the font file as they are bound, and buttons
    // get handlers that pass the touch phase on to the methods below.
    bindWidgets(mUi.root, {
                              {"Image_di", &mUi.panel},
                              {"Image_xiangqing", &mUi.detail},
                              {"Label_youjianbiaoti2", &mUi.detailTitle, font},
                              {"Label_fajianren", &mUi.detailSender, font},
                              {"Pnl_tools", &mUi.pnlTools},
                              {"Label_youjianneirong", &mUi.detailText, font},
                              {"ListView_Item", &mUi.itemList},
                              {"Label_shuliang", &mUi.count, font},
                              {"Button_guanbi", &mUi.btnClose, nullptr,
                               [this](engine::Ref*, Touch type) {
                                   // The click sounds when the touch begins, but the window closes
                                   // only when it ends on the button.
                                   if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
                                   if (type == Touch::ENDED) dispose();
                               }},
                              {"Button_yijianshanchu", &mUi.btnDeleteAll, nullptr,
                               [this](engine::Ref*, Touch type) { onBtnDeleteNow(type); }},
                              {"Button_yijianlingqu", &mUi.btnTakeAll, nullptr,
                               [this](engine::Ref*, Touch type) { onBtnGetRewardNow(type); }},
                              {"Button_fanhui", &mUi.btnBack, nullptr,
                               [this](engine::Ref*, Touch type) { onBtnReturn(type); }},
                              {"Btn_delete", &mUi.btnDelete, nullptr,
                               [this](engine::Ref*, Touch type) { onBtnDelete(type); }},
                              {"Button_lingqu", &mUi.btnTake, nullptr,
                               [this](engine::Ref*, Touch type) { onBtnGetReward(type); }},
                              {"Image_tips", &mUi.listTips},
                              {"Image_meiyouyoujian", &mUi.empty},
                              {"mailListView", &mUi.mailList},
                          });
    if (mUi.panel) ActionCreator::runCommDlgAction(mUi.panel, [] {});
    if (mUi.mailList) {
        mUi.mailList->addEventListener(
            [this](engine::Ref*, engine::ui::ScrollView::EventType type) { onScrollViewEvent(type); });
        mUi.scrollBar = CustomScrollBar::create();
        mUi.scrollBar->initScrollBar(mUi.mailList->getContentSize().height);
        mUi.scrollBar->setPosition(mUi.mailList->getPosition() + engine::Vec2(-12, 0));
        if (mUi.panel) mUi.panel->addChild(mUi.scrollBar);
        // A full thumb at the top is just the starting state; updateMail sets the real length once
        // the rows are in.
        mUi.scrollBar->setScrollBarLengthPercent(1.0f);
        mUi.scrollBar->setScrollBarPercentY(0);
    }
    // Must run before updateMail: it shows the scroll bar without looking at the store, and
    // updateMail then hides it again for an empty box.
    showListView();
    updateMail();
    return true;
}

// Releases the window's UI resources and the layout reader before the base class handles the exit.
// The loader is used only if it still exists.
void LayerMail::onExit() {
    engine::log("LayerMail onExit");
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UINewmail");
    engine::ui::LayoutReader::destroyInstance();
    ModalLayer::onExit();
}

// The kind of data depends on the id: an int for the attachment and single delete notices, nothing
// for the other two. The int belongs to the sender's stack frame, so it is read here and not
// stored.
void LayerMail::updateSelf(void* param) {
    const auto* heard = static_cast<ObserverParam*>(param);
    switch (heard->id) {
        case MAIL_TYPE_LIST: updateMail(); break;
        case MAIL_TYPE_ACCESSORY:
            if (*static_cast<const int*>(heard->data) < 0) {
                onGetAllPrize();
            } else {
                onGetOnePrize();
            }
            break;
        case MAIL_TYPE_DELETE: {
            // -1: the server named a mail the box does not hold, so no row goes.
            const int position = *static_cast<const int*>(heard->data);
            if (position < 0) break;
            // Back to the list first, because delCurItem may hide the scroll bar that showListView
            // turns on. The model has already erased the mail, so position is where its row still
            // stands in the list view.
            showListView();
            delCurItem(position);
            tip(kDeletedText);
            setScroll();
            break;
        }
        case MAIL_TYPE_DELETE_ALL:
            // Many rows may go at once, so the list is rebuilt instead of removing rows one by
            // one.
            updateMail();
            tip(kDeletedText);
            setScroll();
            break;
        default: break;
    }
}

// Writes held and allowed mails as one text, such as "12/50".
void LayerMail::updateCount() {
    if (mUi.count) {
        mUi.count->setString(std::to_string(mails().size()) + "/" +
                             std::to_string(MailModel::getInstance()->getMailCountMax()));
    }
}

// Rebuilds the whole list from the store. Removing the old items leaves the records' row pointers
// stale, so the loop gives each mail a new row and clears its written flag. All rows are added at
// once, which gives the list its full height, but only the first five are written here.
void LayerMail::updateMail() {
    if (!mUi.mailList) return;
    mUi.mailList->removeAllItems();
    updateCount();
    const bool none = mails().empty();
    setShown(mUi.empty, none);
    setShown(mUi.scrollBar, !none);
    if (none) return;
    for (size_t position = 0; position < mails().size(); ++position) {
        MAIL_INFO& mail = mails()[position];
        mail.rowWidget = mUi.rowTemplate->clone();
        mail.rowFilled = false;
        if (position < kRowsAtOnce) setItemByIdx(static_cast<int>(position));
        // The template is hidden, so each clone is made visible explicitly.
        mail.rowWidget->setVisible(true);
        mUi.mailList->pushBackCustomItem(mail.rowWidget);
    }
    setScroll();
    mUi.mailList->jumpToTop();
    if (mUi.scrollBar) mUi.scrollBar->setScrollBarPercentY(0);
}

// Writes one row from its mail. A position outside the store, a missing row or a row without its
// button is left alone and stays marked as unwritten.
void LayerMail::setItemByIdx(int position) {
    if (position < 0 || position >= static_cast<int>(mails().size())) return;
    MAIL_INFO& mail = mails()[static_cast<size_t>(position)];
    if (!mail.rowWidget) return;
    auto* button = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(mail.rowWidget, "Button_youjianjichu");
    if (!button) return;
    outline(engine::ui::Helper::seekWidgetByName<engine::ui::Text>(button, "Label_title"), mail.sender,
            kSenderOutline, 2);
    outline(engine::ui::Helper::seekWidgetByName<engine::ui::Text>(button, "Label_youjianbiaoti"), mail.title,
            kTitleOutline, 2);
    if (mail.date.size() > kDayLength) {
        outline(engine::ui::Helper::seekWidgetByName<engine::ui::Text>(button, "Label_riqi"),
                mail.date.substr(0, kDayLength), kTextOutline, 2);
    }
    markAttachments(mail);
    // The listener keeps the id and not the record, since records move or vanish when mails are
    // added or deleted.
    const int id = mail.id;
    button->addTouchEventListener([this, id](engine::Ref*, TouchType type) { onBtnCheckMail(type, id); });
    mail.rowFilled = true;
}

void LayerMail::markAttachments(const MAIL_INFO& mail) {
    if (!mail.rowWidget) return;
    setShown(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mail.rowWidget, "Image_fujian"),
         holdsAttachments(mail));
}

// Refreshes the attachment marker of the mail last opened; if it is no longer held, only the count
// is written.
void LayerMail::updateCurItem() {
    updateCount();
    for (const MAIL_INFO& mail : mails()) {
        if (mail.id == mCurMailId) markAttachments(mail);
    }
}

void LayerMail::updateAllItem() {
    updateCount();
    for (const MAIL_INFO& mail : mails()) markAttachments(mail);
}

// Called after the model has dropped the mail, so the count and the empty test already reflect the
// deletion. The position is checked against the rows, which still include the one to remove.
void LayerMail::delCurItem(int position) {
    if (mUi.mailList && position < static_cast<int>(mUi.mailList->getItems().size())) {
        mUi.mailList->removeItem(static_cast<size_t>(position));
    }
    updateCount();
    const bool none = mails().empty();
    setShown(mUi.empty, none);
    setShown(mUi.scrollBar, !none);
}

// A list no taller than its view shows the whole thumb.
void LayerMail::setScroll() {
    if (!mUi.mailList) return;
    // The refresh lays the rows out first, so that the inner height read next fits the current
    // rows. A view of 400 over an inner height of 1600 gives a thumb of 0.25.
    mUi.mailList->refreshView();
    const float inner = mUi.mailList->getInnerContainerSize().height;
    if (mUi.scrollBar && inner > 0) {
        mUi.scrollBar->setScrollBarLengthPercent(mUi.mailList->getContentSize().height / inner);
    }
}

void LayerMail::onScrollViewEvent(engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING || !mUi.mailList) return;
    const float inner = mUi.mailList->getInnerContainerSize().height;
    const float view = mUi.mailList->getContentSize().height;
    // p is 1 at the top and 0 at the bottom. With a view of 400 and an inner height of 1600, the
    // inner container stands at y = -1200 at the top, so p = 1 and the bar is at 0; at y = 0 the
    // bar is at 100.
    const float p = inner > view ? -mUi.mailList->getInnerContainerPosition().y / (inner - view) : 0.0f;
    if (mUi.scrollBar) mUi.scrollBar->setScrollBarPercentY((1 - p) * 100);
    const int count = static_cast<int>(mails().size());
    if (count <= kRowsAtOnce) return;
    // Estimates the lowest row in view. With 20 mails it is 4 at the top, 19 at the bottom and 15
    // * 0.5 + 4 = 11.5 halfway, so rows 12 and 11 are written if they were not yet. Five mails or
    // fewer were all written by updateMail.
    const float e = static_cast<float>(count - kRowsAtOnce) * (1 - p) + kRowsAtOnce - 1;
    for (const float at : {std::ceil(e), std::floor(e)}) {
        const int position = static_cast<int>(at);
        if (position >= 0 && position < count && !mails()[static_cast<size_t>(position)].rowFilled) {
            setItemByIdx(position);
        }
    }
}

// Switches from the list to one mail's detail. It works on a copy of the record, and an id that is
// not held changes nothing on screen. It is also used to redraw an open mail after its attachments
// were taken, then without the animation.
void LayerMail::openMail(const int& id, bool animated) {
    mCurMailId = id;
    MAIL_INFO mail;
    if (!MailModel::getInstance()->getMail(id, mail)) return;
    // Only an unopened mail is reported; the state changes when the reply arrives, so opening it
    // again before that sends another request.
    if (mail.stat == 0) MailController::onOpenMail(id);
    setShown(mUi.mailList, false);
    setShown(mUi.scrollBar, false);
    setShown(mUi.listTips, false);
    setShown(mUi.detail, true);
    if (animated && mUi.detail) ActionCreator::runCommDlgAction(mUi.detail, [] {});
    setShown(mUi.btnDeleteAll, false);
    setShown(mUi.btnTakeAll, false);
    setShown(mUi.btnBack, true);
    // Take and delete exclude each other: a mail with attachments left offers only take, any other
    // only delete.
    const bool takeable = holdsAttachments(mail);
    setShown(mUi.btnDelete, !takeable);
    setShown(mUi.btnTake, takeable);
    setShown(mUi.pnlTools, takeable);
    if (takeable && mUi.itemList) {
        mUi.itemList->removeAllItems();
        for (const MAIL_INFO_Accessory& item : mail.itemList) {
            // The experience id gets its own icon by path, while other ids let the header find the
            // icon.
            UIToolHeader* head = item.id == kExpId ? UIToolHeader::create(ResourceUtils::getSmallIconPath("exp"), -1)
                                                   : UIToolHeader::create(item.id);
            if (!head) continue;
            head->setNumEx(item.amount, engine::Color3B(255, 255, 255));
            head->setScale(0.75f);
            head->setToolId(item.id);
            head->setTipsEnabled(true);
            mUi.itemList->pushBackCustomItem(head);
        }
        mUi.itemList->refreshView();
    }
    outline(mUi.detailTitle, mail.title, kTitleOutline, 2.0f);
    outline(mUi.detailSender, mail.sender, kSenderOutline, 2.0f);
    if (mUi.detailText) {
        // Without this, each opened mail would lay its text over the previous one.
        mUi.detailText->removeChildByName(kTextName);
        engine::ui::Text* text =
            engine::ui::Text::create(mail.content, SystemUtils::getFontFileName(), mUi.detailText->getFontSize());
        // The new text takes its size mode, size and colour from the layout's label, which serves
        // as its parent and pattern. With the anchor at the top left, long content grows downwards
        // from y = 220.
        text->ignoreContentAdaptWithSize(mUi.detailText->isIgnoreContentAdaptWithSize());
        text->setContentSize(mUi.detailText->getContentSize());
        text->setTextColor(mUi.detailText->getTextColor());
        text->setAnchorPoint(engine::Vec2(0, 1));
        text->setPosition(engine::Vec2(0, 220));
        mUi.detailText->addChild(text, 0, kTextName);
        setTextAddStroke(text, kTextOutline, 1.0f);
    }
}

// The model has already marked the mail as taken, so reopening it hides the attachments and swaps
// take for delete. The list row's marker is refreshed when the player goes back.
void LayerMail::onGetOnePrize() {
    openMail(mCurMailId, false);
    showPopReward();
}

void LayerMail::onGetAllPrize() {
    updateAllItem();
    showPopReward();
}

// Shows what the last attachment reply reported, not the attachments listed in the mail.
void LayerMail::showPopReward() {
    std::vector<PopRewardItem*> entries;
    for (const MAIL_INFO_Accessory& gained : MailModel::getInstance()->getReawrd()) {
        entries.push_back(popRewardItemOfKind(gained.id, gained.amount));
    }
    PopReward::show(entries, nullptr);
}

// Sets visibility only and does not look at the store, so callers that may face an empty box have
// to hide the scroll bar afterwards.
void LayerMail::showListView() {
    setShown(mUi.detail, false);
    setShown(mUi.btnDelete, false);
    setShown(mUi.btnBack, false);
    setShown(mUi.btnTake, false);
    setShown(mUi.btnDeleteAll, true);
    setShown(mUi.btnTakeAll, true);
    setShown(mUi.mailList, true);
    setShown(mUi.scrollBar, true);
    setShown(mUi.listTips, true);
}

void LayerMail::onBtnCheckMail(TouchType type, int mailId) {
    if (type != TouchType::ENDED) return;
    // Here the sound waits for the end of the touch, so a drag that starts on a row and turns into
    // scrolling does not click.
    SoundUtils::playSoundEffect("dianji");
    openMail(mailId, true);
}

void LayerMail::onBtnReturn(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    showListView();
    // The mail may have lost its attachments while its detail was open, so its marker is brought
    // up to date.
    updateCurItem();
}

// Refuses while attachments are left to take. Otherwise it only sends the request; the row goes
// when the reply is handled.
void LayerMail::onBtnDelete(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    MAIL_INFO mail;
    if (!MailModel::getInstance()->getMail(mCurMailId, mail)) return;
    if (holdsAttachments(mail)) {
        tip(kStillHoldsText);
        return;
    }
    MailController::onDeleteMail(mCurMailId);
}

// Asks for the open mail's attachments; the state is checked again at the touch, since the mail
// may have been emptied since the button was shown.
void LayerMail::onBtnGetReward(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    MAIL_INFO mail;
    if (!MailModel::getInstance()->getMail(mCurMailId, mail)) return;
    if (!holdsAttachments(mail)) {
        tip(kNothingHereText);
        return;
    }
    MailController::onGetAccessory(mCurMailId);
}

void LayerMail::onBtnDeleteNow(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The request goes out only if some mail had attachments and they were taken. A box of opened
    // mails without attachments, all at state 1, gives the tip instead.
    const bool finished = std::any_of(mails().begin(), mails().end(), [](const MAIL_INFO& mail) {
        return !mail.itemList.empty() && mail.stat >= MailModel::kTaken;
    });
    if (!finished) {
        tip(kNothingToDeleteText);
        return;
    }
    MailController::onDeleteMail(-1);
}

void LayerMail::onBtnGetRewardNow(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Also true for an empty box, which therefore gets the tip and sends nothing.
    if (std::none_of(mails().begin(), mails().end(), holdsAttachments)) {
        tip(kNothingToTakeText);
        return;
    }
    // -1 stands for every mail; a reply with a negative id leads to onGetAllPrize.
    MailController::onGetAccessory(-1);
}
