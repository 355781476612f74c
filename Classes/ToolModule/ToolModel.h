#pragma once

#include "ToolModule/ToolTypes.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>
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

    // Read only: the bag changes through the calls above, which keep its counts.
    const std::map<int, tagTOOL_INFO>& GetAllToolInfo() const { return mAllToolInfo; }
    const tagTOOL_INFO* GetToolInfo(const int& id) const;
    // The first held item of the template, in instance id order; null when none.
    const tagTOOL_INFO* GetToolInfoBytemplateId(const int& templateId) const;
    int getToolTemplateId(const int& id);
    int getToolResidByTemplateId(const int& templateId);
    int getToolResidById(const int& id);
    std::string GetToolImgFilename(const int& templateId);
    std::string GetToolImgFilenameById(const int& id);
    std::string GetToolImgFilenameByResId(const int& resId);
    void removeTool(int id);
    void clearToolInfo();

    // The stacks of the template's items summed.
    int searchNumByTemplateId(int templateId) const;
    int searchHeroDebrisNum(int templateId);
    int searchHeroDebrisMaxNum(int templateId);
    // The lowest instance id of unworn equipment for the slot, or -1.
    int searchPutOnEquip(EQUIP_ITEM_TYPE slot);
    int searchPutOnEquipNum(int templateId);
    static int getEquipPRI(int slot);
    bool equipCanAdv(const int& id);
    bool equipAdvMatNumIsFull(const std::string& idColumn, const std::string& amountColumn, RowData* row);

    static void sortAllTools(std::vector<const tagTOOL_INFO*>& tools);
    static void sortConsumeTools(std::vector<const tagTOOL_INFO*>& tools);
    static void sortEquipTools(std::vector<const tagTOOL_INFO*>& tools);
    static void sortHeroToolsChip(std::vector<const tagTOOL_INFO*>& tools);
    static void sortMaterialTools(std::vector<const tagTOOL_INFO*>& tools);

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

    // What the bag holds of one template: the red dots ask for it per piece and material,
    // which a scan of the bag would make cost the bag's size each time.
    struct TemplateHolding {
        long long stack = 0;
        std::set<int> ids;
    };

    // The item held under `id` enters or leaves the template counts; every change to a
    // held item's template or stack goes between the two.
    void countIn(int id, const tagTOOL_INFO& item);
    void countOut(int id, const tagTOOL_INFO& item);
    void hold(int id, const tagTOOL_INFO& rec);
    // Whether the first held item of the material has the amount; -1 for either asks nothing.
    bool materialHeld(int material, int amount) const;

    std::map<int, tagTOOL_INFO> mAllToolInfo;
    std::unordered_map<int, TemplateHolding> mByTemplate;
    int mBackpackTotleCount = 0;
    int mBackpackUsedCount = 0;
    bool mIsInit = false;
    std::vector<BOX_TOOL_INFO> mUsedBoxInfo;
    bool mIsUsedBox = false;
    bool mIsExchange = false;
    std::vector<BOX_TOOL_INFO> mExchangeInfo;
};
