#pragma once

#include "HeroRelation/FateRecords.h"
#include "ToolModule/ToolTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CustomScrollBar;
class HeroModel;
class HeroParam;
class HeroResetModel;
class StarsSuController;
class UICardHead;
class UIToolHeader;

namespace engine {
class Armature;
class ProgressTimer;
namespace ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// The equipment workshop has closed.
class LayerSmithyObserver {
public:
    virtual ~LayerSmithyObserver() = default;
    virtual void onLayerSmithyClose() = 0;
};

// The button ids of the hero screens; each screen binds its buttons with the id fixed.
enum HERO_BTN_ID {
    HERO_BTN_CLOSE = 0,
    HERO_BTN_TAB_ALL,
    HERO_BTN_TAB_JOB2,
    HERO_BTN_TAB_JOB1,
    HERO_BTN_TAB_JOB3,
    HERO_BTN_TAB_JOB4,
    HERO_BTN_TALENT,
    HERO_BTN_ATTRIBUTES,
    HERO_BTN_TRAINING,
    HERO_BTN_CARD,
    HERO_BTN_LEVEL_UP,
    HERO_BTN_ADVANCE_PANEL,
    HERO_BTN_EQUIP_WEAPON,
    HERO_BTN_EQUIP_BODY,
    HERO_BTN_EQUIP_WARHORSE,
    HERO_BTN_EQUIP_HEAD,
    HERO_BTN_EQUIP_EARRING,
    HERO_BTN_EQUIP_WARBOOK,
    HERO_BTN_ADVANCE,
    HERO_BTN_BREAK,
    HERO_BTN_STARS,
    HERO_BTN_STAR_UP,
    HERO_BTN_EXCHANGE_1,
    HERO_BTN_EXCHANGE_10,
    HERO_BTN_ALMIGHTY_OPEN,
    HERO_BTN_ALMIGHTY_CLOSE,
    HERO_BTN_WEAR,
    HERO_BTN_SOURCE,
    HERO_BTN_RESET,
    HERO_BTN_QUESTION,
};

// The hero screen's widgets; all borrowed from the widget tree.
struct tagHeroUI {
    using Image = engine::ui::ImageView*;
    using Label = engine::ui::Text*;
    using Panel = engine::ui::Layout*;
    using Btn = engine::ui::Button*;
    using Bar = engine::ui::LoadingBar*;

    Panel root = nullptr;
    Panel heroListPanel = nullptr;
    engine::ui::ScrollView* heroListView = nullptr;
    std::vector<UIToolHeader*> heroListIcons;
    Image heroListShade1 = nullptr;
    Image heroListShade2 = nullptr;
    Btn btnBack = nullptr;

    Panel almightyPanel = nullptr;
    Panel almightyChipSlot = nullptr;
    Panel heroChipSlot = nullptr;
    Label almightyTitleLabel = nullptr;
    Label heroChipLabel = nullptr;
    Bar almightyProgressBar = nullptr;
    Label almightyProgressLabel = nullptr;
    Label almightyTipLabel = nullptr;
    Btn btnExchange1 = nullptr;
    Btn btnExchange10 = nullptr;
    Btn btnAlmightyClose = nullptr;

    Panel mainHeroBtnBar = nullptr;
    Image mainAdvRedFlag = nullptr;
    Image mainStarsRedFlag = nullptr;
    Panel heroBtnBar = nullptr;
    Image heroAdvRedFlag = nullptr;
    Bar starChipBar = nullptr;
    engine::ProgressTimer* starChipTimer = nullptr;
    Label starChipLabel = nullptr;

    Panel starUpPanel = nullptr;
    Panel starRow1Panel = nullptr;
    Panel starRow2Panel = nullptr;
    Label starUpTitleLabel = nullptr;
    Image maxStarImage = nullptr;
    Panel starUpAttrPanel = nullptr;
    Panel starUpAlmightySlot = nullptr;
    Panel starUpSourceSlot = nullptr;
    Bar starUpChipBar = nullptr;
    Label starUpChipLabel = nullptr;
    Image starsBarRedFlag = nullptr;
    Btn btnStarUp = nullptr;
    engine::Vec2 starUpPanelPos;
    Label starUpAtkCur = nullptr, starUpAtkNext = nullptr;
    Label starUpHpCur = nullptr, starUpHpNext = nullptr;
    Label starUpPddCur = nullptr, starUpPddNext = nullptr;
    Label starUpMddCur = nullptr, starUpMddNext = nullptr;
    std::array<Image, 4> starUpArrows{};
    std::array<Image, 6> starRow1Images{};
    std::array<Image, 6> starRow2Images{};

