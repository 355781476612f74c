/*
 * Runs the hero screen around one shown hero, held as curHeroId and as curHero, a pointer into
 * HeroModel that is looked up again by id whenever the store may have changed. Button presses
 * arrive in onBtnClicked(), which switches panels, opens other scenes and pop-ups, or sends
 * requests. Replies come back as notices to updateSelf(), which redraws the parts each one affects
 * and then the red flags. Entering the screen again runs refreshAll() instead of the first-entry
 * setup.
 */
#include "HeroModule/Screens/LayerHero.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "StarsSuModule/StarsSuController.h"
#include "StarsSuModule/StarsSuModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <iterator>

namespace {

constexpr int kWarhorseOpenRow = 10113;
constexpr int kWarbookOpenRow = 10114;
constexpr int kGuideInterface = 10002;
constexpr int kNoAlmightyChipText = 10231;
constexpr int kResetLevelOneText = 20345;
// These keys name the scheduled callbacks, so each needs its own text: unschedule() and
// isScheduled() find a pending callback by it.
constexpr const char* kSendStarsSuKey = "LayerHero::sendStarsSuMsg";
constexpr const char* kSwitchStarsSuKey = "LayerHero::switchStarsSU";
constexpr const char* kEquipClickKey = "LayerHero::onEquipClick";

int openLevel(int row) {
    const RowData* found =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "LayerHero", DATA_TOOL_SYSTEM, row);
    // A missing row is logged and counts as level 0.
    return found != nullptr ? found->getIntData("value") : 0;
}

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

bool isOpen(FUNCTION_TYPE function) { return GuideManager::getInstance()->isFunctionOpen(function, true); }

// Both the parent and the named child may be absent, so callers can pass a bar that was not bound.
void setChildVisible(engine::Node* parent, const char* name, bool visible) {
    if (parent == nullptr) return;
    if (engine::Node* child = parent->getChildByName(name)) child->setVisible(visible);
}

}  // namespace

LayerHero* LayerHero::create() { return engine::createInitialised(new LayerHero()); }

// The two open levels are read from the table once, when the screen is constructed.
LayerHero::LayerHero()
    : warhorseOpenLevel(openLevel(kWarhorseOpenRow)),
      warbookOpenLevel(openLevel(kWarbookOpenRow)),
      mObservation(this) {}

LayerHero::~LayerHero() = default;

bool LayerHero::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    return true;
}

void LayerHero::onEnter() {
    ModalLayer::onEnter();
    // Paired with the reset in onExit(), so this observation lasts only from entry to exit,
    // whereas mObservation lives as long as the screen itself.
    mHeroObservation.emplace(this);
    if (firstEnter) {
        firstEnter = false;
        starsSuController = std::make_unique<StarsSuController>();
        // Zero interval and zero repeats make this a single call on a later scheduler pass, so the
        // request is not sent from inside onEnter().
        schedule([this](float) { sendStarsSuMsg(); }, 0.0f, 0, 0.0f, kSendStarsSuKey);
    } else {
        refreshAll();
    }
    // A break-through disables the list and these buttons when it is sent. Enabling them on each
    // entry keeps a screen that was left in that state from coming back locked.
    setScrollViewClickEnabled(true);
    setAdvBreakBtnClickEnabled(true);
    showEnterAnimation();
    showBtnEnterAnimation();
    GuideManager::getInstance()->startGuideNextFrame(kGuideInterface);
}

void LayerHero::onExit() {
    ModalLayer::onExit();
    // existingInstance() is used so that leaving the screen does not create a loader merely to
    // remove resources from it.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIArray");
    mHeroObservation.reset();
    starsSuController.reset();
}

void LayerHero::sendStarsSuMsg() {
    // Asks only while the model holds no star info. The controller is released in onExit(), so it
    // is tested here as well.
    if (StarsSuModel::getInstance()->getStatSuInfoCount() <= 0 && starsSuController)
        starsSuController->onGetStarsInfo();
    unschedule(kSendStarsSuKey);
}

// The store may have changed while another scene was on top.
void LayerHero::refreshAll() {
    // Must come first: the updates below work from the shown hero, and the old pointer may belong
    // to a record the store has released. The result is null if the hero is gone.
    curHero = HeroModel::getInstance()->searchHeroById(curHeroId);
    updateAllEquip();
    updateUIAttri();
    updateAdvInfo();
    updateHeroStarUpInfo();
    updateHeroParticle();
    updateHeroRedFlag();
    updateEquipRedFlag();
    updateHeroCard();
    updateFateUI();
    scrollHeroList();
}

