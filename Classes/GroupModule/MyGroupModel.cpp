/*
 * Keeps the player's guild state (members, buildings, donations, applicants, event log, nine-cell
 * activity) and fills it from server replies and the local data tables. MyGroupController passes a
 * reply's "data" to an update method, which rewrites its part of the state, looks up names,
 * pictures and texts through DataManager, and notifies last, so that observers read finished data.
 * Values chosen before a request wait in the mTemp members and take effect on the reply. The lists
 * are cleared and refilled in place, so a pointer handed out by a lookup does not outlive the next
 * update.
 */
#include "GroupModule/MyGroupModel.h"

#include "GroupModule/MyGroupController.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/RichMarkup.h"
#include "engine/DeviceClock.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kHighDonateText = 10196;
constexpr int kMoneyDonateText = 10197;
constexpr int kPickText = 10198;
// First of a run: getPostPowerName adds a position's distance from POST_LEADER to this id, so the
// texts of the other positions must follow it in enum order, before kOnlineText.
constexpr int kLeaderText = 10199;
constexpr int kOnlineText = 10202;
constexpr int kMinutesText = 10203;
constexpr int kHoursText = 10204;
constexpr int kDaysText = 10205;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

std::vector<int> intsOf(const Json::Value& list) {
    std::vector<int> out;
    for (const Json::Value& item : list) out.push_back(reply::asInt(item));
    return out;
}

PlayerInfo memberFrom(const Json::Value& m) {
    PlayerInfo member;
    member.id = reply::toInt(m, "id");
    member.petResId = reply::toInt(m, "petResId");
    member.nickname = reply::toString(m, "nickname");
    member.viplevel = reply::toInt(m, "viplevel");
    member.level = reply::toInt(m, "level");
    member.giftTotal = reply::toInt(m, "giftTotal");
    member.totalAtk = reply::toInt(m, "totalAtk");
    member.onlineflag = reply::toBool(m, "onlineflag");
    // Read as 64 bits because a time in seconds above 2147483647 no longer fits an int, while it
    // still fits the unsigned field.
    member.lastLoginTime = static_cast<unsigned int>(reply::toInt64(m, "lastLoginTime"));
    const int position = reply::toInt(m, "position");
    // A number outside the enum is never cast; such a member keeps the position PlayerInfo starts
    // with.
    if (position >= POST_LEADER && position <= POST_MEMBER) member.position = static_cast<postPower>(position);
    for (const Json::Value& hero : reply::array(m, "matrixIds")) {
        matrixData entry;
        entry.id = reply::toInt(hero, "id");
        entry.stars = reply::toInt(hero, "stars");
        member.matrixIds.push_back(entry);
    }
    return member;
}

// The order of the member list: online first, then by position, contribution, level, and
// among the offline the later login.
bool showsBefore(const PlayerInfo& a, const PlayerInfo& b) {
    // Each line decides only when the earlier ones tie. Of two online members of equal position,
    // one with contribution 500 at level 10 stands before one with 300 at level 40.
    if (a.onlineflag != b.onlineflag) return a.onlineflag;
    if (a.position != b.position) return a.position < b.position;
    if (a.giftTotal != b.giftTotal) return a.giftTotal > b.giftTotal;
    if (a.level != b.level) return a.level > b.level;
    // The flags are equal by now, so this ends the comparison for two online members. Full ties
    // must give false both ways, because std::sort requires a strict ordering.
    if (a.onlineflag) return false;
    return a.lastLoginTime > b.lastLoginTime;
}

// A uniform shuffle on the platform's generator.
void shuffle(std::vector<std::vector<int>>& list) {
    // Works from the back: with three entries, index 2 is swapped with one of 0 to 2, then index 1
    // with one of 0 to 1. Stopping at 1 also leaves empty and single-entry lists alone, so the
    // remainder is never taken by 0.
    for (size_t i = list.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(std::rand()) % i;
        std::swap(list[i - 1], list[j]);
    }
}

