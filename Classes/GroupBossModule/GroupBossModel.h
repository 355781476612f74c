#pragma once

#include "Utils/Model/SingleInstance.h"

// The current guild boss as the guild boss screens and the battle see it.
struct groupBossInfo {
    int bossId = 0;
    // The index the fight settlement sends back.
    int bossIdx = 0;
    int restLife = 0;
};

// The guild boss store.
class GroupBossModel : public SingleInstance<GroupBossModel> {
public:
    groupBossInfo* getBossInfo() { return &mBossInfo; }
    // The boss's lives as the battle saw them at a fight's end.
    int getRestLife() const { return mRestLife; }
    void setRestLife(int lives) { mRestLife = lives; }

private:
    friend class SingleInstance<GroupBossModel>;
    GroupBossModel() = default;
    ~GroupBossModel() = default;

    int mRestLife = 0;
    groupBossInfo mBossInfo;
};
