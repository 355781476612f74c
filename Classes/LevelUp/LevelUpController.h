#pragma once

#include "Communication/ICommListener.h"
#include "LevelUp/tagUI_LEVEL_UP_PARAM.h"
#include "Utils/Model/SingleInstance.h"

#include <functional>

// Holds the player's level-up between the reply that raised the main hero's level and the
// quiet moment when a screen celebrates it.
class LevelUpController : public ICommListener, public SingleInstance<LevelUpController> {
public:
    // Records a pending level-up with the player's energy and stamina now, before and
    // after alike; a later call before the celebration replaces it.
    void confirmLevelUp(int level);
    // Opens the pop-up of the pending level-up over the running scene and clears the
    // record; false, calling nothing, when none is pending. `onClosed` (may be empty)
    // runs when the player closes the pop-up.
    bool checkLevelUp(std::function<void()> onClosed);
    void noticeMainInfoLayer();
    const tagUI_LEVEL_UP_PARAM& getLevelUpParam() const { return mParam; }

    static constexpr int kPopupZOrder = 99;

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<LevelUpController>;
    LevelUpController();
    ~LevelUpController() override;

    tagUI_LEVEL_UP_PARAM mParam;
};