// Expects a value that is not negative, which formatTime checks first: 7 gives "07", 12 stays
// "12".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A building's row by its id (level + 100 x type). Level 0 (a role without a guild has
// buildings of level 0) and the level after the table's last are probes: no row is the
// answer there, and only another missing row is logged.
const RowData* buildingRow(int id) {
    DataManager* data = DataManager::getInstance();
    RowData* row = data->searchBuildingById(id);
    // Levels must stay below 100, or the id runs into the next type: level 100 of type 1 and level
    // 0 of type 2 are both 200.
    const int level = id % 100;
    // If type 2 ends at level 10, id 211 is missing but 210 exists, so null is returned silently;
    // 213 is logged because 212 is missing as well. A missing level 1 is always logged, since the
    // id before it stands for level 0 and proves nothing.
    if (row != nullptr || level == 0 || (level > 1 && data->searchBuildingById(id - 1) != nullptr)) return row;
    return rowOrLog(row, "MyGroupModel", DATA_BUILDING, id);
}

}  // namespace

// The donation options and the number of emblems are read once, here, so both tables must be
// loaded before the model is constructed.
MyGroupModel::MyGroupModel() {
    DataManager* data = DataManager::getInstance();
    for (const auto& [id, row] : data->getTableDonate()->getTableData()) {
        DonateLocalDT option;
        option.id = row.getIntData("id");
        option.name = row.getStringData("name");
        option.costCoin = row.getIntData("costCoin");
        option.costGold = row.getIntData("costGold");
        option.addExp = row.getIntData("addExp");
        option.prestige = row.getIntData("prestige");
        option.contribution = row.getIntData("contribution");
        mDonateData.push_back(option);
    }
    mFlagNum = static_cast<int>(data->getTableEmblem()->getTableData().size());
}

void MyGroupModel::updateGroupInfoFromSvr(const Json::Value& data) {
    // The two keys differ only in case: the outer "bangPai" carries the member array, and the
    // "bangpai" inside it the guild's own fields. The guild's id comes from neither but from "bId"
    // beside them.
    const Json::Value& bangPai = reply::object(data, "bangPai");
    const Json::Value& guild = reply::object(bangPai, "bangpai");
    // Must start at 0, because updateAllPlayerInfoFromSvr only adds to it.
    int viceNum = 0;
    updateAllPlayerInfoFromSvr(bangPai, &viceNum);
    updateJoinLimit({reply::toInt(guild, "needLvl"), reply::toBool(guild, "checkFlag") ? JOIN_CHECK : JOIN_FREE});
    updateGroupBuildInfo(guild);
    mMyGroupInfo.id = reply::toInt(data, "bId");
    mMyGroupInfo.name = reply::toString(guild, "name");
    mMyGroupInfo.level = reply::toInt(guild, "level");
    mMyGroupInfo.resId = reply::toInt(guild, "resId");
    mMyGroupInfo.leader = reply::toString(guild, "leader");
    mMyGroupInfo.curNum = reply::toInt(guild, "curNum");
    mMyGroupInfo.maxNum = reply::toInt(guild, "maxNum");
    mMyGroupInfo.orderNum = reply::toInt(guild, "orderNum");
    mMyGroupInfo.viceNum = viceNum;
    initGroupActivityBuildInfo();
    updateGroupActivity(reply::object(data, "activity"));
    notifyChange(MyGroupController::kGroupMain);
}

// The player's own entry is recognised by the id in MainModel's record, and the credit is taken
// from that record, not from the message. If the player is not in the list, mMyInfo keeps its
// former content.
void MyGroupModel::updateAllPlayerInfoFromSvr(const Json::Value& bangPai, int* viceNum) {
    mAllPlayerInfo.clear();
    const MainParam* record = MainModel::getInstance()->getMainParam();
    for (const Json::Value& m : reply::array(bangPai, "member")) {
        PlayerInfo member = memberFrom(m);
        if (member.position == POST_VICE) ++*viceNum;
        if (member.id == record->id) {
            mMyInfo.credit = record->credit;
            // A copy, so sorting or clearing the list later does not affect it. It has to be taken
            // before the member is moved into the list below, which may leave its strings empty.
            mMyInfo.info = member;
        }
        mAllPlayerInfo.push_back(std::move(member));
    }
    sortAllPlayer();
}

