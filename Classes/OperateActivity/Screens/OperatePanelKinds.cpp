/*
 * Maps an activity kind to the OperateActLayer methods that serve its panel, so the frame can list
 * tabs, show red dots, fill panels and record claims without a switch of its own. A row holds the
 * kind and four captureless lambdas, which convert to plain function pointers. Kinds 7 to 10 and
 * 12 pass the activity id on, while the others ignore it. Where a kind has nothing to claim, its
 * lambda returns false, as for 2, 3, 4 and 12; where a claim reply changes nothing, its lambda is
 * empty, as for those four and 14. Kind 2 is listed whatever the open rule says.
 */
#include "OperateActivity/Screens/OperatePanelKinds.h"

#include "OperateActivity/Screens/OperateActLayer.h"

namespace {

using L = OperateActLayer;

// One line per kind.
const OperatePanelKind kPanels[] = {
    {1, [](L& l, int, bool left) { return l.isSevenExhibition(left); }, [](L& l, int) { return l.isSevenHave(); },
     [](L& l, int) { l.updateSevenInfo(); }, [](L&, int, int task) { L::recordCountClaim(1, task); }},
    {3, [](L& l, int, bool left) { return l.isFightRankExhibition(left); }, [](L&, int) { return false; },
     [](L& l, int) { l.updateFightRankInfo(); }, [](L&, int, int) {}},
    {6, [](L& l, int, bool left) { return l.isNationWellExhibition(left); },
     [](L& l, int) { return l.isNationWellHave(); }, [](L& l, int) { l.updateNationWellInfo(); },
     [](L&, int, int task) { L::recordCountClaim(6, task); }},
    {7, [](L& l, int id, bool left) { return l.isCommomAExhibition(id, left); },
     [](L& l, int id) { return l.isCommomAHave(id); }, [](L& l, int id) { l.updateCommomAInfo(id); },
     [](L& l, int id, int task) { l.recordCommonClaim(7, id, task); }},
    {8, [](L& l, int id, bool left) { return l._isCommomAExhibition(id, left); },
     [](L& l, int id) { return l._isCommomAHave(id); }, [](L& l, int id) { l._updateCommomAInfo(id); },
     [](L& l, int id, int task) { l.recordCommonClaim(8, id, task); }},
    {9, [](L& l, int id, bool left) { return l.isCommomBExhibition(id, left); },
     [](L& l, int id) { return l.isCommomBHave(id); }, [](L& l, int id) { l.updateCommomBInfo(id); },
     [](L& l, int id, int task) { l.recordCommonClaim(9, id, task); }},
    {10, [](L& l, int id, bool left) { return l._isCommomBExhibition(id, left); },
     [](L& l, int id) { return l._isCommomBHave(id); }, [](L& l, int id) { l._updateCommomBInfo(id); },
     [](L& l, int id, int task) { l.recordCommonClaim(10, id, task); }},
    {11, [](L& l, int, bool left) { return l.isSingleRechargeExhibition(left); },
     [](L& l, int) { return l.isSingleRechargeHave(); }, [](L& l, int) { l.updateSingleRechargeInfo(); },
     [](L&, int, int task) { L::recordSingleRechargeClaim(task); }},
    {12, [](L& l, int id, bool left) { return l.isDoubleFallExhibition(id, left); }, [](L&, int) { return false; },
     [](L& l, int id) { l.updateDoubleFallInfo(id); }, [](L&, int, int) {}},
    {2, [](L&, int, bool) { return true; }, [](L&, int) { return false; }, [](L& l, int) { l.updateRemadayInfo(); },
     [](L&, int, int) {}},
    {4, [](L& l, int, bool left) { return l.isSuperFriendExhibition(left); }, [](L&, int) { return false; },
     [](L& l, int) { l.updateSuperFriendInfo(); }, [](L&, int, int) {}},
    {5, [](L& l, int, bool left) { return l.isFinacialExhibition(left); },
     [](L& l, int) { return l.isFinacialHave(); }, [](L& l, int) { l.updateFinacialPanel(); },
     [](L& l, int, int task) { l.recordFinancialClaim(task); }},
    {14, [](L& l, int, bool left) { return l.isVipGiftExhibition(left); },
     [](L& l, int) { return l.isVipGiftHave(); }, [](L& l, int) { l.updateVipGiftInfo(); }, [](L&, int, int) {}},
    {15, [](L& l, int, bool left) { return l.isExchangeExhibition(left); },
     [](L& l, int) { return l.isExchangeHave(); }, [](L& l, int) { l.updateExchangeInfo(); },
     [](L& l, int, int) { l.recordExchangeReply(); }},
    {16, [](L& l, int, bool left) { return l.isLimitBuyExhibition(left); },
     [](L& l, int) { return l.isLimitBuyHave(); }, [](L& l, int) { l.updateLimitBuyPanel(); },
     [](L& l, int, int) { l.recordLimitBuyReply(); }},
};

}  // namespace

// Searches by the kind field and not by position, since the rows are not in numeric order: kind 2
// stands after kind 12. A new kind therefore needs only a row, placed anywhere.
const OperatePanelKind* operatePanelOf(int kind) {
    for (const OperatePanelKind& panel : kPanels) {
        // The row lives in a constant array for the whole run, so the caller may keep the pointer
        // and must not free it.
        if (panel.kind == kind) return &panel;
    }
    // Reached for a kind without a row, such as 13; the caller has to test for null before calling
    // through the result.
    return nullptr;
}
