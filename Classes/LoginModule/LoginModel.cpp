/*
 * Keeps the zone and role lists sorted, tells observers of each new list and picks zones for the
 * login screens. getValidServer relies on the order that updateServerZoneList leaves: it scans
 * from the back to find the highest index first.
 */
#include "LoginModule/LoginModel.h"

#include "Utils/Storage/CLocalData.h"

#include <algorithm>

void LoginModel::updateServerZoneList(const std::vector<tagServerParam>* list) {
    if (!list) return;
    mServerList = *list;
    std::sort(mServerList.begin(), mServerList.end(),
              [](const tagServerParam& a, const tagServerParam& b) { return a.index < b.index; });
    // With no zone there is no highest number: the screen builds no page from 0.
    int lastIndex = mServerList.empty() ? 0 : mServerList.back().index;
    notifyChange(kNotifyZoneList, &lastIndex);
}

void LoginModel::updateHistoryRoleList(const std::vector<tagHistoryRoleParam>* list) {
    if (!list) return;
    mHistoryRoleList = *list;
    std::sort(mHistoryRoleList.begin(), mHistoryRoleList.end(),
              [](const tagHistoryRoleParam& a, const tagHistoryRoleParam& b) { return a.id < b.id; });
    notifyChange(kNotifyHistoryRoles);
}

tagServerParam* LoginModel::getDefaultServer() {
    const std::string lastZone = CLocalData::getInstance()->getStringForKeyValue(kLastZoneKey);
    if (!lastZone.empty()) {
        for (tagServerParam& zone : mServerList) {
            if (zone.id == lastZone) return &zone;
        }
    }
    return getValidServer();
}

tagServerParam* LoginModel::getValidServer() {
    if (mServerList.empty()) return nullptr;
    // With statuses 2, 2, 1, 0 in index order this loop takes the second zone. With 1, 1, 0 it
    // finds none, and the next loop takes the second zone.
    for (auto it = mServerList.rbegin(); it != mServerList.rend(); ++it) {
        if (it->status == 2) return &*it;
    }
    for (auto it = mServerList.rbegin(); it != mServerList.rend(); ++it) {
        if (it->status != 0) return &*it;
    }
    return &mServerList.back();
}

int LoginModel::pageCount(int lastIndex) {
    if (lastIndex <= 0) return 0;
    // Rounds up, so that a part-filled page counts: 20 gives 2 pages and 21 gives 3.
    return lastIndex / kZonesPerPage + (lastIndex % kZonesPerPage > 0 ? 1 : 0);
}

void LoginModel::getZoneList(int page, std::vector<tagServerParam>& out, int count) const {
    if (mServerList.empty() || count <= 0) return;
    // Page 2 covers the numbers 11 to 20. These are zone numbers, not positions in the list, so a
    // gap in the numbering makes a shorter page.
    const int low = (page - 1) * kZonesPerPage;
    const int high = page * kZonesPerPage;
    int appended = 0;
    for (const tagServerParam& zone : mServerList) {
        if (appended == count) break;
        if (zone.index > low && zone.index <= high) {
            out.push_back(zone);
            ++appended;
        }
    }
}

void LoginModel::setServerParam(const tagServerParam& param) {
    mServerParam.clear();
    mServerParam = param;
}