void MyGroupModel::sortAllPlayer() { std::sort(mAllPlayerInfo.begin(), mAllPlayerInfo.end(), showsBefore); }

void MyGroupModel::updateGroupBuildInfo(const Json::Value& guild) {
    mBuildInfo.clear();
    const int levels[] = {reply::toInt(guild, "level"), reply::toInt(guild, "storeLvl"),
                          reply::toInt(guild, "storeLvl")};
    // levels is indexed by type - 1, so the building types must run from 1 without a gap, and a
    // type added to this range needs its own entry in the array.
    for (int type = BUILD_HALL; type <= BUILD_ACTIVITY; ++type) {
        BuildInfo building;
        building.type = static_cast<BuildType>(type);
        building.level = levels[type - 1];
        // Level 5 of type 2 gives 205. The sum is made in long long and then narrowed by
        // saturatedInt, so an extreme level from the server cannot overflow an int.
        building.id = saturatedInt(static_cast<long long>(building.level) + 100 * type);
        mBuildInfo.push_back(building);
    }
    initBuildInfo(BUILD_NONE, 0);
}

// Works in two ways: BUILD_NONE with id 0 fills in all buildings from their own ids, anything else
// refreshes the one building of that type from the row with the given id. mBuildInfo must already
// hold the buildings, as entries are only completed here, never added.
void MyGroupModel::initBuildInfo(BuildType type, int id) {
    if (type == BUILD_NONE && id == 0) {
        for (BuildInfo& building : mBuildInfo) {
            const RowData* row = buildingRow(building.id);
            // Without a guild the levels are 0, so the first lookup finds no row and the pass ends
            // with the table fields unfilled.
            if (row == nullptr) return;
            building.resId = row->getIntData("resId");
            building.levelExp = row->getIntData("levelExp");
            building.buildingName = row->getStringData("buildingName");
            building.current = row->getStringData("current");
            building.next = row->getStringData("next");
            building.reset = row->getIntData("reset");
        }
        return;
    }
    const RowData* row = buildingRow(id);
    BuildInfo* building = getBuildInfoByID(type);
    if (row == nullptr || building == nullptr) return;
    building->resId = row->getIntData("resId");
    building->levelExp = row->getIntData("levelExp");
    building->buildingName = row->getStringData("buildingName");
    building->current = row->getStringData("current");
    building->next = row->getStringData("next");
}

// Serves both the building query and the donation. The amounts in the reply are stored as they
// are, not added to the old ones, and the credit goes both to the player's record and to mMyInfo
// so that the two agree.
void MyGroupModel::updateBuildInfoByType(const Json::Value& data, BuildType type, int command) {
    MainModel* player = MainModel::getInstance();
    player->setGold(reply::toInt(data, "gold"), false);
    player->setSilver(reply::toInt(data, "coin"));
    player->setGroupMoney(reply::toInt(data, "credit"));
    mMyInfo.credit = reply::toInt(data, "credit");
    mMyInfo.maxTimes = reply::toInt(data, "maxTimes");
    mMyInfo.curTimes = reply::toInt(data, "curTimes");
    mMyGroupInfo.maxDonate = reply::toInt(data, "maxDonate");
    mMyGroupInfo.curDonate = reply::toInt(data, "curDonate");
    if (BuildInfo* building = getBuildInfoByID(type)) {
        building->curExp = reply::toInt(data, "curExp");
        const int level = reply::toInt(data, "level");
        // The row depends on the level alone, so it is looked up again only when the level
        // changed: type 1 going from 4 to 5 gets id 105 and the texts of that row. At the same
        // level only the experience is updated.
        if (level != building->level) {
            building->level = level;
            building->id = saturatedInt(static_cast<long long>(level) + 100 * type);
            // The hall's level is the guild's level; updateGroupInfoFromSvr fills both from the
            // same "level" field, and this keeps them equal after a donation.
            if (type == BUILD_HALL) mMyGroupInfo.level = level;
            initBuildInfo(type, building->id);
        }
    }
    // A mere query spends nothing, so the player's observers and the purchase statistics are left
    // out of it.
    if (command == MyGroupController::kDonateBuild) {
        player->notifyObservers(nullptr);
        DonateLocalDT option;
        getDonateDataByType(mTempDonateType, &option);
        // Only these two kinds are reported, each as one purchase at the option's costGold;
        // another kind reports nothing.
        if (mTempDonateType == DONATE_HIGH) TalkingData::onPurchase(commonText(kHighDonateText), 1, option.costGold);
        if (mTempDonateType == DONATE_MONEY) TalkingData::onPurchase(commonText(kMoneyDonateText), 1, option.costGold);
    }
    notifyChange(command);
}

