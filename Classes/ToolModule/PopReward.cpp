/*
 * Plays a reward list as a full-window pop-up, one page of icons at a time. init takes over the
 * entries and attaches the pop-up to the running scene; a queued action then opens the backdrop,
 * and each icon's action starts the next icon until the page or list ends. mCurIndex and mWaiting
 * link that chain to the touches: a touch after a complete page starts the next one, and a touch
 * after the last entry closes. Closing runs the callback, drops the icons before the entries they
 * refer to and leaves the removal to a later update.
 */
#include "ToolModule/PopReward.h"

#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/GuideHook.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

const char* const kBackdropImage = "Image/UITask/img_tanchu1_di.png";
const char* const kEdgeImage = "Image/UITask/img_tanchu1_xian.png";
const char* const kBannerFile = "Image/Anitupo1/Anitupo1.ExportJson";
const char* const kBannerArmature = "Anitupo1";
const char* const kBannerAnimation = "Anicircle";
const char* const kBannerBones[] = {"TIHUAN_TEXT2", "TIHUAN_TEXT"};
const char* const kBannerPicture = "Image/Icon/ActTip/img_gongxihuode.png";
const char* const kTouchHintImage = "Image/Icon/global/img_dianjipingmu.png";
const char* const kSound = "jiangli";
constexpr int kTouchHintZ = 3;
constexpr int kGuideInterface = 10054;
constexpr int kFriendShipRow = 10111;
constexpr int kGoldItem = 11001;
constexpr int kCoinItem = 11002;
constexpr uint8_t kOpacity = 210;
const engine::Color3B kNameStroke(121, 3, 3);

engine::FiniteTimeAction* sineOut(engine::ActionInterval* action) { return engine::EaseSineOut::create(action); }

// The icon of an entry by its kind; an icon that cannot be made is an empty frame, so the
// entries after it still pop in.
UIToolHeader* iconOf(PopRewardItem& item) {
    UIToolHeader* icon = nullptr;
    switch (item.getType()) {
        case PopRewardItem_Tool::kType: icon = UIToolHeader::create(item.getId()); break;
        case 13: {
            // This kind shows the item whose id stands in the row's value column; without the row
            // the icon stays null and becomes the empty frame below.
            RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kFriendShipRow), "PopReward",
                                    DATA_TOOL_SYSTEM, kFriendShipRow);
            if (row != nullptr) icon = UIToolHeader::create(row->getIntData("value"));
            break;
        }
        case 1: icon = UIToolHeader::create(kGoldItem); break;
        case 0: icon = UIToolHeader::create(kCoinItem); break;
        default: icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(item.getResId()), -1); break;
    }
    return icon != nullptr ? icon : UIToolHeader::create();
}

}  // namespace

// The created pointer can be dropped because the running scene holds the pop-up as its child until
// it is removed.
void PopReward::show(const std::vector<PopRewardItem*>& items, Callback callback) {
    create(items, std::move(callback));
}

PopReward* PopReward::create(const std::vector<PopRewardItem*>& items, Callback callback) {
    return engine::createInitialised(new PopReward(), items, std::move(callback));
}

PopReward::~PopReward() = default;

bool PopReward::init(const std::vector<PopRewardItem*>& items, Callback callback) {
    // Ours from here, whatever happens next.
    for (PopRewardItem* item : items) mItems.emplace_back(item);
    if (!LayerColor::init()) return false;
    // initUI attaches the pop-up to the running scene, so there has to be one. Failing here or
    // above leaves the callback unstored, and it is never called.
    if (engine::Director::getInstance()->getRunningScene() == nullptr) return false;
    mCallback = std::move(callback);
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(kOpacity);
    initUI();
    return true;
}