    Image weaponFrame = nullptr, bodyFrame = nullptr, headFrame = nullptr;
    Image earringFrame = nullptr, warbookFrame = nullptr, warhorseFrame = nullptr;
    UIToolHeader* weaponIcon = nullptr;
    UIToolHeader* bodyIcon = nullptr;
    UIToolHeader* warhorseIcon = nullptr;
    UIToolHeader* headIcon = nullptr;
    UIToolHeader* earringIcon = nullptr;
    UIToolHeader* warbookIcon = nullptr;
    Label nameLabel = nullptr;
    Image aptitudeImage = nullptr;
    std::array<Image, 6> cardStarImages{};
    Image titleImage = nullptr;
    Image jobImage = nullptr;
    Image attrBase = nullptr;
    Label atkLabel = nullptr, hpLabel = nullptr, pddLabel = nullptr, mddLabel = nullptr, powerLabel = nullptr;
    Image atkTypeImage = nullptr;
    Panel figurePanel = nullptr;
    Panel mainFatePanel = nullptr;
    Image mainFateImage = nullptr;

    Panel cardPanel = nullptr;
    engine::Vec2 cardPanelPos;
    UICardHead* heroCard = nullptr;
    Panel attrPanel = nullptr;
    engine::Vec2 attrPanelPos;
    engine::ui::ScrollView* attrScrollView = nullptr;
    Image aptitudeLevelImage = nullptr;
    Label speedValue = nullptr;
    Label atkGrowValue = nullptr, hpGrowValue = nullptr, mddGrowValue = nullptr, pddGrowValue = nullptr;
    Label critValue = nullptr, critDamageValue = nullptr, dodgeValue = nullptr, hitValue = nullptr;
    Label critResistValue = nullptr, counterValue = nullptr;
    Label introLabel = nullptr;
    Image attrTypeImage = nullptr, attrTypeImage1 = nullptr;

    Panel advPanel = nullptr;
    engine::Vec2 advPanelPos;
    Panel advAttrPanel = nullptr;
    Image advEffectImage = nullptr, advCostImage = nullptr;
    Btn btnAdvance = nullptr;
    Label advAtkValue = nullptr, advHpValue = nullptr, advPddValue = nullptr, advMddValue = nullptr;
    std::array<Image, 4> advArrows{};
    Label advAtkLabel = nullptr;
    Image advAtkTypeImage = nullptr;
    Label advTitleLabel = nullptr;
    Panel advSkillPanel = nullptr;
    Label advSkillLabel1 = nullptr, advSkillLabel2 = nullptr;
    Bar advProgressBar = nullptr;
    Label advProgressLabel = nullptr;
    Label advCoinLabel = nullptr;
    Panel advMaterialPanel = nullptr;
    Label advMaxLevelLabel = nullptr;
    Label advLevelLabel = nullptr;
    Image breakEffectImage = nullptr, breakCostImage = nullptr;
    Btn btnBreak = nullptr;

    engine::Armature* particleFront = nullptr;
    engine::Armature* particleBack = nullptr;
};

// The hero screen: one owned hero in detail (card, attributes, advance, star-up), its
// button bars and a strip of the roster to switch heroes. It observes the hero-reset
// model for its whole life and the hero store while it is on the stage.
class LayerHero : public ModalLayer, public Observer, public LayerSmithyObserver {
public:
    static constexpr const char* kLayout = "Image/UIArray/UIArray.ExportJson";
    static constexpr const char* kQuestionName = "layoutQuestion";
    static constexpr const char* kSpineName = "HeroSpine";
    static constexpr float kRowHeight = 120.0f;
    static constexpr float kSlideDistance = 350.0f;
    static constexpr float kSlideSeconds = 0.4f;

    static constexpr const char* kMaterialAnimationName = "MATERIAL_ANI_NAME";
    static constexpr const char* kButtonGlowName = "AniKaishijuexing";

    enum Panel { PANEL_CARD = 0, PANEL_ADVANCE = 1, PANEL_ATTRIBUTES = 2, PANEL_STAR_UP = 3 };
    // Which result window opens after a change.
    enum growType { GROW_TYPE_ADVANCE = 1, GROW_TYPE_STAR_UP = 2 };

