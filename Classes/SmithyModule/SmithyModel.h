#pragma once

#include "SmithyModule/EquipSourceItem.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The rules of the equipment workshop; it also builds where an item is obtained.
class SmithyModel : public Observable, public SingleInstance<SmithyModel> {
public:
    // The where-to-get list of an item template, kept until asked for another template.
    void loadItemSource(int templateId);
    const std::vector<EquipSourceItem>& getEquipSourceItems() const { return m_vecEquipSource; }
    // The template stays: the next load of it builds the list again.
    void clearEquipSourceItems() { m_vecEquipSource.clear(); }

private:
    friend class SingleInstance<SmithyModel>;
    SmithyModel() = default;

    void loadGuanqiaItems(int templateId);

    int m_nSourceTemplateId = -1;
    std::vector<EquipSourceItem> m_vecEquipSource;
};