void PopReward::initUI() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    mRoot = engine::ui::Layout::create();
    mRoot->setContentSize(window);
    mRoot->setTouchEnabled(true);
    addChild(mRoot);

    mBackdrop = engine::ui::ImageView::create(kBackdropImage);
    mBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mBackdrop->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    mBackdrop->setVisible(false);
    mRoot->addChild(mBackdrop);
    const engine::Size backdrop = mBackdrop->getContentSize();
    engine::ui::ImageView* edge = engine::ui::ImageView::create(kEdgeImage);
    edge->setPosition(engine::Vec2(backdrop.width / 2, backdrop.height - 2));
    mBackdrop->addChild(edge);
    engine::ui::Widget* lowerEdge = edge->clone();
    lowerEdge->setRotationSkewY(180);
    lowerEdge->setPosition(engine::Vec2(backdrop.width / 2, 2));
    mBackdrop->addChild(lowerEdge);

    // A sibling of the backdrop with the same size and centre, not its child, so the backdrop's
    // opening scale does not shrink the icons.
    mItemPanel = engine::ui::Layout::create();
    mItemPanel->setContentSize(backdrop);
    mItemPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mItemPanel->setPosition(mBackdrop->getPosition());
    mRoot->addChild(mItemPanel);
    mBackdrop->setScale(0.1f);

    // The armature is created by name from the data this call registers, so the file has to be
    // added first.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBannerFile);
    engine::Armature* banner = engine::Armature::create(kBannerArmature);
    engine::Bone* upper = banner->getBone(kBannerBones[0]);
    engine::Bone* lower = banner->getBone(kBannerBones[1]);
    if (upper != nullptr && lower != nullptr) {
        // Each bone gets a skin of its own, since a node can have only one parent.
        for (engine::Bone* bone : {upper, lower}) bone->addDisplay(engine::Skin::create(kBannerPicture), 0);
    }
    banner->getAnimation()->play(kBannerAnimation, -1, -1);
    banner->setScale(0.6f);
    banner->setPosition(engine::Vec2(window.width / 2, window.height / 2 + 100));
    mRoot->addChild(banner);

    // Queued as an action, so the opening starts only once the pop-up has been added to the scene
    // below.
    mRoot->runAction(engine::CallFunc::create([this] { popIn(); }));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    scene->addChild(this, kZOrder);
    setPosition(scene->getPosition());
}

void PopReward::popIn() {
    mBackdrop->setVisible(true);
    mBackdrop->runAction(
        engine::Sequence::create({sineOut(engine::ScaleTo::create(0.25f, 1.03f)),
                                  engine::CallFunc::create([this] { showItemAnimation(mBackdrop, 0, true); }),
                                  sineOut(engine::ScaleTo::create(0.08f, 1.05f)), engine::ScaleTo::create(0.08f, 1.05f),
                                  engine::ScaleTo::create(0.08f, 1.0f)}));
}

