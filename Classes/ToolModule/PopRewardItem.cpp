/*
 * Looks up the names and icon ids of pop-up entries at the moment they are asked for. A currency's
 * text number is fixed in its type, an item goes through its item-table row, and treasures share
 * one name. Nothing is cached, so each call searches again.
 */
#include "ToolModule/PopRewardItem.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Text/StringsFile.h"

namespace {

constexpr int kTreasureName = 20120;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Items whose names the item table does not carry.
bool namedInStrings(int templateId) { return templateId == 31017 || templateId == 31033; }

}  // namespace

template <int Type, const char* ResId, int NameText>
std::string PopRewardCurrency<Type, ResId, NameText>::getName() {
    return commonText(NameText);
}

// getName() is defined only in this file, so each currency type needs an instantiation here with
// the same three arguments as its alias in the header; without it, code using that type fails to
// link.
template class PopRewardCurrency<0, reward::kCoin, 20118>;
template class PopRewardCurrency<1, reward::kGold, 20117>;
template class PopRewardCurrency<2, reward::kExp, 20119>;
template class PopRewardCurrency<4, reward::kPower, 20109>;
template class PopRewardCurrency<5, reward::kBanGong, 20110>;
template class PopRewardCurrency<6, reward::kPvpScore, 20111>;
template class PopRewardCurrency<7, reward::kTrialScore, 20112>;
template class PopRewardCurrency<8, reward::kVipExp, 20113>;
template class PopRewardCurrency<9, reward::kHunTian, 20114>;
template class PopRewardCurrency<10, reward::kJiuZhuan, 20115>;
template class PopRewardCurrency<11, reward::kCuiLian, 20116>;
template class PopRewardCurrency<13, reward::kFriendShip, 20108>;

std::string PopRewardItem_Tool::getResId() {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(mId), "PopRewardItem_Tool", DATA_TOOL, mId);
    return row != nullptr ? StringFormat::intToStr(row->getIntData("resId")) : "-1";
}

std::string PopRewardItem_Tool::getName() {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(mId), "PopRewardItem_Tool", DATA_TOOL, mId);
    if (row == nullptr) return "";
    // The row check above comes first, so even the two specially named items give an empty name
    // without a row.
    return namedInStrings(mId) ? StringsFile::text(mId) : row->getStringData("itemName");
}

// Id 3 gives "cangbao3".
std::string PopRewardItem_CangBao::getResId() { return "cangbao" + StringFormat::intToStr(mId); }

std::string PopRewardItem_CangBao::getName() { return commonText(kTreasureName); }
