#pragma once

class OperateActLayer;

// What the operations frame asks of the panel of one activity kind. The activity is named
// by its id; the kinds that use only their first activity look it up themselves.
struct OperatePanelKind {
    int kind;
    // Whether the activity's tab is listed; checkLeft is passed to the open rule.
    bool (*exhibited)(OperateActLayer& layer, int actId, bool checkLeft);
    // Something to claim or buy there now: the tab's red dot.
    bool (*claimable)(OperateActLayer& layer, int actId);
    // Fills and shows the panel.
    void (*update)(OperateActLayer& layer, int actId);
    // A claim reply for one of its tasks: records the task as claimed in the model.
    void (*claimed)(OperateActLayer& layer, int actId, int taskId);
};

// The panel of a kind, or null: such a kind's tab is listed by the open rule alone and
// opens nothing.
const OperatePanelKind* operatePanelOf(int kind);