// With chain true the call comes from the opening or the previous icon and stops at a page's end;
// with chain false it comes from a touch and starts the page at index.
void PopReward::showItemAnimation(engine::Node*, int index, bool chain) {
    const int count = static_cast<int>(mItems.size());
    if (count == 0) return showTouchContinue();
    // Stored before the stop below, so after a full page it names the first entry not yet shown,
    // and after the last entry it equals the count. onTouch relies on both.
    mCurIndex = index;
    // Index 0 is excluded because 0 % kPerPage is also 0 and the first page would never start.
    // With kPerPage + 2 entries the chain stops at kPerPage, and the touch then passes that same
    // index with chain false to get past this check.
    if (index != 0 && chain && (index >= count || index % kPerPage == 0)) {
        // The page, or the list, is complete.
        mWaiting = true;
        return showTouchContinue();
    }
    // Touches are ignored while a page is still popping in.
    mWaiting = false;
    if (!chain || index == 0) {
        mItemPanel->removeAllChildren();
        // The last page may be short: two entries left give a count of 2, and the row is centred
        // for two.
        mPageCount = std::min(count - index, kPerPage);
    }
    const engine::Size panel = mItemPanel->getContentSize();
    // Centres the page's row on the panel: with three entries the offsets from the middle are
    // -kSpacing, 0 and +kSpacing.
    const engine::Vec2 position(
        panel.width / 2 - kSpacing * mPageCount / 2 + kSpacing / 2 + (index % kPerPage) * kSpacing, panel.height / 2);

    PopRewardItem& item = *mItems[index];
    UIToolHeader* icon = iconOf(item);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setScale(0.1f);
    if (item.getId() != -1) icon->checkChip(item.getId());
    icon->setPosition(position);
    icon->setNumEx(item.getCount(), engine::Color3B(255, 255, 255));
    icon->showLightEff();
    mItemPanel->addChild(icon);
    // The next icon starts after the first 0.08 seconds, while this one is still growing, so the
    // pops overlap. mCurIndex is read when the callback runs and still holds this icon's index, as
    // nothing else advances it during a page. The captured entry stays valid because close removes
    // the icons before it clears the list.
    icon->runAction(engine::Sequence::create(
        {sineOut(engine::ScaleTo::create(0.08f, 0.75f)),
         engine::CallFunc::create([this, &item, position] { addName(item, position); }),
         engine::CallFunc::create([this, icon] { showItemAnimation(icon, mCurIndex + 1, true); }),
         sineOut(engine::ScaleTo::create(0.25f, 1.2f)), sineOut(engine::ScaleTo::create(0.08f, 1.2f)),
         engine::EaseSineIn::create(engine::ScaleTo::create(0.08f, 1.0f))}));
}

void PopReward::addName(PopRewardItem& item, const engine::Vec2& iconPosition) {
    engine::ui::Text* name = engine::ui::Text::create(item.getName(), SystemUtils::getFontFileName(), 24);
    setTextAddStroke(name, kNameStroke, 2);
    name->setPosition(iconPosition - engine::Vec2(0, 75));
    mItemPanel->addChild(name);
}

void PopReward::showTouchContinue() {
    // Reached at the end of every page; the check keeps one hint and one touch listener. Before
    // the first page is complete there is no listener, so touches do nothing.
    if (mTouchHint != nullptr) return;
    mTouchHint = engine::ui::ImageView::create(kTouchHintImage);
    mTouchHint->setPosition(mBackdrop->getPosition() - engine::Vec2(0, 250));
    mRoot->addChild(mTouchHint, kTouchHintZ);
    mTouchHint->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseSineInOut::create(engine::FadeOut::create(1.0f)),
                                  engine::EaseSineInOut::create(engine::FadeIn::create(0.6f))})));
    mRoot->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onTouch(sender, static_cast<int>(type));
    });
}

void PopReward::onTouch(engine::Ref* sender, int type) {
    if (type != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
    SoundUtils::playSoundEffect(kSound);
    // Tested before mWaiting, which is also true after the last entry: going on with an index
    // equal to the count and chain false would read past the end of the list.
    if (mCurIndex >= static_cast<int>(mItems.size())) return close();
    if (mWaiting) showItemAnimation(static_cast<engine::Node*>(sender), mCurIndex, false);
}

void PopReward::close() {
    // One close: touches until the removal find nothing to do.
    mRoot->setTouchEnabled(false);
    // The callback may remove the pop-up itself.
    retain();
    if (mCallback) mCallback(this, POP_REWARD_CLOSE);
    // The page's names and icons point into the entries.
    mItemPanel->removeAllChildren();
    mItems.clear();
    // Removal waits for update, because this code runs inside a touch callback of a child that the
    // removal would take down. Without a parent the callback has already removed the pop-up, and
    // nothing is left to schedule.
    if (getParent() != nullptr) scheduleUpdate();
    release();
}

void PopReward::update(float) {
    unscheduleUpdate();
    // Removal may destroy this object, so it has to be the last step.
    removeFromParentAndCleanup(true);
}

void PopReward::onEnter() {
    LayerColor::onEnter();
    SoundUtils::playSoundEffect(kSound);
    GuideHook::startGuide(kGuideInterface);
}
