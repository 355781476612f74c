/*
 * Builds a pop-up in one pass with its panels hidden, then reveals it in timed stages: title
 * armature, hero panel, prizes, closing hint. create makes the layer and hands over to initUi,
 * which binds the widgets, fills the hero panel and the prize slots and starts the title. From
 * there each stage starts the next through a CallFunc at the end of its own sequence. Widget
 * pointers are looked up by name and may stay null, so a stage whose panel is missing passes
 * straight on to the following one. The closing touch is wired before the reveal starts, so it
 * does not depend on how far the stages have got.
 */
#include "LoveModule/Screens/LoveGoodWillPrize.h"

#include "GuideModule/GuideManager.h"
#include "LoveModule/LoveModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kGuideClosing = 10023;
// One picture for both text bones of the title armature, see setAnimationLoveFeelUp.
constexpr const char* kTitleSkin = "Image/Icon/ActTip/img_haogantisheng.png";
const engine::Color3B kWhite(255, 255, 255);

// The cast gives null for a missing child and also for a child that is no widget, so callers need
// only one check.
engine::ui::Widget* rootChild(engine::Node* root, const char* name) {
    return root != nullptr ? dynamic_cast<engine::ui::Widget*>(root->getChildByName(name)) : nullptr;
}

void showChild(engine::Node* root, const char* name, bool shown) {
    if (engine::ui::Widget* child = rootChild(root, name)) child->setVisible(shown);
}

// The two moves are relative and cancel out: 10 up in half a second, 10 down in the next. The
// arrow is back at its start after each cycle and does not drift, however long the loop runs.
void bob(engine::Node* arrow) {
    if (arrow == nullptr) return;
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
}

// A missing Tool row gives an empty name, so the label stays blank while the rest of the pop-up is
// still built.
std::string itemName(int id) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(id), "LoveGoodWillPrize", DATA_TOOL, id);
    return row != nullptr ? row->getStringData("itemName") : "";
}

}  // namespace

// The hero and the callback are taken by value and moved on. The rewards stay the caller's: the
// list is read while initUi runs and the pointer is not kept. It may be null or empty, which
// leaves the prize slots unfilled.
LoveGoodWillPrize* LoveGoodWillPrize::create(LOVE_HERO_INFO hero, std::vector<SEND_GIFT_REWARD>* rewards,
                                             std::function<void()> onClose) {
    LoveGoodWillPrize* prize =
        engine::createInitialisedWith(new LoveGoodWillPrize(), [](LoveGoodWillPrize& p) { return p.init(); });
    if (prize != nullptr) prize->initUi(std::move(hero), rewards, std::move(onClose));
    return prize;
}

void LoveGoodWillPrize::initUi(LOVE_HERO_INFO hero, std::vector<SEND_GIFT_REWARD>* rewards,
                               std::function<void()> onClose) {
    mRoot = ScreenFrame("goodwill level-up", kLayoutFile).unfitted().addTo(this);
    // Without a root nothing more is built, so root() and title() return null although create
    // still hands back the layer.
    if (mRoot == nullptr) return;
    // Centred in the window rather than fitted to it.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size = mRoot->getContentSize();
    // Half of the space left over on each axis: a root 600 wide in a window 1000 wide stands at x
    // = 200. A root larger than the window gets a negative position and overhangs by the same
    // amount on both sides.
    mRoot->setPosition(engine::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
    // Each of the three is shown again at its own stage: the information panel from the title's
    // action, the rewards in showRewards, Img_back in showHint.
    showChild(mRoot, "Pnl_information", false);
    showChild(mRoot, "Img_back", false);
    showChild(mRoot, "Pnl_reward", false);
    mRoot->setTouchEnabled(true);
    // The closure owns the callback, which therefore outlives this method. It runs before dispose,
    // so that nothing here uses the layer after it has been told to go. An empty callback is
    // allowed, and a touch that is cancelled does not close the pop-up.
    mRoot->addTouchEventListener([this, onClose = std::move(onClose)](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            SoundUtils::playSoundEffect("dianji");
        } else if (type == TouchType::ENDED) {
            if (onClose) onClose();
            dispose();
        }
    });

    bindWidgets(mRoot, {{"Pnl_information", &mInformation}, {"Pnl_reward", &mReward}});
    if (mInformation != nullptr) {
        bindWidgets(mInformation, {
                                      {"Lab_leveltips", &mLevelTips, useUiFont},
                                      {"Pnl_hero", &mHero},
                                      {"Lab_name", &mName, useUiFont},
                                      {"Img_love", &mLove},
                                      {"Img_up1", &mUp1},
                                      {"Lab_level", &mLevel, useUiFont},
                                      {"Img_up2", &mUp2},
                                  });
    }
    if (mReward != nullptr) {
        bindWidgets(mReward, {{"Pnl_item1", &mItems[0]}, {"Pnl_item2", &mItems[1]}, {"Pnl_item3", &mItems[2]}});
    }
    if (mLevelTips != nullptr) mLevelTips->setVisible(false);
    // The first arrow needs a real rise of loveType: from 2 to 3 it shows and bobs, from 3 to 3 it
    // is hidden. The second arrow stands beside the level and bobs in either case.
    if (mUp1 != nullptr) {
        const bool rose = hero.oldLoveType < hero.loveType;
        mUp1->setVisible(rose);
        if (rose) bob(mUp1);
    }
    bob(mUp2);
    setPnlInformation(hero);
    // setPnlPrize dereferences the pointer unchecked, so null has to be stopped here.
    if (rewards != nullptr && !rewards->empty()) setPnlPrize(rewards);
    setAnimationLoveFeelUp();
}

