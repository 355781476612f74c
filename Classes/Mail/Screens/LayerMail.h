#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

class CustomScrollBar;
class MailModel;
struct MAIL_INFO;
namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUI_Mail {
    engine::ui::Widget* root = nullptr;
    engine::ui::Widget* rowTemplate = nullptr;
    engine::ui::ImageView* panel = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::ImageView* detail = nullptr;
    engine::ui::Text* detailTitle = nullptr;
    engine::ui::Text* detailSender = nullptr;
    engine::ui::Layout* pnlTools = nullptr;
    engine::ui::Text* detailText = nullptr;
    engine::ui::ListView* itemList = nullptr;
    engine::ui::Text* count = nullptr;
    engine::ui::Button* btnDeleteAll = nullptr;
    engine::ui::Button* btnTakeAll = nullptr;
    engine::ui::Button* btnBack = nullptr;
    engine::ui::Button* btnDelete = nullptr;
    engine::ui::Button* btnTake = nullptr;
    engine::ui::ImageView* listTips = nullptr;
    engine::ui::ImageView* empty = nullptr;
    engine::ui::ListView* mailList = nullptr;
    CustomScrollBar* scrollBar = nullptr;
};

// The mailbox: the mail list with take-all and delete-all, and one mail's detail with its
// attachments. Rows are written five at once and the others as the list scrolls to them.
// It redraws when the mail store tells it.
class LayerMail : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UINewmail/UINewmail.ExportJson";
    static constexpr const char* kRowFile = "Image/UINewmail/UINewmail_node.ExportJson";
    static constexpr int kRowsAtOnce = 5;
    static constexpr const char* kTextName = "upfontText";

    // Null when the base or a layout cannot be made; shown by the caller.
    static LayerMail* create();
    ~LayerMail() override;
    bool init() override;
    void onExit() override;
    void updateSelf(void* param) override;

    using TouchType = engine::ui::Widget::TouchEventType;
    void onBtnCheckMail(TouchType type, int mailId);
    void onBtnDeleteNow(TouchType type);
    void onBtnGetRewardNow(TouchType type);
    void onBtnReturn(TouchType type);
    void onBtnDelete(TouchType type);
    void onBtnGetReward(TouchType type);
    void onScrollViewEvent(engine::ui::ScrollView::EventType type);

    const tagUI_Mail& getUi() const { return mUi; }
    int getCurMailId() const { return mCurMailId; }

private:
    LayerMail();

    void updateMail();
    void setItemByIdx(int position);
    void updateCurItem();
    void updateAllItem();
    void delCurItem(int position);
    void setScroll();
    void openMail(const int& id, bool animated);
    void onGetOnePrize();
    void onGetAllPrize();
    void showPopReward();
    void showListView();
    void updateCount();
    static void markAttachments(const MAIL_INFO& mail);

    tagUI_Mail mUi;
    int mCurMailId = 0;

    ScopedObservation<MailModel> mObservation;
};
