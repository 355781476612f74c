/*
 * Builds the card of one activity stage from a layout file and sends its touches to the activity
 * screen. Creation copies the ids, loads the layout, binds its widgets by name and then fills in
 * whichever were found. The barrier record is read only during creation and just its id is kept.
 * The parent is held as a plain pointer that the touch handlers use later, so it has to outlive
 * them.
 */
#include "ChapterModule/Screens/ActivityBarrierNode.h"

#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/Screens/LayerActivity.h"
#include "HeroModule/HeroModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextLevel = 10001;
const engine::Color3B kLevelStroke(110, 40, 16);

struct DifficultyLook {
    const char* badge;
    const char* normal;
    const char* pressed;
};
// Difficulty 1 keeps the layout's pictures.
const DifficultyLook* lookOf(int difficulty) {
    static const DifficultyLook kLooks[] = {
        {"Image/UINewtower/Icon/img_putong.png", "Image/UINewtower/Icon/btn_putong_1.png",
         "Image/UINewtower/Icon/btn_putong_2.png"},
        {"Image/UINewtower/Icon/img_kunnan.png", "Image/UINewtower/Icon/btn_kunnan_1.png",
         "Image/UINewtower/Icon/btn_kunnan_2.png"},
    };
    // Difficulty 2 takes entry 0 and 3 takes entry 1; any other value gives null, which callers
    // read as leaving the pictures alone.
    return difficulty == 2 || difficulty == 3 ? &kLooks[difficulty - 2] : nullptr;
}

}  // namespace

ActivityBarrierNode* ActivityBarrierNode::create(LayerActivity* parent, int activityId, ACTIVITY_TYPE type,
                                                 const tagBarrierInfo* record, int difficulty) {
    return engine::createInitialised(new ActivityBarrierNode(), parent, activityId, type, record, difficulty);
}

bool ActivityBarrierNode::init(LayerActivity* parent, int activityId, ACTIVITY_TYPE type, const tagBarrierInfo* record,
                               int difficulty) {
    // Both pointers are needed from here on: the record at once, the parent when a button is
    // touched.
    if (!Node::init() || parent == nullptr || record == nullptr) return false;
    m_pParent = parent;
    m_nActivityId = activityId;
    m_nBarrierId = record->id;
    m_eActivityType = type;
    return initUI(*record, difficulty);
}

bool ActivityBarrierNode::initUI(const tagBarrierInfo& record, int difficulty) {
    m_ui.pRoot = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("activity stage", kLayoutFile));
    // Without a root of type Layout the whole creation fails, whereas a missing widget further
    // down only loses its own part of the card.
    if (m_ui.pRoot == nullptr) return false;
    addChild(m_ui.pRoot);
    setContentSize(m_ui.pRoot->getContentSize());
    // Makes the handler for either button: true gives the sweep one, false the challenge one. The
    // sound plays on BEGAN but the action waits for ENDED, so a touch that ends in any other way
    // starts nothing.
    auto pressed = [this](bool sweep) {
        return [this, sweep](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type != TouchType::ENDED) return;
            if (sweep) {
                m_pParent->onSweep(m_nBarrierId);
            } else {
                m_pParent->onChallenge(m_nBarrierId);
            }
        };
    };
    // The entry level itself is enough: with enterLv 30 a main hero at 29 sees the fog and one at
    // 30 does not.
    const bool fogged = HeroModel::getInstance()->getMainHeroLevel() < record.enterLv;
    // The frame button gets its handler while it is bound; the sweep button gets none here because
    // that depends on the activity kind, tested below.
    bindWidgets(m_ui.pRoot, {
                                {"Img_Difficulty", &m_ui.pImgDifficulty},
                                {"Pnl_Bg", &m_ui.pPnlBg},
                                {"Lab_Level", &m_ui.pLabLevel},
                                {"Img_Dense_fog", &m_ui.pImgDenseFog},
                                {"Btn_Sweep", &m_ui.pBtnSweep},
                                {"Btn_Frame", &m_ui.pBtnFrame, nullptr, pressed(false)},
                            });
    const DifficultyLook* look = lookOf(difficulty);
    if (m_ui.pImgDifficulty != nullptr && look != nullptr) m_ui.pImgDifficulty->loadTexture(look->badge);
    if (m_ui.pPnlBg != nullptr)
        m_ui.pPnlBg->setBackGroundImage("Image/UIActivity/Img/" + std::to_string(record.resId) + ".png");
    if (m_ui.pLabLevel != nullptr) {
        useUiFont(m_ui.pLabLevel);
        setTextOutlined(m_ui.pLabLevel,
                        std::to_string(record.enterLv) + DataManager::getInstance()->searchCommonTexdtById(kTextLevel),
                        kLevelStroke, 3);
    }
    if (m_ui.pImgDenseFog != nullptr) m_ui.pImgDenseFog->setVisible(fogged);
    if (m_ui.pBtnFrame != nullptr) {
        m_ui.pBtnFrame->setEnabled(!fogged);
        if (look != nullptr) {
            m_ui.pBtnFrame->loadTextureNormal(look->normal);
            m_ui.pBtnFrame->loadTexturePressed(look->pressed);
        }
    }
    if (m_ui.pBtnSweep != nullptr) {
        // Read once, while the card is built. Nothing in this class refreshes it, so a card made
        // before the stage was passed keeps its sweep button hidden.
        m_ui.pBtnSweep->setVisible(ActivityModel::getInstance()->isActivityBarrierPassed(m_nActivityId, m_nBarrierId));
        if (m_eActivityType == ACTIVITY_TYPE_1) {
            // Kind 1 stages cannot be swept, however many stars they have.
            m_ui.pBtnSweep->setVisible(false);
            m_ui.pBtnSweep->setEnabled(false);
        } else {
            m_ui.pBtnSweep->addTouchEventListener(pressed(true));
        }
    }
    return true;
}
