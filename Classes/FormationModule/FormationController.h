#pragma once

#include "Communication/ICommListener.h"
#include "FormationModule/FormationParams.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <vector>

// The line-up's commands: loading (battle flags, the server's push, the trial), the
// upload, and the player's actions on the store, each answered with a return code. The
// line-up screen makes it and releases it, so a push with no screen open is missed.
class FormationController : public engine::Ref, public ICommListener, public SingleInstance<FormationController> {
public:
    static constexpr int kPushFormation = 10002;
    static constexpr int kUploadFormation = 10003;
    static constexpr int kTrailFormation = 14032;
    static constexpr int kUploadTrailFormation = 14033;
    // Longer than the link's own time-out, so a lost reply frees the upload after it.
    static constexpr float kUploadWaitSeconds = 20.0f;

    // Return codes of the player's actions.
    static constexpr int kDone = 0;
    static constexpr int kMainHeroStays = -1;
    static constexpr int kFieldFull = -2;
    static constexpr int kNothingToActOn = -3;
    static constexpr int kUploadPending = -4;
    static constexpr int kLineUpTooShort = -5;
    static constexpr int kNoHpLeft = -6;
    static constexpr int kTrailFieldEmpty = -7;

    static void releaseInstance() { destroyInstance(); }

    void onRecvMessage(int command, const char* json) override;

    void handleFormation();
    int handleFormationLocal();
    int selectHero(int heroId);
    int selectHeroByPos(HERO_POS pos);
    void handleSelectEmptyPos(HERO_POS pos);
    int handleHeroField();
    int procHeroOnField(int heroId, HERO_POS pos);
    int procHeroOffField(int heroId);
    bool handleSwapFormation(HERO_POS a, HERO_POS b);
    static int checkTrailFormation();
    void procFirstEnter(std::vector<int>& lineUp);
    void procTrailFirstEnter(std::vector<int>& lineUp);

    bool isUploadPending() const { return mUploadPending; }

private:
    friend class SingleInstance<FormationController>;
    FormationController();
    ~FormationController() override;
    using SingleInstance<FormationController>::destroyInstance;

    void procFormation(const char* json);
    void procTrailFormation(const char* json);
    void procUploadFormation(const char* json);
    void stopWaitingForUpload();

    bool mUploadPending = false;
};
