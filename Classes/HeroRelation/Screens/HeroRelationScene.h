#pragma once

#include "HeroRelation/FateRecords.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One row of a relation summary.
struct uiAttri {
    engine::ui::Text* pLabFateName = nullptr;
    engine::ui::Text* pLabFateDst = nullptr;
    engine::ui::Text* pLabAttriName = nullptr;
};

// One relation slot.
struct fateInfo {
    engine::ui::ImageView* pImgFateObject = nullptr;
    engine::ui::Layout* pPnlFateObject = nullptr;
    engine::ui::Button* pBtnLevelUp = nullptr;
    engine::ui::ImageView* pImgLevelMax = nullptr;
    engine::ui::Text* pLabFateName = nullptr;
    engine::ui::Text* pLabLevel = nullptr;
    engine::ui::Text* pLabMaxLv = nullptr;
    engine::ui::Text* pLabNextAttri = nullptr;
};

struct tag_RelationUI {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgFiveFate = nullptr;
    engine::ui::ImageView* pImgSixFate = nullptr;
    engine::ui::Layout* pPnlHeroBg = nullptr;
    std::vector<uiAttri> fiveAttri;
    std::vector<uiAttri> sixAttri;
    std::vector<fateInfo> fateInfos;
};

// What a slot button leads to.
enum relation_BtnFlag {
    RELATION_BTN_HORSE = 1,
    RELATION_BTN_BOOK = 2,
    RELATION_BTN_WEAPON = 3,
    RELATION_BTN_HERO = 4,
};

// A partner the player owns, by server id, that the screen beneath should show.
using ShowPartner = std::function<void(int heroId)>;

// One hero's relations: card art, a slot per relation and a summary of what each grants.
class HeroRelationLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/Ui_Fate/Ui_Fate.ExportJson";
    static constexpr const char* kCardArtName = "HeroRelationCard";
    static constexpr int kSlots = 6;
    static constexpr int kWorkshopFunction = 10039;

    static HeroRelationLayer* create(int heroTemplateId, bool isPush, ShowPartner showPartner);
    using engine::Layer::init;
    virtual bool init(int heroTemplateId, bool isPush, ShowPartner showPartner);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void getRelationData();
    void updateUI();
    void showFiveFatePnl();
    void showSixFataPnl();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int flag, int value);
    static std::string getAttriIconPath(const std::string& key);

    const tag_RelationUI& getUI() const { return m_ui; }

protected:
    HeroRelationLayer() = default;
    ~HeroRelationLayer() override = default;

private:
    void initUI();
    void drawSlot(fateInfo& slot, const fateAttri& attri);
    void showAttriRows(std::vector<uiAttri>& rows);
    // The hero screen for a hero's server id, or the bare hero list without one.
    static void showHeroScreen(int heroServerId);
    // Next frame: the workshop's refine tab on the piece the hero wears for that button.
    void switchToWorkshop(int flag);

    tag_RelationUI m_ui;
    bool m_isPush = false;
    int m_heroTemplateId = 0;
    ShowPartner m_showPartner;
    std::vector<fateHeroOrder> m_relationHeroes;
    std::vector<int> m_relationIds;
    std::vector<fateAttri> m_relationAttri;
};

class HeroRelationScene : public engine::Scene {
public:
    static HeroRelationScene* create(int heroTemplateId, bool isPush, ShowPartner showPartner);
    using engine::Scene::init;
    virtual bool init(int heroTemplateId, bool isPush, ShowPartner showPartner);
    void onEnter() override;
    void onExit() override;

    HeroRelationLayer* getLayer() const { return mLayer; }

protected:
    HeroRelationScene() = default;
    ~HeroRelationScene() override = default;

private:
    HeroRelationLayer* mLayer = nullptr;
};