// False also when no hero is shown, so shownBar() then falls back to the ordinary hero's bar.
bool LayerHero::showsMainHero() const { return curHero != nullptr && curHero->isMainHero(); }

engine::ui::Layout* LayerHero::shownBar() const { return showsMainHero() ? ui.mainHeroBtnBar : ui.heroBtnBar; }

void LayerHero::showPanel(Panel panel) {
    // The order must match the values of Panel, because the index is compared with the panel asked
    // for. For example, a panel value of 2 shows attrPanel and hides the other three. Adding a
    // panel means extending the enum and this array alike.
    engine::ui::Layout* const panels[] = {ui.cardPanel, ui.advPanel, ui.attrPanel, ui.starUpPanel};
    for (int i = 0; i < static_cast<int>(std::size(panels)); ++i) {
        if (panels[i] != nullptr) panels[i]->setVisible(i == panel);
    }
    curPanel = panel;
}

void LayerHero::setScrollViewClickEnabled(bool enabled) {
    if (ui.heroListView != nullptr) ui.heroListView->setEnabled(enabled);
}

void LayerHero::setAdvBreakBtnClickEnabled(bool enabled) {
    if (ui.btnAdvance != nullptr) ui.btnAdvance->setEnabled(enabled);
    if (ui.btnBreak != nullptr) ui.btnBreak->setEnabled(enabled);
}

engine::ui::Widget::TouchCallback LayerHero::buttonFor(HERO_BTN_ID id) {
    // The callback captures this as a plain pointer, so a widget given it must not call it after
    // the screen is destroyed.
    return [this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClicked(sender, type, id); };
}

void LayerHero::bindButton(engine::ui::Widget* button, HERO_BTN_ID id) {
    if (button != nullptr) button->addTouchEventListener(buttonFor(id));
}

