#pragma once

#include "FightModule/AbstractSkill.h"

// A fighter's buff slot; no battle step fills or asks it.
class BuffSkill : public AbstractSkill {
public:
    static BuffSkill* create(int id);

    int getBuffSourceType() const { return mBuffSourceType.get(); }
    void setBuffSourceType(int v) { mBuffSourceType.set(v); }

protected:
    int kindType() const override { return BUFF; }
    void readKindColumns(const SkillRow& row) override;

private:
    BuffSkill() = default;

    MaskedValue<int> mBuffSourceType;
};