void LoveGoodWillPrize::setPnlInformation(LOVE_HERO_INFO hero) {
    // hero.level is the row's id, while the number printed comes from the row's "level" column. A
    // missing row prints LV0.
    const RowData* level = rowOrLog(DataManager::getInstance()->searchLoveLevelById(hero.level), "LoveGoodWillPrize",
                                    DATA_LOVE_LEVEL, hero.level);
    if (mHero != nullptr) {
        UIToolHeader* icon = UIToolHeader::create(hero.petId);
        if (icon != nullptr) {
            icon->setAnchorPoint(engine::Vec2(0, 0));
            mHero->addChild(icon);
        }
    }
    // loveType picks the picture: 3 loads img_haogan2_3.png.
    if (mLove != nullptr) mLove->loadTexture("Image/Icon/global/img_haogan2_" + std::to_string(hero.loveType) + ".png");
    if (mName != nullptr) mName->setString(itemName(hero.petId));
    setTextOutlined(mLevel, "LV" + std::to_string(level != nullptr ? level->getIntData("level") : 0),
                    engine::Color3B(142, 0, 3), 2);
}

void LoveGoodWillPrize::setPnlPrize(std::vector<SEND_GIFT_REWARD>* rewards) {
    // Only three slots exist: further rewards are not shown.
    const int count = static_cast<int>(rewards->size());
    for (int i = 0; i < count && i < kSlots; ++i) {
        const SEND_GIFT_REWARD& reward = (*rewards)[i];
        // A single prize goes to the middle slot, index 1. Two prizes take slots 0 and 1, five
        // take 0, 1 and 2. A slot or icon that is missing costs only its own prize, as the loop
        // goes on.
        engine::ui::Layout* slot = mItems[count == 1 ? 1 : i];
        if (slot == nullptr) continue;
        UIToolHeader* icon = UIToolHeader::create(reward.patchItemId);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setNumEx(reward.patchAmount, kWhite);
        icon->setToolId(reward.patchItemId);
        icon->setTipsEnabled(true);
        engine::ui::Text* name =
            engine::ui::Text::create(itemName(reward.patchItemId), SystemUtils::getFontFileName(), 24);
        name->setColor(kWhite);
        // The name is a child of the icon, so this is in the icon's own coordinates: centred, 20
        // below its lower edge.
        name->setPosition(engine::Vec2(icon->getContentSize().width / 2, -20));
        setTextAddStroke(name, engine::Color3B(121, 3, 3), 2);
        icon->addChild(name);
        slot->addChild(icon);
    }
}

void LoveGoodWillPrize::setAnimationLoveFeelUp() {
    // Armatures are created by name from registered data, so the file must be added before create
    // asks for Anitupo1.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    mTitle = engine::Armature::create("Anitupo1");
    if (mTitle == nullptr) {
        engine::log("goodwill level-up: no armature Anitupo1");
        return;
    }
    // Set before the first play, so the end of Anidown cannot be missed. COMPLETE then starts
    // Anicircle, and would start it again should that movement also end with COMPLETE.
    mTitle->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE) armature->getAnimation()->play("Anicircle");
        });
    mTitle->getAnimation()->play("Anidown");
    engine::Bone* text2 = mTitle->getBone("TIHUAN_TEXT2");
    engine::Bone* text = mTitle->getBone("TIHUAN_TEXT");
    // Both bones or none: with only one of them present, the armature keeps its own displays.
    if (text2 != nullptr && text != nullptr) {
        text2->addDisplay(engine::Skin::create(kTitleSkin), 0);
        text->addDisplay(engine::Skin::create(kTitleSkin), 0);
    }
    mTitle->setScale(0.6f);
    // Under Img_title the position is relative to that picture: 20 right of its middle and 130
    // below its lower edge. Without it the title hangs on the layer itself.
    if (engine::ui::Widget* titleImage = rootChild(mRoot, "Img_title")) {
        mTitle->setPosition(engine::Vec2(titleImage->getContentSize().width / 2 + 20, -130));
        titleImage->addChild(mTitle, 2);
    } else {
        addChild(mTitle, 2);
    }
    // Timing from here: the hero panel starts to fade in at 0.3 s and is full at 0.7 s, then the
    // rewards are full at 1.1 s and the hint follows.
    mTitle->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
                                                   if (mInformation == nullptr) return showRewards();
                                                   mInformation->setVisible(true);
                                                   mInformation->setOpacity(0);
                                                   mInformation->runAction(engine::Sequence::create(
                                                       engine::FadeIn::create(0.4f),
                                                       engine::CallFunc::create([this] { showRewards(); })));
                                               })));
}

// The slots were filled from the list given to create, but the store's list decides whether their
// panel is shown. If the store has been emptied in between, the filled panel stays hidden and the
// hint comes at once.
void LoveGoodWillPrize::showRewards() {
    // The store's list as it is now, not the one given at creation.
    if (LoveModel::getInstance()->getLoveGiftReeardVec()->empty() || mReward == nullptr) return showHint();
    mReward->setVisible(true);
    mReward->setOpacity(0);
    mReward->runAction(
        engine::Sequence::create(engine::FadeIn::create(0.4f), engine::CallFunc::create([this] { showHint(); })));
}

void LoveGoodWillPrize::showHint() {
    engine::ui::Widget* hint = rootChild(mRoot, "Img_back");
    if (hint == nullptr) return;
    hint->setVisible(true);
    // The action runs on the hint itself, so the captured pointer is valid whenever the callback
    // is called. Without Img_back the closing guide is not started either.
    hint->runAction(engine::CallFunc::create([hint] {
        GuideManager::getInstance()->startGuide(kGuideClosing);
        ActionCreator::runCommContinueAction(hint);
    }));
}