void MyGroupModel::initGroupActivityBuildInfo() {
    mActivityBuildInfo.clear();
    DataTable* table = DataManager::getInstance()->getGroupActivityInfo();
    // The list was cleared above, so without the table it is empty and does not show old rows.
    if (table == nullptr) return;
    // Table order: the activity list opens its windows by row.
    for (const auto& [id, row] : table->getTableData()) {
        ActivityBuildInfo building;
        building.res = row.getIntData("res");
        building.name = row.getStringData("name");
        building.tips = row.getStringData("tips");
        building.sort = row.getIntData("sort");
        StringFormat::parseCsvStringVec(row.getStringData("show"), building.show);
        mActivityBuildInfo.push_back(building);
    }
}

void MyGroupModel::updateGroupActivity(const Json::Value& activity) {
    ActivityInfo& info = mActivityInfo;
    info.price = reply::toInt(activity, "price");
    // Kept as the price of the next pick, which is reported only after its reply has come.
    mLastPrice = info.price;
    info.actCount = reply::toInt(activity, "actCount");
    info.dropoutId = reply::toInt(activity, "dropoutId");
    info.type = reply::toInt(activity, "type");
    info.actList = intsOf(reply::array(activity, "actList"));
    const RowData* row = rowOrLog(DataManager::getInstance()->searchGroupActivityshowInfoById(info.dropoutId),
                                  "MyGroupModel", DATA_GROUP_ACTSHOW, info.dropoutId);
    // With no row for dropoutId, the price, count, type and opened cells are already the new ones,
    // while the hero, the items and the box keep their former values.
    if (row == nullptr) return;
    info.heroShow = row->getIntData("heroShow");
    info.itemShow.clear();
    StringFormat::parseCsvStringVec(row->getStringData("itemShow"), info.itemShow);
    info.itemBox.clear();
    StringFormat::parseCsvStringVec(row->getStringData("itemBox"), info.itemBox);
    // Runs on each activity update, so the order of itemBox changes from one reply to the next and
    // nothing may rely on the table's order.
    shuffle(info.itemBox);
    info.specialitem = row->getIntData("specialitem");
}

// Each entry overwrites find, so the last one listed remains; an empty "showItem" leaves the
// previous find in place.
void MyGroupModel::updateGroupActivityClick(const Json::Value& data) {
    for (const Json::Value& item : reply::array(data, "showItem")) {
        mActivityInfo.find.itemId = reply::toInt(item, "itemId");
        mActivityInfo.find.amount = reply::toInt(item, "amount");
    }
    // Must come before updateGroupActivity, which replaces mLastPrice. If this pick cost 20 and
    // the next costs 40, 20 is reported here and 40 is stored afterwards.
    TalkingData::onPurchase(commonText(kPickText), 1, mLastPrice);
    updateGroupActivity(reply::object(data, "activity"));
    notifyChange(MyGroupController::kClickNine);
}

void MyGroupModel::updateGroupActivityRefresh(const Json::Value& data) {
    updateGroupActivity(reply::object(data, "activity"));
    notifyChange(MyGroupController::kRefresh);
}

