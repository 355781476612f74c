/*
 * Turns replies about the heroes' affection into the state that screens read. A typical parser
 * passes changes on to the tool, hero and player stores, updates the hero found by petId, adds new
 * marks, sorts the list and keeps the rewards. The store's own event comes last in each parser, so
 * observers see finished state. Only parseHeroListInfoData builds the hero and gift lists; the
 * others change entries already there, so without an earlier list reply their hero and gift
 * updates have no effect. Gains and step changes are queued, while reward lists are replaced.
 */
#include "LoveModule/LoveModel.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

#include <algorithm>

namespace {

// The row of the system table whose "value" column gives the item id under which
// parseGetGuessPrize lists friendship as a reward.
constexpr int kFriendShipItemRow = 10111;

// A level without a row gives 0, the type that sortHero puts behind all others.
int loveTypeOf(int level) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchLoveLevelById(level), "LoveModel", DATA_LOVE_LEVEL, level);
    return row != nullptr ? row->getIntData("loveType") : 0;
}

// A hero without a Character row sorts as the lowest aptitude.
int aptitudeOf(int petId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchCharacterById(petId), "LoveModel", DATA_CHARACTER, petId);
    return row != nullptr ? row->getIntData("apt") : -1;
}

// Serves replies that nest their changes under "changeInfo". Replies that carry them elsewhere
// update the stores themselves, as parseAttributes does.
void applyStores(const Json::Value& data) {
    const Json::Value& changes = reply::object(data, "changeInfo");
    ToolModel::getInstance()->updateToolJsonData(reply::array(changes, "itemList"), nullptr, nullptr);
    HeroModel::getInstance()->updateData(reply::array(changes, "petList"));
    MainModel::getInstance()->updateData(changes, nullptr);
}

// Call it after the new level is stored, and once per reply. If the table gives type 1 for level 4
// and type 2 for level 5, a rise from 4 to 5 leaves old 1 and new 2; a further reply at level 5
// leaves 2 and 2, so the step is visible for one reply only.
void stepLoveType(LOVE_HERO_INFO& hero) {
    hero.oldLoveType = hero.loveType;
    hero.loveType = loveTypeOf(hero.level);
}

std::vector<int> intsOf(const Json::Value& list) {
    std::vector<int> out;
    for (const Json::Value& item : list) out.push_back(reply::asInt(item));
    return out;
}

// The keys are parameters because replies name the same pair differently: "patchItemId" and
// "patchAmount", "itemId" and "amount", or "id" and "amount". Order and duplicates are kept.
std::vector<SEND_GIFT_REWARD> rewardsOf(const Json::Value& list, const char* idKey, const char* amountKey) {
    std::vector<SEND_GIFT_REWARD> out;
    for (const Json::Value& item : list) out.push_back({reply::toInt(item, idKey), reply::toInt(item, amountKey)});
    return out;
}

LOVE_HERO_INFO heroOf(const Json::Value& item) {
    LOVE_HERO_INFO hero;
    hero.petId = reply::toInt(item, "petId");
    // Without a row the hero is still listed, with sort left at its default.
    if (const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveHeroById(hero.petId), "LoveModel",
                                      DATA_LOVE_HERO, hero.petId))
        hero.sort = row->getIntData("sort");
    // Old and new values start equal, here and for loveType below, so a freshly loaded hero does
    // not look as if it had just risen.
    hero.level = hero.oldLevel = reply::toInt(item, "level");
    hero.goodWill = reply::toInt(item, "goodWill");
    hero.friendShip = reply::toInt(item, "friendShip");
    hero.loveType = hero.oldLoveType = loveTypeOf(hero.level);
    hero.playCount = reply::toInt(item, "playCount");
    hero.guessTyp = reply::toBool(item, "guessTyp");
    hero.guessCount = reply::toInt(item, "guessCount");
    hero.guessRcount = reply::toInt(item, "guessRcount");
    hero.guessReward = intsOf(reply::array(item, "guessReward"));
    hero.type1 = reply::toInt(item, "type1");
    hero.type2 = reply::toInt(item, "type2");
    hero.type3 = reply::toInt(item, "type3");
    hero.type4 = reply::toInt(item, "type4");
    return hero;
}

// Returns a pointer into the list, or null for an unknown gift. It is valid only until the list is
// changed.
LOVE_GIFT_INFO* giftOf(std::vector<LOVE_GIFT_INFO>& gifts, int templateId) {
    for (LOVE_GIFT_INFO& gift : gifts) {
        if (gift.templateId == templateId) return &gift;
    }
    return nullptr;
}

}  // namespace

