#include "FightModule/AbstractSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"

std::vector<int> AbstractSkill::onTargetSelect(FightSide side, int rangeType) {
    switch (rangeType) {
        case 0: return selectSingleTarget(side);
        case 1: case 2: case 3: case 4: return selectRandomTarget(side, rangeType);
        case 5: case 12: case 13: return selectRowTarget(side, rangeType);
        case 6: return selectColTarget(side);
        case 7: return selectMinHpTarget(side, 1);
        case 8: return selectMaxHpTarget(side);
        case 9: return selectAllTarget(side, rangeType);
        case 11: return selectMySelfTarget();
        case 14: return selectMinPercentTarget(side, 1);
        case 15: return selectMinHpTarget(side, 2);
        case 16: return selectMinPercentTarget(side, 2);
        case 17: return selectMinHpTarget(side, 3);
        case 18: return selectMinPercentTarget(side, 3);
        case 19: case 20: case 21: case 22: case 23: case 24: return selectAllTarget(side, rangeType);
        default: return {};
    }
}

std::vector<int> AbstractSkill::selectSingleTarget(FightSide side) {
    const int attackerIndex = mResult.mAttackerIndex;
    if (attackerIndex < 0) return {};
    const int column = attackerIndex % 3;
    for (int row = 0; row < 3; ++row) {
        if (mModel->getAliveFighter(side, row * 3 + column) != nullptr) return {row * 3 + column};
        for (int other = 0; other < 3; ++other) {
            if (other != column && mModel->getAliveFighter(side, row * 3 + other) != nullptr) return {row * 3 + other};
        }
    }
    return {};
}

std::vector<int> AbstractSkill::selectRandomTarget(FightSide side, int count) {
    std::vector<int> candidates;
    for (int i = 0; i < kGridSize; ++i) {
        if (mModel->getAliveFighter(side, i) != nullptr) candidates.push_back(i);
    }
    if (static_cast<int>(candidates.size()) <= count) return candidates;
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < count) {
        const int r = FightRandom::drawIndex(static_cast<int>(candidates.size()));
        chosen.push_back(candidates[static_cast<size_t>(r)]);
        candidates.erase(candidates.begin() + r);
    }
    return chosen;
}

std::vector<int> AbstractSkill::selectRowTarget(FightSide side, int rangeType) {
    static const int kOrder5[] = {0, 1, 2};
    static const int kOrder12[] = {1, 2, 0};
    static const int kOrder13[] = {2, 1, 0};
    const int* order = rangeType == 12 ? kOrder12 : rangeType == 13 ? kOrder13 : kOrder5;
    for (int i = 0; i < 3; ++i) {
        std::vector<int> row;
        for (int column = 0; column < 3; ++column) {
            const int position = order[i] * 3 + column;
            if (mModel->getAliveFighter(side, position) != nullptr) row.push_back(position);
        }
        if (!row.empty()) return row;
    }
    return {};
}

std::vector<int> AbstractSkill::selectColTarget(FightSide side) {
    const std::vector<int> single = selectSingleTarget(side);
    if (single.empty()) return {};
    const int column = single.front() % 3;
    std::vector<int> list;
    for (int position = column; position < kGridSize; position += 3) {
        if (mModel->getAliveFighter(side, position) != nullptr) list.push_back(position);
    }
    return list;
}

std::vector<int> AbstractSkill::selectMaxHpTarget(FightSide side) {
    Fighter* best = nullptr;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(side, i);
        if (fighter != nullptr && (best == nullptr || fighter->getCurrHP() > best->getCurrHP())) best = fighter;
    }
    if (best == nullptr) return {};
    return {best->getIndex()};
}

std::vector<int> AbstractSkill::selectMinTargets(FightSide side, int count, bool byPercent) {
    std::vector<Fighter*> alive;
    mModel->getAllAliveFighter(side, alive);
    // At most nine: an insertion sort on keys read once keeps equal ones in list order.
    std::vector<std::pair<long double, Fighter*>> keyed;
    keyed.reserve(alive.size());
    for (Fighter* fighter : alive) {
        const long double key = byPercent ? static_cast<long double>(fighter->getPercentHP())
                                          : static_cast<long double>(fighter->getCurrHP());
        auto place = keyed.end();
        while (place != keyed.begin() && (place - 1)->first > key) --place;
        keyed.insert(place, {key, fighter});
    }
    std::vector<int> list;
    for (size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i) list.push_back(keyed[i].second->getIndex());
    return list;
}

std::vector<int> AbstractSkill::selectMinHpTarget(FightSide side, int count) {
    return selectMinTargets(side, count, false);
}

std::vector<int> AbstractSkill::selectMinPercentTarget(FightSide side, int count) {
    return selectMinTargets(side, count, true);
}

std::vector<int> AbstractSkill::selectAllTarget(FightSide side, int rangeType) {
    std::vector<int> list;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(side, i);
        if (fighter == nullptr) continue;
        bool keep = true;
        switch (rangeType) {
            case 19: keep = fighter->getJobTyp() == 4; break;
            case 20: keep = fighter->getJobTyp() == 2; break;
            case 21: keep = fighter->getJobTyp() == 1; break;
            case 22: keep = fighter->getJobTyp() == 3; break;
            case 23: keep = fighter->getSexTyp() == 0; break;
            case 24: keep = fighter->getSexTyp() == 1; break;
            default: break;
        }
        if (keep) list.push_back(i);
    }
    return list;
}

std::vector<int> AbstractSkill::selectMySelfTarget() { return {mResult.mAttackerIndex}; }