    static LayerHero* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void showHeroList(int heroId);
    void setCurrentHeroId(int heroId);
    void scrollHeroList();
    void setScrollViewClickEnabled(bool enabled);
    void setAdvBreakBtnClickEnabled(bool enabled);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id);
    void onHeroListClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int heroId);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onStarsUpScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // The advance (break-through when isBreak) of the shown hero, when it can be paid.
    void startAdvance(bool isBreak);
    // The glow an advance button shows while its step can be done; attached stopped and hidden.
    void addAnimationStartAdv(engine::ui::Button* button);
    // The gains blink after an advance.
    void startPreviewNextValue();
    // After the advance reply: the material animation, then the result window or the glow.
    void startAnimationAdv();
    void showAdvComfirmLayer(int type);
    // Plays (on) or stops and hides a button's glow.
    void startAnimationStartAdv(engine::ui::Button* button, bool on);
    void updateAdvInfo();
    void updateHeroStarUpInfo();
    // The star-up of the shown hero, when its chips suffice.
    void startStarUp();
    // Every chip display after an exchange, whichever hero it was for.
    void updateChipsDetails();
    void updateAlmightyPanel();

    // The fate slots of the shown hero and which button bar is visible.
    void updateFateUI();
    void onBtnFateClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int slot);
    // The deferred pushes of a fate slot's touch: the main hero's fate screen, another
    // hero's relation screen.
    void switchFate();
    void switchHeroFate();
    // 0 for an attribute without a fate icon.
    static int getHeroFateIconId(const std::string& attributeName);
    // Active fates first, then by partner template id; stable among equal keys.
    static void sortFates(std::vector<fateAttri>& fates);
    // True when the hero owns a partner and its advance level is one at which its relations
    // take effect.
    static bool isFateActivatedAt(const HeroParam& hero);
    // After an advance: the relation pop-up on this screen when a fate took effect.
    void checkHeroFate();

    // The equipment slots: each slot's icon in its frame's button, drawn for the piece worn.
    void initEquipIcon(UIToolHeader*& icon, engine::Node* holder, HERO_BTN_ID id);
    void updateAllEquip();
    void updateEquip(engine::ui::ImageView* frame, int itemId, EQUIP_ITEM_TYPE kind);
    void updateEquipRedFlag();
    UIToolHeader* getEquipBtn(EQUIP_ITEM_TYPE kind) const;
    static int getToolId(EQUIP_ITEM_TYPE kind, const HeroParam* hero);
    // The item whose sources an empty slot shows; 0 without its setting row.
    static int getNeedToolId(const EQUIP_ITEM_TYPE& kind);
    // Puts on a spare, shows where to get one, or opens the workshop on the worn piece.
    void popupToolInfo(EQUIP_ITEM_TYPE kind);
    // Where to get a material or chip the hero lacks.
    void onBtnMatClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int templateId);

    void onLayerSmithyClose() override;
    void updateSelf(void* param) override;

    void updateAllUI();
    void updateUIAttri();
    void updateHeroRedFlag();
    void updateHeroCard();
    bool addAnimationAttri(HeroParam* hero);
    void onUpdateAnimationAttri(float dt);
    void addHeroSpine();
    void addHeroCard();
    void updateHeroParticle();
    void setNickNamePos();
    void showEnterAnimation();
    void showBtnEnterAnimation();

    const tagHeroUI& getUi() const { return ui; }
    int getCurHeroId() const { return curHeroId; }
    int getCurHeroIndex() const { return curHeroIndex; }
    HeroParam* getCurHero() const { return curHero; }
    int getCurPanel() const { return curPanel; }
    int getAdvMatCount() const { return advMatCount; }
    int getGrowHeroId() const { return growHeroId; }
    int getWarhorseOpenLevel() const { return warhorseOpenLevel; }
    int getWarbookOpenLevel() const { return warbookOpenLevel; }
    StarsSuController* getStarsSuController() const { return starsSuController.get(); }
    CustomScrollBar* getAttrScrollBar() const { return attrScrollBar; }

protected:
    LayerHero();
    ~LayerHero() override;

private:
    void initUI();
    void initHeroList(int heroId);
    void initHeroStrip(engine::ui::Layout* strip);
    void initRoleArea(engine::ui::Layout* role);
    void initMainHeroBar();
    void initHeroBar();
    void initQuestion(engine::ui::Layout* role);
    void initDetails(engine::ui::Layout* details);
    void initAttrPanel();
    void initAdvPanel();
    void initStarUpPanel();
    void initAttrScrollBar();
    void initAlmightyPanel();
    void initParticles();

    // The binding every button of the screen gets.
    engine::ui::Widget::TouchCallback buttonFor(HERO_BTN_ID id);
    void bindButton(engine::ui::Widget* button, HERO_BTN_ID id);
    void showPanel(Panel panel);
    // The bar of the shown hero's kind (the hero bar also when none is shown).
    engine::ui::Layout* shownBar() const;
    bool showsMainHero() const;
    void sendStarsSuMsg();
    void refreshAll();
    void onHeroListClick(int heroId);
    void onAdvanceProgressEnd(engine::Armature* animation);
    void putStarUpSlots();
    void putAlmightyIcons();
    void initEquipSlots();
    // The deferred slot touch: war-horse and war-book first test their opening level.
    void onEquipClick(HERO_BTN_ID id);
    void openEquipSource(int templateId);
    // The put-on effect on the slot of a piece just put on.
    void showPutOnEffect(int itemId);

    tagHeroUI ui;
    int curHeroIndex = -1;
    int curHeroId = -1;
    // Looked up again by curHeroId after every store notice: the store releases a record
    // it drops.
    HeroParam* curHero = nullptr;
    int warhorseOpenLevel = 0;
    int warbookOpenLevel = 0;
    bool firstEnter = true;
    int advMatCount = 0;
    int growHeroId = 0;
    CustomScrollBar* attrScrollBar = nullptr;
    std::unique_ptr<StarsSuController> starsSuController;
    int curPanel = PANEL_CARD;

    ScopedObservation<HeroResetModel> mObservation;

    std::optional<ScopedObservation<HeroModel>> mHeroObservation;
};