// Orders heroes for std::sort, which needs a strict order: each test decides only when the two
// differ, and the last is a plain less-than, so a full tie is false both ways. Heroes with a
// loveType come before those with 0.
bool sortHero(LOVE_HERO_INFO a, LOVE_HERO_INFO b) {
    if ((a.loveType != 0) != (b.loveType != 0)) return a.loveType != 0;
    // Among heroes with type 0 only the table's sort number counts; marks, aptitude and level are
    // not looked at.
    if (a.loveType == 0) return a.sort < b.sort;
    const LoveModel* model = LoveModel::getInstance();
    const bool aNew = model->findNewPetId(a.petId);
    // A marked hero goes ahead of an unmarked one whatever their aptitudes. A marked hero of
    // aptitude 2 stands before an unmarked one of aptitude 5; with both marked, the 5 comes first.
    if (aNew != model->findNewPetId(b.petId)) return aNew;
    const int aApt = aptitudeOf(a.petId), bApt = aptitudeOf(b.petId);
    if (aApt != bApt) return aApt > bApt;
    if (a.level != b.level) return a.level > b.level;
    return a.sort < b.sort;
}

void LoveModel::notify(LOVE_EVENT_TYPE event, void* data) { notifyChange(event, data); }

bool LoveModel::findNewPetId(int heroId) const {
    return std::find(mNewPetIds.begin(), mNewPetIds.end(), heroId) != mNewPetIds.end();
}

// Ids of 0 or less and ids already marked are ignored, which is why removeNewPetId needs to erase
// just one match.
void LoveModel::addNewPetId(int heroId, bool) {
    if (heroId > 0 && !findNewPetId(heroId)) mNewPetIds.push_back(heroId);
}

void LoveModel::removeNewPetId(int heroId) {
    auto found = std::find(mNewPetIds.begin(), mNewPetIds.end(), heroId);
    if (found != mNewPetIds.end()) mNewPetIds.erase(found);
}

// The pointer leads into mHeroList, and sortHeroes moves elements between places. Callers
// therefore finish writing to the hero before they sort; afterwards the same pointer may show
// another hero.
LOVE_HERO_INFO* LoveModel::getHeroByHeroId(int heroId) {
    for (LOVE_HERO_INFO& hero : mHeroList) {
        if (hero.petId == heroId) return &hero;
    }
    return nullptr;
}

// Has to run before sortHeroes, because sortHero reads these marks.
void LoveModel::addNewPets(const Json::Value& data) {
    for (const Json::Value& item : reply::array(data, "newPet")) addNewPetId(reply::asInt(item), false);
}

// The order of heroes that tie in every test is not fixed, as std::sort is not stable.
void LoveModel::sortHeroes() { std::sort(mHeroList.begin(), mHeroList.end(), sortHero); }

void LoveModel::parseHeroListInfoData(const Json::Value& data) {
    mAllPlayCount = reply::toInt(data, "playNum");
    mDrinkHero = reply::toInt(data, "drinkHero");
    // The list is rebuilt from nothing, which ends every pointer got from getHeroByHeroId. The new
    // marks are not cleared with it; those in this reply are added to the ones held.
    mHeroList.clear();
    for (const Json::Value& item : reply::array(data, "heroList")) mHeroList.push_back(heroOf(item));
    addNewPets(data);
    sortHeroes();
    mGiftList.clear();
    for (const Json::Value& item : reply::array(data, "giftList")) {
        mGiftList.push_back({reply::toInt(item, "templateId"), reply::toInt(item, "amount"),
                             reply::toInt(item, "resCount"), reply::toInt(item, "price")});
    }
    notify(LOVE_EVENT_HERO_LIST, nullptr);
}

void LoveModel::parseHeroSendGiftData(const Json::Value& data) {
    applyStores(data);
    // Queued whatever its value, a gain of 0 included, whereas parseGuess and
    // parseHeroChooseMapEvent queue only gains above 0.
    mGoodWillAdds.push_back(reply::toInt(data, "groGoodwill"));
    const Json::Value& love = reply::object(data, "qingyuan");
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId"))) {
        hero->level = reply::toInt(love, "level");
        hero->goodWill = reply::toInt(love, "goodWill");
        hero->friendShip = reply::toInt(love, "friendShip");
        stepLoveType(*hero);
    }
    addNewPets(data);
    sortHeroes();
    const Json::Value& gift = reply::object(data, "giftList");
    // A gift missing from the list is not added; its numbers are dropped.
    if (LOVE_GIFT_INFO* known = giftOf(mGiftList, reply::toInt(gift, "templateId"))) {
        known->amount = reply::toInt(gift, "amount");
        known->resCount = reply::toInt(gift, "resCount");
        known->price = reply::toInt(gift, "price");
    }
    // Assigned, not appended, so a reply without such items empties the rewards of the reply
    // before.
    mGiftRewards = rewardsOf(reply::array(data, "loveItem"), "patchItemId", "patchAmount");
    notify(LOVE_EVENT_SEND_GIFT, nullptr);
}

