#pragma once

#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/UIHeroCard.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/Vector.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <optional>
#include <vector>

class CustomScrollBar;
class HeroModel;

namespace engine {
class Event;
class Touch;
namespace ui {
class CheckBox;
class Layout;
}  // namespace ui
}  // namespace engine

// The hero list screen's widgets; all borrowed from the widget tree.
struct tagUI_AllHero {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* scrollBarPanel = nullptr;
    engine::ui::Layout* tabPanel = nullptr;
    engine::ui::ScrollView* grid = nullptr;
    engine::ui::Button* close = nullptr;
    // All, attack, defence, support, first strike.
    std::array<engine::ui::CheckBox*, 5> tabBoxes{};
    std::array<engine::ui::Layout*, 5> tabAreas{};
    CustomScrollBar* scrollBar = nullptr;
};

// Every hero of the game as a card in a grid of four columns, filtered by job: owned heroes
// open the hero screen, recruitable ones are recruited from their chips, the others show
// their information. Cards are made eight at once, then one a frame; the first page fades
// in on the first showing and the screen takes no input until it has.
class LayerAllHero : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayout = "Image/UINewhero/UINewhero_main.ExportJson";
    static constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
    static constexpr int kColumns = 4;
    static constexpr int kFirstCards = 8;
    static constexpr int kNoTab = 999;
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kMoveCancel = 30.0f;
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr int kGuideInterface = 10006;
    static constexpr int kGetCardZOrder = 999;
    static constexpr int kFemaleLeader = 41098;
    static constexpr int kMaleLeader = 41099;

    static LayerAllHero* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void updateSelf(void* param) override;
    void updateUI();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event, UIHeroCard* card);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void switchTab(int tab);
    void showHeroList(int tab);
    int getHeroCountByJob(int tab) const;
    void showCardAnimation();
    static int getDebrisNumById(int templateId);
    static bool isRecruitableById(int templateId);
    // The list order: recruitable first (higher id first), then the two leaders, owned
    // before not owned, the line-up, higher power, more chips.
    static bool compareTemplates(int a, int b);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    const tagUI_AllHero& getUi() const { return mUi; }
    int getCurTab() const { return mCurTab; }
    const engine::Vector<UIHeroCard*>& getCardList() const { return mCardList; }
    const std::vector<UIHeroCard*>& getAnimCards() const { return mAnimCards; }
    const std::vector<int>& getTemplateIdList() const { return mTemplateIdList; }
    UIHeroCard* getPressedCard() const { return mPressedCard; }
    bool isListReady() const { return mListReady; }
    bool isFirstEnter() const { return mFirstEnter; }

protected:
    LayerAllHero() = default;

private:
    void initUI();
    void initHeroList();
    void sortTempId();
    // Makes the card of the next template from that card layout; the count goes on
    // whether or not a card was made.
    void createCard(engine::ui::Layout* layout);
    void onTouchEnd();
    void setListReady();

    tagUI_AllHero mUi;
    int mCurTab = kNoTab;
    engine::Vector<UIHeroCard*> mCardList;
    std::vector<UIHeroCard*> mAnimCards;
    UIHeroCard* mPressedCard = nullptr;
    bool mFirstEnter = true;
    bool mListReady = false;
    std::vector<int> mTemplateIdList;
    int mCreatedCount = 0;

    std::optional<ScopedObservation<HeroModel>> mObservation;
};
