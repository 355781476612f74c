#pragma once

#include "GuideModule/GuideController.h"
#include "GuideModule/GuideNode.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <json/value.h>

#include <functional>

class GuideCenter;

// Features that open with the main hero's level: the row ids of the FunctionLevel table.
enum FUNCTION_TYPE {
    FUNC_FIGHT_SPEED2 = 10001,
    FUNC_FIGHT_SPEED3 = 10002,
    FUNC_CHAPTER = 10003,
    FUNC_TAKE_CARD = 10004,
    FUNC_MAZE = 10005,
    FUNC_TOWER = 10006,
    FUNC_ROB = 10007,
    FUNC_LOVE = 10008,
    FUNC_ARENA = 10010,
    FUNC_EQUIP_STRENGTHEN = 10011,
    FUNC_EQUIP_ADVANCE = 10012,
    FUNC_HERO_STAR_UP = 10014,
    FUNC_GUILD = 10016,
    FUNC_ACTIVITY_BARRIER = 10017,
    FUNC_SWEEP = 10019,
    FUNC_TALENT = 10020,
    FUNC_MAIN_TASK = 10024,
    FUNC_TRIAL = 10025,
    FUNC_STARS_CAMP = 10026,
    FUNC_STARS_SU = 10027,
    FUNC_HERO_FATE = 10028,
    FUNC_AUTO_FIGHT = 10029,
    FUNC_SKIP_FIGHT = 10030,
    FUNC_WORLD_BOSS = 10032,
    FUNC_REFINERY = 10033,
    FUNC_TACTICS = 10034,
    FUNC_TASK_TAB2 = 10035,
    FUNC_TASK_TAB1 = 10036,
    FUNC_ARTIFACT = 10038,
    FUNC_EQUIP_REFINE = 10039,
    FUNC_SWEEP_TEN = 10040,
    FUNC_EQUIP_HIGH_SLOTS = 10041,
    FUNC_RANK_TOP = 10042,
    FUNC_TRAIN = 10043,
};

// The tutorial: screens name their interface id when they come on stage, and a step due
// there is shown. It owns the chains (GuideCenter) and the progress link (GuideController)
// and turns the centre's notifications into the step layers.
class GuideManager : public engine::Ref, public Observer, public SingleInstance<GuideManager> {
public:
    using Callback = std::function<void(GuideNode*)>;

    static constexpr const char* kNextFrameKey = "GuideManager::startGuideNextFrame";
    static constexpr int kMaskZOrder = 2147483646;
    static constexpr int kLayerZOrder = 2147483647;

    // The role login's "guideMap"; only the first call of a login counts.
    void initGuideProcess(const Json::Value& guideMap);
    bool startGuide(int interfaceId);
    void startGuideNextFrame(int interfaceId);
    bool startFightStartGuide(int interfaceId, int levelId);
    bool startFightBeforeGuide(int interfaceId, int levelId);
    bool startFightRoundGuide(int interfaceId, int levelId, int round);
    bool startFightRoundEndGuide(int interfaceId, int levelId, int round);
    bool startFightEnemyBeforeGuide(int interfaceId, int levelId, int round);
    bool startFightEndGuide(int interfaceId, int levelId);
    // Each callback runs at most once and is emptied right after.
    void setCallBack(Callback onStart, Callback onEnd);
    GuideNode* isGuide(int interfaceId);
    // The same answer; the trigger state is reset afterwards.
    GuideNode* isGuideExecutable(int interfaceId);
    // The step layers call it when the player is done with them.
    void next();
    bool isFunctionOpen(FUNCTION_TYPE type, bool showTip);

    void updateSelf(void* param) override;

    GuideCenter* getGuideCenter() const { return mCenter; }
    GuideNode* getCurrentNode() const { return mCurrentNode; }
    GuideController& getController() { return mController; }

private:
    friend class SingleInstance<GuideManager>;
    GuideManager();
    ~GuideManager() override;

    void showGuide();
    void showChat();
    void showGuideFight();
    void showGuideEmpty();
    void showGuideAnimation();

    GuideCenter* mCenter = nullptr;  // retained
    Callback mStartCallback;
    Callback mEndCallback;
    GuideController mController;
    GuideNode* mCurrentNode = nullptr;
    bool mProcessRestored = false;
};
