#pragma once

#include "LoveModule/LoveRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <optional>
#include <string>

class LoveModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

struct Ui_Love_Treasure {
    static constexpr int kCells = 49;

    engine::ui::Layout* rootLayout = nullptr;
    engine::ui::Layout* taskPanel = nullptr;
    engine::ui::Layout* resultPanel = nullptr;
    engine::ui::Layout* taskResult = nullptr;
    engine::ui::Layout* talkPanel = nullptr;
    engine::ui::ImageView* heroImg = nullptr;
    engine::Vec2 heroImgPos;
    engine::ui::ImageView* talkBubble = nullptr;
    engine::Vec2 talkBubblePos;
    engine::ui::Text* talkLabel = nullptr;
    engine::Vec2 taskPanelPos;
    engine::ui::ImageView* boardImg = nullptr;
    engine::Vec2 boardImgPos;
    engine::ui::Text* stepCountLabel = nullptr;
    engine::ui::Text* boxCountLabel = nullptr;
    engine::ui::ImageView* latticeImgs[kCells] = {};
};

// The treasure-map board: 7 x 7 cells, the player's marker and the cells next to it
// revealed; each tap on a neighbour is one step sent to the server, whose answer the
// board animates (step change, boxes, a fight, the final rewards) before the marker moves.
// It shows the map's task card, the result card, the rewards, the gains, the level-up and
// the hero's typed talk. It observes the affection store only while on the stage.
class LoveTreasureLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIqingyuan/UIMap.ExportJson";
    static constexpr const char* kCardLayoutFile = "Image/UIqingyuan/UITask2.ExportJson";
    static constexpr const char* kCellButton = "LatticeItemInfo";
    static constexpr int kColumns = 7;

    static LoveTreasureLayer* create(int mapIndex, int heroId);
    using Layer::init;
    bool init(int mapIndex, int heroId);

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void CalculationAdjacent();
    void setLatticeInfo(bool force);
    void setLatticeItemByData(int index, bool force);
    void moveStep(int index);
    void setStepCount();
    void onLatticeTouched(engine::ui::Widget::TouchEventType type, int index, int kind);
    void onBack(engine::ui::Widget::TouchEventType type);

    void addInfoPanel(engine::ui::Widget* parent, PLAY_MAP_RESULT_TYPE type);
    void playResult();
    void setAddStepChange();
    void setAddlove();
    void showItemReward();
    void showplayReward();
    void setUpGradePrize();
    LOVE_HERO_INFO* getHeroByHeroId(int petId);
    void setDuiBai(std::string column);
    void animationTalkOut(std::string text);
    void callBackTalkOut(float dt);
    void onResultTouched(engine::ui::Widget::TouchEventType type);
    void onTalkTouched(engine::ui::Widget::TouchEventType type);

    const Ui_Love_Treasure& ui() const { return mUi; }
    int curLatticeIndex() const { return mCurLatticeIndex; }
    bool isFinished() const { return mIsFinished; }
    const std::string& talkText() const { return mTalkText; }

protected:
    ~LoveTreasureLayer() override = default;

private:
    LoveTreasureLayer() = default;

    void initUi(int mapIndex, int heroId);
    void bindBoard();
    void slideIn();
    // Exactly 49 cells and one marker: anything else is drawn empty and cannot be played.
    bool isPlayable() const;
    int mapId() const;
    void showResultCard(PLAY_MAP_RESULT_TYPE type);
    void leave();
    // The board held for a pop-up's answer that may come after it left the tree.
    std::shared_ptr<LoveTreasureLayer> keptAlive();

    Ui_Love_Treasure mUi;
    int mMapIndex = 0;
    int mHeroId = 0;
    int mCurLatticeIndex = -1;
    bool mIsFinished = false;
    bool mCanLeave = true;
    std::string mTalkText;
    int mTalkShownLen = 0;

    std::optional<ScopedObservation<LoveModel>> mObservation;
};
