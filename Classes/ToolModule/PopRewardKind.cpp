/*
 * Turns a reward number into a newly allocated entry, which the caller owns until it hands it on.
 */
#include "ToolModule/PopRewardKind.h"

#include "ToolModule/PopRewardItem.h"

PopRewardItem* popRewardItemOfKind(int id, int amount) {
    switch (id) {
        // The number is not the entry's getType(): 11001 gives type 1 and 11002 type 0.
        case 11001: return new PopRewardItem_Gold(amount);
        case 11002: return new PopRewardItem_Coin(amount);
        case 11003: return new PopRewardItem_PvpScore(amount);
        case 11004: return new PopRewardItem_TrialScore(amount);
        case 11005: return new PopRewardItem_BanGong(amount);
        case 11006: return new PopRewardItem_HunTian(amount);
        case 11007: return new PopRewardItem_JiuZhuan(amount);
        case 11008: return new PopRewardItem_VipExp(amount);
        case 11009: return new PopRewardItem_CuiLian(amount);
        case 11010: return new PopRewardItem_Exp(amount);
        // No table is checked here; an unknown id still gives an entry.
        default: return new PopRewardItem_Tool(id, amount);
    }
}
