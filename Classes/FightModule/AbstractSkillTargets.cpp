/*
 * Chooses the positions a skill acts on in a side's grid of three rows of three, where position =
 * row x 3 + column. The range type picks one selector, which asks the model for living fighters
 * and writes positions in hitting order. Selection changes no fighter; it depends on who is alive
 * and, for single and column targets, on the attacker's index in the result. Random selection also
 * uses up draws.
 */
#include <algorithm>

#include "FightModule/AbstractSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"

void AbstractSkill::onTargetSelect(FightSide side, int rangeType, std::vector<int>& out) {
    out.clear();
    switch (rangeType) {
        case 0: selectSingleTarget(side, out); break;
        case 1:
        case 2:
        case 3:
        // The range type doubles as the number of fighters: type 3 draws three.
        case 4: selectRandomTarget(side, rangeType, out); break;
        case 5:
        case 12:
        case 13: selectRowTarget(side, rangeType, out); break;
        case 6: selectColTarget(side, out); break;
        case 7: selectMinHpTarget(side, 1, out); break;
        case 8: selectMaxHpTarget(side, out); break;
        case 9: selectAllTarget(side, rangeType, out); break;
        case 11: selectMySelfTarget(out); break;
        case 14: selectMinPercentTarget(side, 1, out); break;
        case 15: selectMinHpTarget(side, 2, out); break;
        case 16: selectMinPercentTarget(side, 2, out); break;
        case 17: selectMinHpTarget(side, 3, out); break;
        case 18: selectMinPercentTarget(side, 3, out); break;
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: selectAllTarget(side, rangeType, out); break;
        // Any other type, 10 for instance, leaves the list empty, so the use has no targets.
        default: break;
    }
}

// Searches row by row, trying the attacker's own column first in each. An attacker at 4 stands in
// column 1, so the order is 1, 0, 2, then 4, 3, 5, then 7, 6, 8.
void AbstractSkill::selectSingleTarget(FightSide side, std::vector<int>& out) {
    const int attackerIndex = mResult.mAttackerIndex;
    if (attackerIndex < 0) return;
    const int column = attackerIndex % 3;
    for (int row = 0; row < 3; ++row) {
        if (mModel->getAliveFighter(side, row * 3 + column) != nullptr) {
            out.push_back(row * 3 + column);
            return;
        }
        for (int other = 0; other < 3; ++other) {
            if (other != column && mModel->getAliveFighter(side, row * 3 + other) != nullptr) {
                out.push_back(row * 3 + other);
                return;
            }
        }
    }
}

// Expects an empty list: the short path overwrites it and the loop counts what is already in it.
void AbstractSkill::selectRandomTarget(FightSide side, int count, std::vector<int>& out) {
    int candidates[kGridSize];
    int left = 0;
    for (int i = 0; i < kGridSize; ++i) {
        if (mModel->getAliveFighter(side, i) != nullptr) candidates[left++] = i;
    }
    // With too few to choose from, all are taken in position order and no draw is made.
    if (left <= count) {
        out.assign(candidates, candidates + left);
        return;
    }
    while (static_cast<int>(out.size()) < count) {
        const int r = FightRandom::drawIndex(left);
        out.push_back(candidates[r]);
        // Closes the gap so nobody is drawn twice: from 0, 2, 5, 7 a draw of index 1 takes
        // position 2 and leaves 0, 5, 7.
        std::copy(candidates + r + 1, candidates + left, candidates + r);
        --left;
    }
}

// Takes the living fighters of the first row that has any, the rows being tried in the order of
// the type. With type 12, if row 1 is empty and row 2 holds 6 and 8, the result is 6, 8. The list
// must come in empty, or the loop ends at once.
void AbstractSkill::selectRowTarget(FightSide side, int rangeType, std::vector<int>& out) {
    static const int kOrder5[] = {0, 1, 2};
    static const int kOrder12[] = {1, 2, 0};
    static const int kOrder13[] = {2, 1, 0};
    const int* order = rangeType == 12 ? kOrder12 : rangeType == 13 ? kOrder13 : kOrder5;
    for (int i = 0; i < 3 && out.empty(); ++i) {
        for (int column = 0; column < 3; ++column) {
            const int position = order[i] * 3 + column;
            if (mModel->getAliveFighter(side, position) != nullptr) out.push_back(position);
        }
    }
}

// Follows the column of the single target, which need not be the attacker's. If an attacker at 4
// finds only position 2 alive in the front row, the living among 2, 5 and 8 are hit.
void AbstractSkill::selectColTarget(FightSide side, std::vector<int>& out) {
    selectSingleTarget(side, out);
    if (out.empty()) return;
    const int column = out.front() % 3;
    out.clear();
    for (int position = column; position < kGridSize; position += 3) {
        if (mModel->getAliveFighter(side, position) != nullptr) out.push_back(position);
    }
}

void AbstractSkill::selectMaxHpTarget(FightSide side, std::vector<int>& out) {
    Fighter* best = nullptr;
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(side, i);
        // The strict comparison leaves a tie with the lowest position.
        if (fighter != nullptr && (best == nullptr || fighter->getCurrHP() > best->getCurrHP())) best = fighter;
    }
    if (best != nullptr) out.push_back(best->getIndex());
}

void AbstractSkill::selectMinTargets(FightSide side, int count, bool byPercent, std::vector<int>& out) {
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
    // Fewer living fighters than asked for means all of them. HP of 50, 20, 50 with a count of 2
    // gives the 20, then the first 50.
    for (size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i) out.push_back(keyed[i].second->getIndex());
}

void AbstractSkill::selectMinHpTarget(FightSide side, int count, std::vector<int>& out) {
    selectMinTargets(side, count, false, out);
}

void AbstractSkill::selectMinPercentTarget(FightSide side, int count, std::vector<int>& out) {
    selectMinTargets(side, count, true, out);
}

void AbstractSkill::selectAllTarget(FightSide side, int rangeType, std::vector<int>& out) {
    for (int i = 0; i < kGridSize; ++i) {
        Fighter* fighter = mModel->getAliveFighter(side, i);
        if (fighter == nullptr) continue;
        bool keep = true;
        // Types 19 to 22 filter by job and 23 and 24 by sex, while 9 keeps everyone. The job
        // numbers do not follow the order of the types, and a filter that matches nobody yields no
        // targets.
        switch (rangeType) {
            case 19: keep = fighter->getJobTyp() == 4; break;
            case 20: keep = fighter->getJobTyp() == 2; break;
            case 21: keep = fighter->getJobTyp() == 1; break;
            case 22: keep = fighter->getJobTyp() == 3; break;
            case 23: keep = fighter->getSexTyp() == 0; break;
            case 24: keep = fighter->getSexTyp() == 1; break;
            default: break;
        }
        if (keep) out.push_back(i);
    }
}

// Takes no side and does not check for life. onAttack looks the index up on the side aimed at, so
// it means the attacker only when that is its own side.
void AbstractSkill::selectMySelfTarget(std::vector<int>& out) { out.push_back(mResult.mAttackerIndex); }
