#include "FightModule/FightModel.h"

#include <algorithm>
#include <utility>

#include "FightModule/AbstractBuff.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/Fighter.h"
#include "FightModule/StarSprite.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"

FightModel::FightModel() = default;

FightModel::~FightModel() {
    mHeroList.clear();
    mMonsterList.clear();
    mAssistList.clear();
    if (mMyStarSprite != nullptr) mMyStarSprite->release();
    if (mEnemyStarSprite != nullptr) mEnemyStarSprite->release();
}

void FightModel::addHero(Fighter* fighter) {
    mHeroList.pushBack(fighter);
    placeOnGrid(kMySide, fighter);
}

void FightModel::addMonster(Fighter* fighter) {
    mMonsterList.pushBack(fighter);
    placeOnGrid(kEnemySide, fighter);
}

void FightModel::addAssist(Fighter* fighter) { mAssistList.pushBack(fighter); }

void FightModel::clearHero() {
    mHeroList.clear();
    rebuildGrid(kMySide);
}

void FightModel::clearMonster() {
    mMonsterList.clear();
    rebuildGrid(kEnemySide);
}

void FightModel::clearAssist() { mAssistList.clear(); }

void FightModel::placeOnGrid(FightSide side, Fighter* fighter) {
    if (fighter == nullptr) return;
    const int index = fighter->getIndex();
    if (index < 0 || index >= kGridSize) return;
    Fighter*& slot = mGrid[side == kMySide ? 0 : 1][index];
    if (slot == nullptr) slot = fighter;
}

void FightModel::rebuildGrid(FightSide side) {
    Fighter** grid = mGrid[side == kMySide ? 0 : 1];
    std::fill(grid, grid + kGridSize, nullptr);
    for (Fighter* fighter : listOf(side)) placeOnGrid(side, fighter);
}

Fighter* FightModel::getHeroByIndex(int index) const { return getFighter(kMySide, index); }

Fighter* FightModel::getMonsterByIndex(int index) const { return getFighter(kEnemySide, index); }

Fighter* FightModel::getAssistFighter(FightSide side, int index) const {
    for (Fighter* fighter : mAssistList) {
        if (fighter != nullptr && fighter->getIndex() == index && fighter->getSide() == side) return fighter;
    }
    return nullptr;
}

void FightModel::getAllAliveFighter(FightSide side, std::vector<Fighter*>& out) const {
    out.reserve(out.size() + listOf(side).size());
    for (Fighter* fighter : listOf(side)) {
        if (fighter != nullptr && fighter->isAlive()) out.push_back(fighter);
    }
}

int FightModel::getMyAliveFighterCount() const {
    return static_cast<int>(
        std::count_if(mHeroList.begin(), mHeroList.end(), [](Fighter* f) { return f != nullptr && f->isAlive(); }));
}

int FightModel::getMyDeadFighterCount() const {
    return static_cast<int>(
        std::count_if(mHeroList.begin(), mHeroList.end(), [](Fighter* f) { return f != nullptr && !f->isAlive(); }));
}

bool FightModel::isAllFighterDead(FightSide side) const {
    if (side != kMySide && side != kEnemySide) return true;
    const RefList<Fighter>& list = listOf(side);
    return std::none_of(list.begin(), list.end(), [](Fighter* f) { return f != nullptr && f->isAlive(); });
}

bool FightModel::isAllFighterAlive(FightSide side) const {
    if (side != kMySide && side != kEnemySide) return true;
    const RefList<Fighter>& list = listOf(side);
    return std::none_of(list.begin(), list.end(), [](Fighter* f) { return f != nullptr && !f->isAlive(); });
}

int64_t FightModel::getTotalHp(FightSide side) const {
    int64_t total = 0;
    for (Fighter* fighter : listOf(side)) {
        if (fighter != nullptr) total = fightnum::saturatingAdd(total, fighter->getCurrHP());
    }
    return total;
}

int64_t FightModel::getTotalMaxHp(FightSide side) const {
    int64_t total = 0;
    for (Fighter* fighter : listOf(side)) {
        if (fighter != nullptr) total = fightnum::saturatingAdd(total, fighter->getMaxHP());
    }
    return total;
}

void FightModel::clearAllFighterState() {
    for (Fighter* fighter : mHeroList) {
        if (fighter != nullptr) fighter->clearState();
    }
    for (Fighter* fighter : mMonsterList) {
        if (fighter != nullptr) fighter->clearState();
    }
}

void FightModel::setStarSprite(StarSprite* sprite, FightSide side) {
    StarSprite*& slot = side == kMySide ? mMyStarSprite : mEnemyStarSprite;
    if (sprite != nullptr) sprite->retain();
    if (slot != nullptr) slot->release();
    slot = sprite;
}

void FightModel::addAssistFighter(int round, std::vector<AssistFighterInfo>& entered) {
    const int enterRound = getAssistEnterRound();
    const int side = getAssistSide();
    if (round != enterRound || enterRound < 1 || side < 0) return;
    for (Fighter* fighter : mAssistList) {
        if (fighter == nullptr || getFighter(side, fighter->getIndex()) != nullptr) continue;
        if (side != kMySide) {
            addMonster(fighter);
        } else {
            addHero(fighter);
        }
        entered.push_back({fighter->getSide(), fighter->getIndex()});
    }
    clearAssist();
}