void MyGroupModel::updateGroupActivityHistory(const Json::Value& data) {
    mActivityInfo.history.clear();
    for (const Json::Value& round : reply::array(data, "itemList")) {
        std::vector<NineList> prizes;
        // A round that is not an array still adds an empty list, so positions in history match
        // those in the reply: two prizes, null, one prize gives sizes 2, 0 and 1.
        if (round.isArray()) {
            for (const Json::Value& item : round)
                prizes.push_back({reply::toInt(item, "itemId"), reply::toInt(item, "amount")});
        }
        mActivityInfo.history.push_back(prizes);
    }
    notifyChange(MyGroupController::kHistory);
}

void MyGroupModel::updateGroupEvent(const Json::Value& data) {
    mDeclaration.inNotice = reply::toString(data, "remark1");
    mDeclaration.outNotice = reply::toString(data, "remark2");
    mEventDates.clear();
    mEvents.clear();
    for (const Json::Value& t : reply::array(data, "trendsList")) {
        const unsigned int created = static_cast<unsigned int>(reply::toInt64(t, "createDate"));
        const std::tm local = engine::DeviceClock::localTime(created);
        DynamicEvent event;
        // std::tm counts years from 1900 and months from 0, so a tm_mon of 11 becomes 12.
        event.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        // Each day is entered once, at its first event, so the days keep the order of the reply.
        // getGroupEventByDate then picks out a day's events by comparing dates.
        if (std::find(mEventDates.begin(), mEventDates.end(), event.date) == mEventDates.end()) {
            mEventDates.push_back(event.date);
        }
        event.time = formatTime(local.tm_hour, local.tm_min);
        event.text = formatEventByType(reply::toString(t, "content"), reply::toInt(t, "type"));
        mEvents.push_back(event);
    }
    notifyChange(MyGroupController::kDynamicEvent);
}

// The reply's text is not read: the notices shown are the two mTemp strings, which
// sendModifyDeclarationMsg does not set, so they must hold the texts that were sent.
void MyGroupModel::updateGroupDeclaration() {
    mDeclaration.inNotice = mTempInNotice;
    mDeclaration.outNotice = mTempOutNotice;
    notifyChange(MyGroupController::kModifyDeclaration);
}

void MyGroupModel::updateProposerList(const Json::Value& data) {
    mProposers.clear();
    for (const Json::Value& p : reply::array(data, "applyList")) {
        ProposerInfo proposer;
        proposer.id = reply::toInt(p, "id");
        proposer.nickname = reply::toString(p, "nickname");
        proposer.level = reply::toInt(p, "level");
        proposer.viplevel = reply::toInt(p, "viplevel");
        proposer.petResId = reply::toInt(p, "petResId");
        proposer.totalAtk = reply::toInt(p, "totalAtk");
        mProposers.push_back(proposer);
    }
    notifyChange(MyGroupController::kApplicants);
}

// Does not notify; onRecvMessage does so after the call. An applicant no longer in the list is
// simply not erased.
void MyGroupModel::updateProposerInfo() {
    const auto handled = std::find_if(mProposers.begin(), mProposers.end(),
                                      [this](const ProposerInfo& p) { return p.id == mApplicantID; });
    if (handled != mProposers.end()) mProposers.erase(handled);
    // The addition is done in long long so that a count already at the int limit stays there.
    if (mTempIsAllow) mMyGroupInfo.curNum = saturatedInt(static_cast<long long>(mMyGroupInfo.curNum) + 1);
}

void MyGroupModel::updateExitGroup(int command) {
    // After an expulsion the player is still in the guild, so its data stays. Exit, disbanding and
    // the push drop the lists, the player's member entry and the donations used; mMyGroupInfo and
    // the credit are kept.
    if (command != MyGroupController::kExpel) {
        mProposers.clear();
        mBuildInfo.clear();
        mEventDates.clear();
        mEvents.clear();
        mAllPlayerInfo.clear();
        mMyInfo.info = PlayerInfo();
        mMyInfo.curTimes = 0;
    }
    notifyChange(command);
}

