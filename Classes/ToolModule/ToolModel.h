#pragma once

#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>

// The player's items for one login, by instance id in ascending order.
class ToolModel : public Observable, public SingleInstance<ToolModel> {
public:
    // Raises the stack of an item already held by `amount`; otherwise completes `rec`
    // from the item tables and holds it.
    void addToolInfo(const int& id, tagTOOL_INFO& rec, const int& amount);
    // Fills the names, kind, place and quality from the item table (and the slot and
    // stars of equipment); what a missing row would give keeps the record's value.
    void addLocalInfo(tagTOOL_INFO* rec);
    // The first held item of the template, in instance id order; null when none.
    tagTOOL_INFO* GetToolInfoBytemplateId(const int& templateId);

private:
    friend class SingleInstance<ToolModel>;
    ToolModel() = default;

    std::map<int, tagTOOL_INFO> mAllToolInfo;
};