void LoveModel::parseHeroBuyGiftData(const Json::Value& data) {
    MainModel::getInstance()->updateData(reply::object(data, "changeInfo"), nullptr);
    // This reply updates the amounts only, so the price from the list or from the last sent gift
    // stays. No hero changes, so no sorting is needed.
    if (LOVE_GIFT_INFO* known = giftOf(mGiftList, reply::toInt(data, "templateId"))) {
        known->amount = reply::toInt(data, "amount");
        known->resCount = reply::toInt(data, "resCount");
    }
    notify(LOVE_EVENT_BUY_GIFT, nullptr);
}

// Shared by a guess and by a changed guess, and sends no event itself, so that each caller can
// send its own. With withOutcome false, the outcome and the changing price of the last guess stay
// as they were.
void LoveModel::parseGuess(const Json::Value& data, bool withOutcome) {
    applyStores(data);
    const int gain = reply::toInt(data, "groGoodwill");
    if (gain > 0) mFingerGoodWillAdds.push_back(gain);
    if (withOutcome) {
        mFingerOutcome = reply::toInt(data, "outcome");
        mChangeGuessPrice = reply::toInt(data, "price");
    }
    const Json::Value& love = reply::object(data, "qingyuan");
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId"))) {
        // Must come before the new level is written. A hero at level 3 whose reply says 4 ends
        // with oldLevel 3 and level 4; a reply without a rise makes the two equal again.
        hero->oldLevel = hero->level;
        hero->level = reply::toInt(love, "level");
        hero->goodWill = reply::toInt(love, "goodWill");
        hero->friendShip = reply::toInt(love, "friendShip");
        stepLoveType(*hero);
        hero->guessTyp = reply::toBool(love, "guessTyp");
        hero->guessCount = reply::toInt(love, "guessCount");
        hero->guessRcount = reply::toInt(love, "guessRcount");
        hero->guessReward = intsOf(reply::array(love, "guessReward"));
    }
    addNewPets(data);
    sortHeroes();
    mGiftRewards = rewardsOf(reply::array(data, "loveItem"), "patchItemId", "patchAmount");
    mExtraRewards = rewardsOf(reply::array(data, "extraReward"), "patchItemId", "patchAmount");
}

void LoveModel::parseHeroFingerGuessData(const Json::Value& data) {
    parseGuess(data, true);
    notify(LOVE_EVENT_FINGER_GUESS, nullptr);
}

void LoveModel::parseChangeGuess(const Json::Value& data) {
    parseGuess(data, false);
    notify(LOVE_EVENT_CHANGE_GUESS, nullptr);
}

void LoveModel::parseHeroPlayMapData(const Json::Value& data) {
    mAllPlayCount = reply::toInt(data, "allPlayCount");
    mPlayMaps.clear();
    for (const Json::Value& item : reply::array(data, "mapIdList"))
        mPlayMaps.push_back({reply::toInt(item, "id"), reply::toInt(item, "flg")});
    notify(LOVE_EVENT_PLAY_MAP, nullptr);
}

void LoveModel::parseHeroChooseMapData(const Json::Value& data) {
    // A node's place in "mapCfg" becomes its index here, and parseHeroChooseMapEvent later uses
    // "coords" as that index, so the order must be kept.
    mMapNodes.clear();
    mPlayStep = reply::toInt(data, "playStep");
    for (const Json::Value& item : reply::array(data, "mapCfg"))
        mMapNodes.push_back({reply::toInt(item, "event"), reply::toInt(item, "flg")});
    notify(LOVE_EVENT_CHOOSE_MAP, nullptr);
}