// The pointer leads into mAllPlayerInfo: after a sort it may show another member, and after a
// refill it is invalid. An unknown id gives null.
PlayerInfo* MyGroupModel::getPlayerInfoByUid(int uid) {
    for (PlayerInfo& member : mAllPlayerInfo) {
        if (member.id == uid) return &member;
    }
    return nullptr;
}

BuildInfo* MyGroupModel::getBuildInfoByID(BuildType type) {
    for (BuildInfo& building : mBuildInfo) {
        if (building.type == type) return &building;
    }
    return nullptr;
}

// The output is emptied first, so a day without events gives an empty list.
void MyGroupModel::getGroupEventByDate(EventDate date, std::vector<DynamicEvent>* out) const {
    out->clear();
    for (const DynamicEvent& event : mEvents) {
        if (event.date == date) out->push_back(event);
    }
}

// When no option has this id, *out is left untouched, so the caller must give it usable values
// beforehand.
void MyGroupModel::getDonateDataById(int id, DonateLocalDT* out) const {
    for (const DonateLocalDT& option : mDonateData) {
        if (option.id == id) {
            *out = option;
            return;
        }
    }
}

std::string MyGroupModel::getPostPowerName(postPower post) const {
    if (post < POST_LEADER || post > POST_MEMBER) return "";
    return commonText(kLeaderText + post - POST_LEADER);
}

std::string MyGroupModel::getLastLoginTimeDes(int uid) {
    const PlayerInfo* member = getPlayerInfoByUid(uid);
    if (member != nullptr && member->onlineflag) return commonText(kOnlineText);
    // An unknown member and one without a recorded login both become 0 and yield an empty text.
    const long long last = member != nullptr ? member->lastLoginTime : 0;
    if (last == 0) return "";
    const long long since = LocalTimer::getInstance()->getCurServerTime() - last;
    // Units are cut off, not rounded: 3599 seconds are 59 minutes, 3600 are 1 hour, 86399 are 23
    // hours and 86400 are 1 day.
    if (since / 60 <= 59) return std::to_string(since / 60) + commonText(kMinutesText);
    if (since / 3600 <= 23) return std::to_string(since / 3600) + commonText(kHoursText);
    return std::to_string(since / 3600 / 24) + commonText(kDaysText);
}

// Takes an emblem id and finds the picture through its table row, whereas getBuildIconPath is
// given the picture number itself.
std::string MyGroupModel::getGroupIconPath(int emblem) const {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchEmblemById(emblem), "MyGroupModel", DATA_EMBLEM, emblem);
    if (row == nullptr) return "";
    return "Image/Icon/Flag/" + row->getStringData("resId") + ".png";
}

std::string MyGroupModel::getBuildIconPath(int resId) const {
    return "Image/Icon/global/" + std::to_string(resId) + ".png";
}

// The '@' signs in the table's description mark the gaps, and the '|' separated parts of content
// fill them in order: "A@B@C" with "x|y" gives "AxByC". A gap without a part stays empty, and
// parts beyond the last piece are dropped.
std::string MyGroupModel::formatEventByType(std::string content, int type) const {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchEventById(type), "MyGroupModel", DATA_EVENT, type);
    if (row == nullptr) return "";
    std::vector<std::string> params;
    StringFormat::parseCsvStringVec(content, params, '|');
    std::vector<std::string> pieces;
    StringFormat::parseCsvStringVec(row->getStringData("description"), pieces, '@');
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        text += pieces[i];
        // Player names go into the markup the log lays out.
        if (i < params.size()) text += RichMarkup::literal(params[i]);
    }
    return text;
}

// Gives hours and minutes on the 24-hour clock, 9 and 5 as "09:05"; a value out of range gives an
// empty text.
std::string MyGroupModel::formatTime(int hour, int minute) const {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60) return "";
    return twoDigits(hour) + ":" + twoDigits(minute);
}