void LayerHero::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The action waits for the release, and the press itself only plays the sound. A touch that is
    // cancelled therefore does nothing.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (id) {
        case HERO_BTN_CLOSE: engine::Director::getInstance()->popScene(); break;
        case HERO_BTN_TALENT:
            if (isOpen(FUNC_TALENT)) routes::talentScene.push();
            break;
        case HERO_BTN_ATTRIBUTES:
        case HERO_BTN_CARD: {
            // The two buttons swap places on whichever bar is in use: opening the attributes shows
            // Button_jineng and hides Button_shuxing, and going to the card does the reverse.
            const bool attributes = id == HERO_BTN_ATTRIBUTES;
            showPanel(attributes ? PANEL_ATTRIBUTES : PANEL_CARD);
            setChildVisible(shownBar(), "Button_jineng", attributes);
            setChildVisible(shownBar(), "Button_shuxing", !attributes);
            showEnterAnimation();
            break;
        }
        // The buttons that read the shown hero do nothing once the store has dropped it.
        case HERO_BTN_TRAINING:
            if (curHero != nullptr && isOpen(FUNC_TRAIN)) {
                routes::trainScene.push(true, curHero->templateId);
            }
            break;
        case HERO_BTN_LEVEL_UP:
            // Nothing is added when create() gives null.
            if (LayerHeroLevel* level = LayerHeroLevel::create(curHero)) addChild(level);
            break;
        case HERO_BTN_ADVANCE_PANEL:
            if (isOpen(FUNC_HERO_STAR_UP)) {
                showPanel(PANEL_ADVANCE);
                showEnterAnimation();
            }
            break;
        case HERO_BTN_EQUIP_WEAPON:
        case HERO_BTN_EQUIP_BODY:
        case HERO_BTN_EQUIP_WARHORSE:
        case HERO_BTN_EQUIP_HEAD:
        case HERO_BTN_EQUIP_EARRING:
        case HERO_BTN_EQUIP_WARBOOK:
            // A second touch in the same frame finds the key pending and queues nothing.
            if (!isScheduled(kEquipClickKey))
                schedule([this, id](float) { onEquipClick(id); }, 0.0f, 0, 0.0f, kEquipClickKey);
            break;
        // Advance and break-through share one routine, and the flag tells them apart, true being
        // the break-through.
        case HERO_BTN_ADVANCE: startAdvance(false); break;
        case HERO_BTN_BREAK: startAdvance(true); break;
        case HERO_BTN_STAR_UP: startStarUp(); break;
        case HERO_BTN_STARS: {
            // The same button leads to two places: for the main hero it opens the stars scene, for
            // another hero the star-up panel on this screen. Each has its own function check.
            const HeroParam* main = HeroModel::getInstance()->getMainHero();
            if (main != nullptr && main->id == curHeroId) {
                if (isOpen(FUNC_STARS_SU)) {
                    // The scene change is put off to the scheduler, so it does not happen inside
                    // the touch callback. The key is removed before the push, leaving nothing
                    // pending under it when the new scene takes over.
                    schedule(
                        [this](float) {
                            unschedule(kSwitchStarsSuKey);
                            routes::starsSuScene.push(true);
                        },
                        0.0f, 0, 0.0f, kSwitchStarsSuKey);
                }
            } else if (isOpen(FUNC_HERO_STAR_UP)) {
                showPanel(PANEL_STAR_UP);
                showEnterAnimation();
            }
            break;
        }
        case HERO_BTN_EXCHANGE_1:
        case HERO_BTN_EXCHANGE_10:
            if (curHero == nullptr) break;
            // The test is for at least one chip, whichever button was pressed. The amount then
            // sent is 1 or 10 according to the id.
            if (HeroModel::getAlmightyChipsNum() < 1) {
                showTip(kNoAlmightyChipText);
            } else {
                HeroController::sendExchangeChipsMsg(curHero->id, id == HERO_BTN_EXCHANGE_1 ? 1 : 10);
            }
            break;
        case HERO_BTN_ALMIGHTY_OPEN:
            if (ui.almightyPanel != nullptr) {
                // Refreshed before it is made visible, so the panel does not appear with the
                // figures of its last opening.
                updateAlmightyPanel();
                ui.almightyPanel->setVisible(true);
                if (engine::Node* frame = ui.almightyPanel->getChildByName("Image_di")) {
                    ActionCreator::runCommDlgAction(frame, nullptr);
                }
            }
            break;
        case HERO_BTN_ALMIGHTY_CLOSE:
            if (ui.almightyPanel != nullptr) ui.almightyPanel->setVisible(false);
            break;
        case HERO_BTN_RESET:
            if (curHero == nullptr) break;
            // A hero at level 1 gets a tip, and no request is sent.
            if (curHero->level == 1) {
                showTip(kResetLevelOneText);
            } else {
                // Copied out before the send, so nothing below reads curHero, whose record a reset
                // can remove from the store.
                const int heroId = curHero->id;
                HeroResetController::getInstance()->sendHeroReset(heroId);
                if (engine::Node* reset = routes::heroReset.make(heroId)) addChild(reset);
            }
            break;
        case HERO_BTN_QUESTION:
            if (ui.root != nullptr) {
                if (engine::Node* question = ui.root->getChildByName(kQuestionName)) {
                    // One button both opens and closes the help, by flipping its visibility.
                    question->setVisible(!question->isVisible());
                }
            }
            break;
        default: break;
    }
}

void LayerHero::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    // The store may have released the record (a hero removed by a reset or an exchange).
    curHero = HeroModel::getInstance()->searchHeroById(curHeroId);
    // A null notice becomes -1 and matches no case, but the red flags after the switch are still
    // refreshed.
    switch (notice != nullptr ? notice->id : -1) {
        case 2: updateAllUI(); break;
        case HeroController::kAdvance:
            // The figures, card and advance panel are brought up to date before the preview and
            // the animation start.
            updateUIAttri();
            updateHeroCard();
            updateAdvInfo();
            updateHeroParticle();
            startPreviewNextValue();
            startAnimationAdv();
            break;
        case HeroController::kStarUp:
            updateUIAttri();
            updateHeroStarUpInfo();
            updateHeroCard();
            showAdvComfirmLayer(GROW_TYPE_STAR_UP);
            break;
        // An exchange changes chip counts, so only the chip details are redrawn here.
        case HeroController::kExchangeChips: updateChipsDetails(); break;
        case HeroController::kUseExpItem:
            updateUIAttri();
            updateAdvInfo();
            updateHeroParticle();
            break;
        case HeroController::kEquipPutOn:
            updateAllEquip();
            updateUIAttri();
            updateAdvInfo();
            updateHeroParticle();
            // The data, when present, points to an int that is handed to the effect. Without it
            // the equipment is redrawn with no effect.
            if (notice->data != nullptr) showPutOnEffect(*static_cast<const int*>(notice->data));
            break;
        case 10018: updateHeroCard(); break;
        // A break-through disabled them at the send.
        case HeroController::kCommandRefused:
            // Refusals of other commands change nothing here, because only an advance leaves
            // controls to be unlocked. The break leaves the switch, not the function, so the flags
            // below are still updated.
            if (notice->data == nullptr || *static_cast<const int*>(notice->data) != HeroController::kAdvance) break;
            // The count is cleared along with the unlocking, so that the refused attempt leaves no
            // material count behind for the next one.
            advMatCount = 0;
            setAdvBreakBtnClickEnabled(true);
            setScrollViewClickEnabled(true);
            break;
        default: break;
    }
    // Runs after every notice, known or not, because the flags depend on store state that many
    // different changes can affect.
    updateHeroRedFlag();
    updateEquipRedFlag();
}