void LoveModel::parseHeroChooseMapEvent(const Json::Value& data) {
    applyStores(data);
    const Json::Value& love = reply::object(data, "qingyuan");
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId"))) {
        hero->oldLevel = hero->level;
        hero->level = reply::toInt(love, "level");
        hero->goodWill = reply::toInt(love, "goodWill");
        // Reads hero->level, so it has to follow the line that stores the new level.
        stepLoveType(*hero);
        hero->playCount = reply::toInt(love, "playCount");
        hero->friendShip = reply::toInt(love, "friendShip");
    }
    addNewPets(data);
    sortHeroes();
    mPlayStep = reply::toInt(data, "playStep");
    const int gain = reply::toInt(data, "groGoodwill");
    if (gain > 0) mGoodWillAdds.push_back(gain);
    const int stepChange = reply::toInt(data, "stepChange");
    // Any change other than 0 is queued, so a loss of steps is kept with its minus sign.
    if (stepChange != 0) mStepChanges.push_back(stepChange);
    mBoxItems = rewardsOf(reply::array(data, "boxItem"), "itemId", "amount");
    mFightId = reply::toInt(data, "fightId");
    mPlayFlag = reply::toInt(data, "playFlg");
    mRewardItems = rewardsOf(reply::array(data, "rewardItem"), "itemId", "amount");
    mGiftRewards = rewardsOf(reply::array(data, "loveItem"), "patchItemId", "patchAmount");
    const Json::Value& change = reply::object(data, "eventChange");
    mChooseCoords = reply::toInt(change, "coords");
    // Guards the index into the board. With 12 nodes, 0 to 11 change a node, while -1 or 12 leave
    // the board as it is; mChooseCoords keeps the received number in either case.
    if (mChooseCoords >= 0 && mChooseCoords < static_cast<int>(mMapNodes.size())) {
        mMapNodes[mChooseCoords].event = reply::toInt(change, "event");
        mMapNodes[mChooseCoords].flg = reply::toInt(change, "flg");
    }
    notify(LOVE_EVENT_MAP_EVENT, nullptr);
}

void LoveModel::parseGuessCountInfo(const Json::Value& data) {
    mBuyGuessPrice = reply::toInt(data, "price");
    mBuyGuessCurCount = reply::toInt(data, "num");
    mBuyGuessMaxCount = reply::toInt(data, "totalNum");
    notify(LOVE_EVENT_GUESS_COUNT_INFO, nullptr);
}

void LoveModel::parseGuessCount(const Json::Value& data) {
    MainModel* player = MainModel::getInstance();
    player->setGold(reply::toInt(data, "gold"), false);
    // The player's observers are told here, separately from the store's own event at the end.
    player->notifyObservers(nullptr);
    const Json::Value& love = reply::object(data, "qingyuan");
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId")))
        hero->guessCount = reply::toInt(love, "guessCount");
    sortHeroes();
    notify(LOVE_EVENT_BUY_GUESS_COUNT, nullptr);
}

void LoveModel::parseAttributes(const Json::Value& data) {
    // In this reply "petList" lies at the top level and not under "changeInfo", so applyStores
    // would not find it.
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    const Json::Value& love = reply::object(data, "qingyuan");
    // Only friendship and the four type values change. The level stays, so neither stepLoveType
    // nor a new sort is needed.
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId"))) {
        hero->friendShip = reply::toInt(love, "friendShip");
        hero->type1 = reply::toInt(love, "type1");
        hero->type2 = reply::toInt(love, "type2");
        hero->type3 = reply::toInt(love, "type3");
        hero->type4 = reply::toInt(love, "type4");
    }
}

void LoveModel::parseAddAttribute(const Json::Value& data) {
    parseAttributes(data);
    notify(LOVE_EVENT_ADD_ATTRIBUTE, nullptr);
}

void LoveModel::parseResetAttribute(const Json::Value& data) {
    parseAttributes(data);
    notify(LOVE_EVENT_RESET_ATTRIBUTE, nullptr);
}

void LoveModel::parseGetGuessPrize(const Json::Value& data) {
    applyStores(data);
    const Json::Value& love = reply::object(data, "qingyuan");
    if (LOVE_HERO_INFO* hero = getHeroByHeroId(reply::toInt(love, "petId"))) {
        hero->friendShip = reply::toInt(love, "friendShip");
        hero->guessReward = intsOf(reply::array(love, "guessReward"));
    }
    // This assignment has to come before the friendship entry is appended below, or it would wipe
    // that entry out.
    mGiftRewards = rewardsOf(reply::array(data, "showItem"), "id", "amount");
    // A field of the reply itself, used only as the amount to show; the hero's own value was taken
    // from "qingyuan" above.
    const int friendShip = reply::toInt(data, "friendShip");
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kFriendShipItemRow), "LoveModel",
                                  DATA_TOOL_SYSTEM, kFriendShipItemRow);
    // Friendship is listed as one more item. With one shown item of id 5 and amount 2, friendship
    // 30 and a row value of 900, the rewards are 5 with 2, then 900 with 30. At 0 or without the
    // row the list stays as it is.
    if (friendShip > 0 && row != nullptr) mGiftRewards.push_back({row->getIntData("value"), friendShip});
    notify(LOVE_EVENT_GUESS_PRIZE, nullptr);
}
