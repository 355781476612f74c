#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>

class ArtifactModel;
class FateModel;
class MainModel;

namespace engine {
class ActionInterval;
}
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The screens' head bars: which title and which resource each slot shows.
enum HEAD_INFO_TYPE : int {
    HEAD_INFO_TYPE_PVP = 0,
    HEAD_INFO_TYPE_ALL_PVP = 1,
    HEAD_INFO_TYPE_HERO_FATE = 7,
    HEAD_INFO_TYPE_TOOL = 14,
    HEAD_INFO_TYPE_COUNT = 42,
};

// One resource slot of the layout: the group picture holds the icon, value and add button.
struct HeadInfoSlot {
    engine::ui::ImageView* group = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Button* add = nullptr;
};

// The common top bar of a feature screen: a back button, the screen's title and up to
// three resource slots. It observes the player record, the fate and the artifact models,
// and on each of their notifications rewrites the values that changed with a short pulse.
class LayerCommHeadInfo : public engine::Layer, public Observer {
public:
    // What a slot shows.
    enum class Content {
        NONE,       // the slot is hidden
        UNTOUCHED,  // neither dressed nor hidden: the layout's own
        GOLD,
        COIN,
        POWER,
        ENERGY,
        MAZE_POWER,
        HONOR,
        STAR,
        KECHIEN_DAN,
        XILIAN_SHI,
        JIN_NANG,
        HUN_TIANDAN,
        JIU_ZHUANDAN,
        GROUP_MONEY,
    };
    using BackCallback = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;

    static constexpr const char* kLayoutFile = "Image/UICommHeadInfo/UICommHeadInfo.ExportJson";
    static constexpr int kKechienDanId = 10015;
    static constexpr int kXiLianShiId = 10008;
    static constexpr int kJinNangId = 10071;

    static LayerCommHeadInfo* create(BackCallback back, HEAD_INFO_TYPE type);
    ~LayerCommHeadInfo() override;

    void initUi(BackCallback back, HEAD_INFO_TYPE type);
    void setInfo();
    void updateInfo();
    void updateSelf(void* param) override;
    void onExit() override;

    void setHonor(engine::ui::Text* label);
    void setEnergy(engine::ui::Text* label);
    void setGold(engine::ui::Text* label);
    void setPower(engine::ui::Text* label);
    void setCoin(engine::ui::Text* label);
    void setStarNum(engine::ui::Text* label);
    void setMazePower(engine::ui::Text* label);
    void setHunTiandan(engine::ui::Text* label);
    void setJiuZhuandan(engine::ui::Text* label);
    void setKechienDan(engine::ui::Text* label);
    void setGroupMoney(engine::ui::Text* label);
    void setXiLianShi(engine::ui::Text* label);
    void setJinNang(engine::ui::Text* label);

    static engine::ActionInterval* creatScaleBig();
    static engine::ActionInterval* creatScaleSmall();

    HEAD_INFO_TYPE getType() const { return mType; }
    engine::ui::Button* getBackButton() const { return mBack; }
    engine::ui::ImageView* getTitle() const { return mTitle; }
    // 0 the energy slot, 1 the gold slot, 2 the silver slot.
    const HeadInfoSlot& getSlot(int index) const { return mSlots[index]; }

protected:
    LayerCommHeadInfo();

private:
    void dressSlot(int index, Content content, bool add);
    void refreshSlot(int index);
    void onAdd(Content content, engine::ui::Widget::TouchEventType type);
    // The pulse: up, the text of the moment, back down.
    void pulse(engine::ui::Text* label, const std::function<void()>& write);
    // A value of the player record: pulses when it differs from the one shown.
    void setValue(engine::ui::Text* label, int& shown, const std::function<int()>& read,
                  const std::function<std::string(int)>& format);
    void setItemCount(engine::ui::Text* label, int templateId, int& shown);

    HEAD_INFO_TYPE mType = HEAD_INFO_TYPE_PVP;
    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Button* mBack = nullptr;
    engine::ui::ImageView* mTitle = nullptr;
    HeadInfoSlot mSlots[3];
    Content mContents[3] = {Content::NONE, Content::NONE, Content::NONE};

    int mHonor = 0;
    int mEnergy = 0;
    int mGold = 0;
    int mPower = 0;
    int mCoin = 0;
    int mStarNum = 0;
    int mMazePower = 0;
    int mHunTiandan = 0;
    int mJiuZhuandan = 0;
    int mKechienDan = 0;
    int mGroupMoney = 0;
    int mXiLianShi = 0;
    int mJinNang = 0;

    ScopedObservation<MainModel, FateModel, ArtifactModel> mObservation;
};
