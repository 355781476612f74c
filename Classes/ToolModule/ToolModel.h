#pragma once

#include "ToolModule/ToolTypes.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

class RowData;

// The player's bag for one login, by instance id in ascending order: filled by the item
// list of the login, kept current by every reply's item change list. It also keeps the
// rewards of the last chest or exchange and the bag's slot counts.
class ToolModel : public Observable, public SingleInstance<ToolModel> {
public:
    // Ids the store notifies with.
    static constexpr int kNotifyDrawTicket = 3;
    static constexpr int kNotifyShopToken = 10088;

    // The login's item list: the store becomes exactly that list.
    void processToolJsonData(const Json::Value& list);
    // One reply's change list ("stat" "D", "I" or "U"); either list may be null.
    void updateToolJsonData(const Json::Value& list, std::vector<tagTOOL_Change_INFO>* changes,
                            std::vector<tagTOOL_New_INFO>* gains);
    // Raises the stack of an item already held by `amount`; otherwise completes `rec`
    // from the item tables and holds it.
    void addToolInfo(const int& id, tagTOOL_INFO& rec, const int& amount);
    // Drops the item whole, whatever the amount; a use of kind 1 or 3 is reported.
    void deleteToolInfo(const int& id, const int& amount);
    void updateToolInfo(const int& id, tagTOOL_INFO& rec, std::vector<tagTOOL_Change_INFO>* changes,
                        std::vector<tagTOOL_New_INFO>* gains);
    // Fills the names, kind, place and quality from the item table (and the slot and
    // stars of equipment); what a missing row would give keeps the record's value.
    void addLocalInfo(tagTOOL_INFO* rec);

    std::map<int, tagTOOL_INFO>& GetAllToolInfo() { return mAllToolInfo; }
    tagTOOL_INFO* GetToolInfo(const int& id);
    // The first held item of the template, in instance id order; null when none.
    tagTOOL_INFO* GetToolInfoBytemplateId(const int& templateId);
    int getToolTemplateId(const int& id);
    int getToolResidByTemplateId(const int& templateId);
    int getToolResidById(const int& id);
    std::string GetToolImgFilename(const int& templateId);
    std::string GetToolImgFilenameById(const int& id);
    std::string GetToolImgFilenameByResId(const int& resId);
    void removeTool(int id);
    void clearToolInfo();

    int searchNumByTemplateId(int templateId);
    int searchHeroDebrisNum(int templateId);
    int searchHeroDebrisMaxNum(int templateId);
    // The lowest instance id of unworn equipment for the slot, or -1.
    int searchPutOnEquip(EQUIP_ITEM_TYPE slot);
    int searchPutOnEquipNum(int templateId);
    static int getEquipPRI(int slot);
    bool equipCanAdv(const int& id);
    bool equipAdvMatNumIsFull(const std::string& idColumn, const std::string& amountColumn, RowData* row);

    static void sortAllTools(std::vector<tagTOOL_INFO*>& tools);
    static void sortConsumeTools(std::vector<tagTOOL_INFO*>& tools);
    static void sortEquipTools(std::vector<tagTOOL_INFO*>& tools);
    static void sortHeroToolsChip(std::vector<tagTOOL_INFO*>& tools);
    static void sortMaterialTools(std::vector<tagTOOL_INFO*>& tools);

    // The card-draw ticket and the shop token: the marks on the main city's buildings.
    void searchShopCardOder();
    void searchCommonShopOder();

    void updateBackpackUsedCount(const int& used, const int& total);
    int getBackpackUsedCount() const { return mBackpackUsedCount; }
    int getBackpackTotleCount() const { return mBackpackTotleCount; }
    // The bag is never reported full.
    bool backpackIsUsable() const { return true; }
    void setIsInit(bool init) { mIsInit = init; }
    bool isInit() const { return mIsInit; }

    void setUsedBoxInfo(const Json::Value& list);
    void setExchangeInfo(const Json::Value& list);
    std::vector<BOX_TOOL_INFO>& getUsedBoxInfo() { return mUsedBoxInfo; }
    std::vector<BOX_TOOL_INFO>& getExchangeInfo() { return mExchangeInfo; }
    void clearBoxInfo() { mUsedBoxInfo.clear(); }
    void setIsUsedBox(bool used) { mIsUsedBox = used; }
    bool getIsUsedBox() const { return mIsUsedBox; }
    void setIsExchange(bool exchange) { mIsExchange = exchange; }
    bool getIsExchange() const { return mIsExchange; }

private:
    friend class SingleInstance<ToolModel>;
    ToolModel() = default;

    std::map<int, tagTOOL_INFO> mAllToolInfo;
    int mBackpackTotleCount = 0;
    int mBackpackUsedCount = 0;
    bool mIsInit = false;
    std::vector<BOX_TOOL_INFO> mUsedBoxInfo;
    bool mIsUsedBox = false;
    bool mIsExchange = false;
    std::vector<BOX_TOOL_INFO> mExchangeInfo;
};
