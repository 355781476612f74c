/*
 * Builds the entry list from the NewAreaActivity table when the model is constructed, then lays
 * the server's state over it. The table supplies the fixed part of an entry, such as its day, tab,
 * condition, rewards and prices. Server replies and pushes change progress, claim flags and
 * purchases left, and ids the table lacks are skipped. The list does not grow after construction,
 * so pointers into it stay valid while the screen uses them.
 */
#include "NewAreaActivity/NewAreaActivityModel.h"

#include "HeroModule/HeroModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr int kByDay = 1;
constexpr int kByLevel = 2;
constexpr int kPurchase = 4;
constexpr int kOnce = 5;
constexpr int kLastDay = 7;

}  // namespace

NewAreaActivityModel::NewAreaActivityModel() { initFromLocal(); }

void NewAreaActivityModel::initFromLocal() {
    DataTable* table = DataManager::getInstance()->getDTNewAreaActivity();
    if (!table) return;
    for (auto& [id, row] : table->getTableData()) {
        NewAreaActivityData entry;
        entry.id = row.getIntData("id");
        entry.labName = row.getStringData("labName");
        entry.labShow = row.getIntData("labShow");
        entry.show = row.getIntData("show");
        entry.refTyp = row.getIntData("refTyp");
        entry.actInfo = row.getStringData("actInfo");
        entry.skip = row.getIntData("skip");
        const std::string amount = row.getStringData("amount1");
        if (!amount.empty()) {
            if (amount.find(';') != std::string::npos) {
                // With a semicolon the amount holds parameter and target: "5;3" gives param 5 and
                // target 3, which for a purchase means three of item 5.
                std::tie(entry.param, entry.target) = StringFormat::parseNumberPair(amount, ';');
            } else if (entry.refTyp == kOnce) {
                // A lone number is the condition's parameter here, so the target becomes 1 and
                // progress can only read as 0 or 1 of 1.
                entry.param = leading::toInt(amount.c_str());
                entry.target = 1;
            } else {
                entry.target = leading::toInt(amount.c_str());
                if (entry.refTyp == kByLevel) entry.progress = HeroModel::getInstance()->getMainHeroLevel();
            }
        }
        if (entry.refTyp == kPurchase) {
            const std::string price = row.getStringData("price");
            // The struck price comes first: "100|60" gives costPrice 100 and curPrice 60.
            if (!price.empty()) std::tie(entry.costPrice, entry.curPrice) = StringFormat::parseNumberPair(price, '|');
            entry.buyLimit = row.getIntData("amount2");
            entry.buyLeft = entry.buyLimit;
        }
        std::vector<std::string> pieces;
        const std::string items = row.getStringData("item");
        if (!items.empty()) StringFormat::split(pieces, items, "|");
        // Rewards are pairs joined by bars: "101;2|102;5" yields two of item 101 and five of item
        // 102.
        for (const std::string& piece : pieces) {
            const auto [itemId, count] = StringFormat::parseNumberPair(piece, ';');
            entry.items.push_back({itemId, count});
        }
        mEntries.push_back(std::move(entry));
    }
    // Id order matters to callers that stop at the first match, such as entryOf and the screen's
    // dayOffer.
    std::stable_sort(mEntries.begin(), mEntries.end(),
                     [](const NewAreaActivityData& a, const NewAreaActivityData& b) { return a.id < b.id; });
}

NewAreaActivityData* NewAreaActivityModel::entryOf(int id) {
    auto found = std::find_if(mEntries.begin(), mEntries.end(),
                              [id](const NewAreaActivityData& entry) { return entry.id == id; });
    return found == mEntries.end() ? nullptr : &*found;
}

void NewAreaActivityModel::initFromSvr(const Json::Value& data) {
    mIsLoaded = true;
    mCountdown = reply::toInt(data, "countdown");
    mCurDay = reply::toInt(data, "curday");
    if (mCurDay == kLastDay + 1) mCurDay = kLastDay;  // the day after the last still shows the last
    mCloseDate = reply::toInt(data, "closeDate");
    // Claim flags are cleared first because the lists below name only the entries that are
    // claimable now. Day entries take the current day, which "doinList" may still overwrite.
    for (NewAreaActivityData& entry : mEntries) {
        if (entry.refTyp == kByDay) entry.progress = mCurDay;
        entry.canGet = false;
    }
    for (const Json::Value& doing : reply::array(data, "doinList")) {
        if (NewAreaActivityData* entry = entryOf(reply::toInt(doing, "id")))
            entry->progress = reply::toInt(doing, "amount");
    }
    for (const Json::Value& id : reply::array(data, "active3List")) {
        if (NewAreaActivityData* entry = entryOf(reply::asInt(id))) {
            entry->canGet = true;
            entry->progress = entry->target;
        }
    }
    // Runs after "active3List", so an id in both lists ends up claimed.
    for (const Json::Value& id : reply::array(data, "finish3List")) {
        if (NewAreaActivityData* entry = entryOf(reply::asInt(id))) {
            entry->canGet = false;
            entry->isGot = true;
            entry->progress = entry->target;
        }
    }
    for (const Json::Value& bought : reply::array(data, "buycount")) {
        if (NewAreaActivityData* entry = entryOf(reply::toInt(bought, "id"))) {
            // The subtraction is done in long long so an extreme count cannot overflow int. With a
            // limit of 3 and a count of 1, two purchases are left and the entry stays claimable
            // unless "finish3List" has marked it claimed.
            entry->buyLeft = saturatedInt(static_cast<long long>(entry->buyLimit) - reply::toInt(bought, "count"));
            if (!entry->isGot) entry->canGet = entry->buyLeft > 0;
        }
    }
    const int level = HeroModel::getInstance()->getMainHeroLevel();
    // Comes last, so level entries show the hero's real level even where a list above set progress
    // to the target.
    for (NewAreaActivityData& entry : mEntries) {
        if (entry.refTyp == kByLevel) entry.progress = level;
    }
    if (mCurDay != 0 && mCountdown > 0) {
        mActStates = true;
        mIsFristLoad = false;
    } else {
        mActStates = false;
    }
    notifyObservers(nullptr);
}

void NewAreaActivityModel::updateFromSvr(const Json::Value& taskList) {
    if (taskList.isArray()) {
        for (const Json::Value& id : taskList) {
            NewAreaActivityData* entry = entryOf(reply::asInt(id));
            if (!entry) continue;
            entry->canGet = true;
            // Matches the target of 1 set for a lone number; other kinds keep their progress until
            // the next main info.
            if (entry->refTyp == kOnce) entry->progress = 1;
        }
    }
    notifyChange(NewAreaActivityController::kClaimablePush);
}

bool NewAreaActivityModel::isHaveCanGetReward() const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [this](const NewAreaActivityData& entry) { return entry.canGet && entry.show <= mCurDay; });
}

void NewAreaActivityModel::markClaimed(int id, int buyLeft) {
    // Goes through the whole list, unlike entryOf, so rows sharing an id are all marked.
    for (NewAreaActivityData& entry : mEntries) {
        if (entry.id != id) continue;
        entry.canGet = false;
        entry.isGot = true;
        entry.buyLeft = buyLeft;
    }
}

void NewAreaActivityModel::timeOut() {
    mActStates = false;
    notifyObservers(nullptr);
}