void LayerHero::updateAllUI() {
    // Placed before the null test, so the fate part is updated even when there is no hero to show.
    // Everything after the test is skipped in that case.
    updateFateUI();
    if (curHero == nullptr) return;
    const bool main = curHero->isMainHero();
    setChildVisible(ui.mainHeroBtnBar, "Button_tianfu", main);
    setChildVisible(ui.heroBtnBar, "Button_shengji", !main);
    addHeroSpine();
    updateAllEquip();
    updateUIAttri();
    updateAdvInfo();
    updateHeroStarUpInfo();
    updateHeroParticle();
    // Unlike the single-reply cases in updateSelf(), which call updateHeroCard() to refresh an
    // existing card, the full update goes through addHeroCard().
    addHeroCard();
    updateHeroRedFlag();
    updateEquipRedFlag();
}

void LayerHero::updateHeroRedFlag() {
    HeroModel* store = HeroModel::getInstance();
    for (UIToolHeader* icon : ui.heroListIcons) {
        // Each list icon carries its hero's id as its tag, which is how it finds its record. Code
        // that makes these icons must keep that tag.
        const HeroParam* hero = store->searchHeroById(icon->getTag());
        if (hero == nullptr) {
            // The icon of a hero no longer in the store stays in the list, but its flag is put out
            // and its other marks are left as they were.
            icon->setRedIconFlag(false);
            continue;
        }
        const int id = hero->id;
        // One flag stands for four possible actions: advancing, advancing equipment, putting on
        // equipment and raising stars. It goes out only when none of them is available.
        icon->setRedIconFlag(store->isHeroAdvValid(id) || store->isHeroEquipAdvValid(id) ||
                             store->isHeroEquipPutOn(id) || store->isHeroStarUpValid(id));
        icon->setStarsNum(hero->stars, EnumStarContain::INSIDE_BOTTOM);
        icon->setQuaCornerIcon(hero->templateId, hero->advLvl, false);
        icon->setLvlWithoutBg(hero->level);
    }
    // The flags on the buttons concern the shown hero alone. The main hero's second flag depends
    // on stars owned, the other heroes' on the star-up check.
    if (showsMainHero()) {
        if (ui.mainAdvRedFlag != nullptr) ui.mainAdvRedFlag->setVisible(store->isHeroAdvValid(curHeroId));
        const int starId = StarsSuModel::getInstance()->getStarssSuInfo()->starId;
        const RowData* star =
            rowOrLog(DataManager::getInstance()->searchStarById(starId), "LayerHero", DATA_STAR, starId);
        if (star != nullptr && ui.mainStarsRedFlag != nullptr) {
            // Reaching the cost exactly is enough: with needStar at 30, the flag shows at 30 stars
            // and is hidden at 29. If the row is missing, the flag keeps its last state.
            ui.mainStarsRedFlag->setVisible(star->getIntData("needStar") <=
                                            MainModel::getInstance()->getMainParam()->starNum);
        }
    } else {
        if (ui.heroAdvRedFlag != nullptr) ui.heroAdvRedFlag->setVisible(store->isHeroAdvValid(curHeroId));
        if (ui.starsBarRedFlag != nullptr) ui.starsBarRedFlag->setVisible(store->isHeroStarUpValid(curHeroId));
    }
}

void LayerHero::updateHeroCard() {
    // Does nothing while there is no card, so notices that arrive before one exists are harmless.
    if (ui.heroCard != nullptr) ui.heroCard->updataUi();
}