void FightModel::tickSide(FightSide side, std::map<int, std::vector<HarmParam>>& harms) {
    // Each buff with its type, read once for the three passes below.
    std::vector<std::pair<AbstractBuff*, int>> buffs;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = getAliveFighter(side, i);
        if (fighter == nullptr || fighter->getVecBuff().empty()) continue;
        std::vector<HarmParam> list;
        if (!fighter->hasBuffType(AbstractBuff::POISON) && !fighter->hasBuffType(AbstractBuff::CURE) &&
            !fighter->hasBuffType(AbstractBuff::BLEED)) {
            harms.emplace(i, std::vector<HarmParam>());
            continue;
        }
        // A bleeding fighter is not cured.
        const bool cured = !fighter->hasBuffType(AbstractBuff::BLEED);
        const struct {
            bool ticks;
            int buffType;
            int harmType;
        } kinds[] = {
            {cured, AbstractBuff::CURE, HarmParam::CURE},
            {true, AbstractBuff::BLEED, HarmParam::BLEED},
            {true, AbstractBuff::POISON, HarmParam::POISON},
        };
        buffs.clear();
        for (AbstractBuff* buff : fighter->getVecBuff()) {
            buffs.emplace_back(buff, buff != nullptr ? buff->getBuffType() : 0);
        }
        // A tick that kills takes the fighter's buffs with it: the snapshot stops there.
        bool alive = true;
        for (const auto& kind : kinds) {
            if (!kind.ticks) continue;
            for (const auto& [buff, type] : buffs) {
                if (!alive) break;
                if (buff == nullptr || type != kind.buffType) continue;
                const int value = buff->doRoundTick();
                fighter->onHarm(value);
                alive = fighter->isAlive();
                list.push_back({i, side, kind.harmType, value, 0});
            }
        }
        harms.emplace(i, std::move(list));
    }
}

void FightModel::onBuffRoundTick(RoundParam& round) {
    tickSide(kMySide, round.myHarms);
    tickSide(kEnemySide, round.enemyHarms);
}

void FightModel::decreaseAllBuffRound(RoundParam& round) {
    for (Fighter* fighter : mHeroList) {
        if (fighter != nullptr) fighter->decreaseBuffRound(round.myBuffUpdates);
    }
    for (Fighter* fighter : mMonsterList) {
        if (fighter != nullptr) fighter->decreaseBuffRound(round.enemyBuffUpdates);
    }
}

const BuffRow* FightModel::getBuffRow(int id) {
    auto found = mBuffRows.find(id);
    if (found == mBuffRows.end()) {
        const RowData* row = rowOrLog(DataManager::getInstance()->searchBuffById(id), "FightModel", DATA_BUFF, id);
        std::unique_ptr<BuffRow> read;
        if (row != nullptr) {
            read = std::make_unique<BuffRow>();
            read->readFrom(*row);
        }
        found = mBuffRows.emplace(id, std::move(read)).first;
    }
    return found->second.get();
}

const SkillRow& FightModel::getSkillRow(int id, const RowData& row) {
    auto found = mSkillRows.find(id);
    if (found == mSkillRows.end()) {
        found = mSkillRows.emplace(id, SkillRow()).first;
        found->second.readFrom(row);
    }
    return found->second;
}

const tagSKILL_EFFECT& FightModel::getSkillEffect(int id, const RowData& row) {
    auto found = mSkillEffects.find(id);
    if (found == mSkillEffects.end()) {
        found = mSkillEffects.emplace(id, tagSKILL_EFFECT()).first;
        found->second.readFrom(row);
    }
    return found->second;
}

int FightModel::getTotalDamage() const {
    int64_t total = 0;
    for (Fighter* fighter : mMonsterList) {
        if (fighter == nullptr) continue;
        total = fightnum::saturatingAdd(total, fightnum::saturatingSub(fighter->getInitialHp(), fighter->getCurrHP()));
    }
    return fightnum::clampToInt(total);
}

int FightModel::getBossDamage() const {
    Fighter* boss = getMonsterByIndex(4);
    return boss != nullptr ? fightnum::clampToInt(fightnum::saturatingSub(boss->getInitialHp(), boss->getCurrHP())) : 0;
}

float FightModel::getCompletionPercent() const {
    int64_t total = 0;
    for (Fighter* fighter : mMonsterList) {
        if (fighter != nullptr) total = fightnum::saturatingAdd(total, fighter->getInitialHp());
    }
    const float whole = static_cast<float>(fightnum::clampToInt(total));
    const float done = static_cast<float>(getTotalDamage());
    // Single precision on purpose: the settlement shows the percent the server computes.
    if (whole == 0.0f) return done > 0.0f ? 100.0f : 0.0f;
    return std::min(100.0f, std::max(0.0f, done / whole * 100.0f));
}
