/*
 * Darkens the screen, plays a title animation and reveals the won items one by one when the reward
 * notice arrives. init() sets up the panel, the animation and the blinking hint, and it also
 * attaches the touch handler, so the layer can be closed before any item has come. updateSelf()
 * passes the item map to showItems(), which places hidden icons, and playItemAnimation() then
 * walks through them by calling itself at the end of each icon's action. Closing informs the owner
 * set through setParent(), then removes the layer.
 */
#include "TowerModule/Screens/LayerTrailReward.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringsFile.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kTitlePicture = "Image/Icon/ActTip/img_gongxihuode.png";
constexpr const char* kTitleBones[] = {"TIHUAN_TEXT2", "TIHUAN_TEXT"};
// Their names come from the strings file instead of the item table.
constexpr int kNamedInStrings[] = {31017, 31033};

// Picks the source by id: 31017 is looked up in the strings file under that same number, while an
// id outside the list takes the row's itemName column.
std::string itemName(const RowData& row) {
    const int id = row.getIntData("id");
    for (int named : kNamedInStrings) {
        if (id == named) return StringsFile::text(id);
    }
    return row.getStringData("itemName");
}

}  // namespace

// The observation is set up in the constructor, before init() has built the panel that the icons
// are added to.
LayerTrailReward::LayerTrailReward() : mObservation(this) {}

LayerTrailReward::~LayerTrailReward() = default;

LayerTrailReward* LayerTrailReward::create() { return engine::createInitialised(new LayerTrailReward()); }

bool LayerTrailReward::init() {
    // Black at an alpha of 200 out of 255, so the screen behind stays faintly visible.
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    initUI();
    return true;
}

void LayerTrailReward::initUI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_pTouchPanel = engine::ui::Layout::create();
    m_pTouchPanel->setContentSize(visible);
    // The panel spans the visible area and has to accept touches itself, since the close handler
    // is attached to it and not to the layer.
    m_pTouchPanel->setTouchEnabled(true);
    addChild(m_pTouchPanel);

    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kAnimationFile);
    m_pAnimation = engine::Armature::create("Anitupo1");
    if (m_pAnimation != nullptr) {
        m_pAnimation->getAnimation()->play("Anicircle");
        engine::Bone* upper = m_pAnimation->getBone(kTitleBones[0]);
        engine::Bone* lower = m_pAnimation->getBone(kTitleBones[1]);
        // The title picture goes in only when both bones exist, so the two text bones are replaced
        // together or not at all. Each bone gets a skin of its own.
        if (upper != nullptr && lower != nullptr) {
            for (engine::Bone* bone : {upper, lower}) bone->addDisplay(engine::Skin::create(kTitlePicture), 0);
        }
        m_pAnimation->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        m_pTouchPanel->addChild(m_pAnimation);
    }
    showTouchContinue();
}

void LayerTrailReward::showTouchContinue() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::ImageView* hint = engine::ui::ImageView::create("Image/Icon/global/img_dianjipingmu.png");
    hint->setPosition(engine::Vec2(window.width / 2, 160));
    addChild(hint);
    // One blink lasts 1.6 seconds: 1.0 to fade out and 0.6 to fade in. The closing nullptr ends
    // the argument list of the sequence.
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseSineInOut::create(engine::FadeOut::create(1.0f)),
                                 engine::EaseSineInOut::create(engine::FadeIn::create(0.6f)), nullptr)));
    m_pTouchPanel->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onLayerTouched(sender, type); });
}

void LayerTrailReward::onLayerTouched(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    // Acts on a completed touch only; a move or a cancelled touch does nothing.
    if (type != TouchType::ENDED) return;
    schedule(
        [this](float) {
            unschedule(kCloseKey);
            // The owner is told before removeFromParent(), because m_pParent must not be read once
            // the layer may be gone.
            if (m_pParent != nullptr) m_pParent->onLayerTrailRewardClose();
            removeFromParent();
        },
        kCloseKey);
}

void LayerTrailReward::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->id != OBS_PARAM_TYPE_TRAIL_REWARD) return;
    showItems(*static_cast<std::map<int, int>*>(notice->data));
}

void LayerTrailReward::showItems(const std::map<int, int>& items) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Centres the line of slots. For 3 items in a window 960 wide, left is 480 - 190.5 = 289.5 and
    // the icon centres fall at 353, 480 and 607.
    const float left = window.width / 2 - static_cast<float>(items.size()) * kSlotWidth / 2;
    int index = 0;
    for (const auto& [itemId, count] : items) {
        // The index moves on before the row is checked, so an item without a table row leaves its
        // slot empty and the others keep their places.
        const float x = left + kSlotWidth / 2 + kSlotWidth * static_cast<float>(index++);
        RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(itemId), "LayerTrailReward", DATA_TOOL, itemId);
        if (row == nullptr) continue;
        UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(row->getIntData("resId")), -1);
        if (icon == nullptr) continue;
        icon->checkChip(itemId);
        icon->setNumEx(count, engine::Color3B(255, 255, 255));
        icon->setPosition(engine::Vec2(x, window.height / 2));
        // Stays hidden until playItemAnimation() reaches this icon.
        icon->setVisible(false);
        m_pTouchPanel->addChild(icon);
        m_vcItems.push_back(icon);

        const engine::Size size = icon->getContentSize();
        engine::ui::Text* name = engine::ui::Text::create(itemName(*row), SystemUtils::getFontFileName(), 22);
        name->setTextColor(engine::Color4B(232, 222, 181, 255));
        setTextAddStroke(name, engine::Color3B(125, 63, 28), 2);
        // Relative to the icon, as the label is its child: centred, 80 units below the icon's
        // middle.
        name->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 80));
        icon->addChild(name);
    }
    playItemAnimation(nullptr, 0);
}

void LayerTrailReward::playItemAnimation(engine::Node*, int index) {
    // Going past the last icon ends the chain, and an empty list ends it at the first call.
    if (index < 0 || static_cast<size_t>(index) >= m_vcItems.size()) return;
    UIToolHeader* icon = m_vcItems[static_cast<size_t>(index)];
    icon->setScale(1.5f);
    icon->setVisible(true);
    // Each icon shrinks from 1.5 to its normal size in 0.2 seconds and then starts the next, so 3
    // icons need about 0.6 seconds. The node parameter is there to suit CallFuncN and is not read.
    icon->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::ScaleTo::create(0.2f, 1.0f)),
        engine::CallFuncN::create([this, index](engine::Node* node) { playItemAnimation(node, index + 1); }), nullptr));
}
