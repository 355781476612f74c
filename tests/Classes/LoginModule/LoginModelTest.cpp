/*
 * Checks the login model on its own, without screens or servers: how zones are split into pages,
 * which zone is offered by default, and how updates are ordered and announced. Tests build zone
 * lists with the small helpers, hand them to the model singleton and read back indexes or ids. The
 * saved zone lives in local storage, outside the model, so it is set before the list update that
 * precedes the default check.
 */
#include "LoginModule/LoginModel.h"

#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Storage/CLocalData.h"
#include "engine/UserDefault.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The id is the index written as text, so a saved zone of "2" means index 2 here. Zones beyond the
// end of the statuses list get status 1.
std::vector<tagServerParam> zones(const std::vector<int>& indexes, const std::vector<int>& statuses = {}) {
    std::vector<tagServerParam> list;
    for (size_t i = 0; i < indexes.size(); ++i) {
        tagServerParam zone;
        zone.index = indexes[i];
        zone.id = std::to_string(indexes[i]);
        zone.status = i < statuses.size() ? statuses[i] : 1;
        list.push_back(zone);
    }
    return list;
}

std::vector<int> indexesOf(const std::vector<tagServerParam>& list) {
    std::vector<int> out;
    for (const tagServerParam& zone : list) out.push_back(zone.index);
    return out;
}

// Both ends are included: range(21, 25) gives five numbers. A last below first gives an empty
// list.
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

// Keeps the order of the notices received. The data pointer is read as an int, so this observer
// suits notices that carry an int or null; null is recorded as -1.
class Recorder : public Observer {
public:
    void updateSelf(void* param) override {
        auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        lastIndex = notice->data ? *static_cast<int*>(notice->data) : -1;
    }
    std::vector<int> ids;
    int lastIndex = -1;
};

// The model is a singleton, so it is destroyed on both sides of a test. The folder member is
// constructed before the first destroy and outlives the last one.
class LoginModelTest : public ::testing::Test {
protected:
    LoginModelTest() { LoginModel::destroyInstance(); }
    ~LoginModelTest() override { LoginModel::destroyInstance(); }
    LoginModel* model() { return LoginModel::getInstance(); }

    WritableFolder folder;
};

// The count is the most zones the caller wants from the page, and may be smaller than the page.
struct PageCase {
    std::vector<int> indexes;
    int page;
    int count;
    std::vector<int> expected;
};

// Pages go by zone number, not by position in the list. With 10 missing from 1 to 12, page 1 holds
// nine zones and does not pull 11 forward; in the fourth case 11 is the tenth entry and still
// belongs to page 2. Page 3 of 25 zones covers 21 to 30 and so yields 21 to 25.
TEST_F(LoginModelTest, ZonePagesHoldTenZoneNumbersUpToTheHighest) {
    std::vector<int> withoutTen = range(1, 12);
    withoutTen.erase(withoutTen.begin() + 9);
    const PageCase cases[] = {
        {range(1, 25), 3, 10, range(21, 25)},
        {range(1, 25), 1, 4, range(1, 4)},
        {withoutTen, 1, 10, range(1, 9)},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, 2, 10, {11}},
        {range(1, 5), 1, 0, {}},
    };
    for (const PageCase& c : cases) {
        std::vector<tagServerParam> list = zones(c.indexes);
        model()->updateServerZoneList(&list);
        std::vector<tagServerParam> page;
        model()->getZoneList(c.page, page, c.count);
        EXPECT_EQ(indexesOf(page), c.expected) << "page " << c.page;
    }
    // The count rounds up: 25 needs three pages and 11 needs two, while 10 still fits in one.
    EXPECT_EQ(LoginModel::pageCount(25), 3);
    EXPECT_EQ(LoginModel::pageCount(11), 2);
    EXPECT_EQ(LoginModel::pageCount(10), 1);
}

struct DefaultCase {
    const char* savedZone;
    std::vector<int> statuses;
    int expectedIndex;
};

// Without a usable saved zone the highest status wins, and among equals the highest index:
// statuses 1, 2, 0, 2 give zone 4, and three zeros give zone 3. A saved zone 2 beats zone 4, but a
// saved 7 that is not in the list falls back to the same choice.
TEST_F(LoginModelTest, DefaultZoneIsTheSavedOneElseTheBestOpen) {
    const DefaultCase cases[] = {
        {"", {1, 2, 0, 2}, 4}, {"", {1, 0, 0}, 1}, {"", {0, 0, 0}, 3}, {"2", {1, 2, 0, 2}, 2}, {"7", {1, 2, 0}, 2},
    };
    for (const DefaultCase& c : cases) {
        CLocalData::getInstance()->setStringForKeyValue(LoginModel::kLastZoneKey, c.savedZone);
        std::vector<int> indexes = range(1, static_cast<int>(c.statuses.size()));
        std::vector<tagServerParam> list = zones(indexes, c.statuses);
        model()->updateServerZoneList(&list);
        ASSERT_NE(model()->getDefaultServer(), nullptr);
        EXPECT_EQ(model()->getDefaultServer()->index, c.expectedIndex) << "saved \"" << c.savedZone << "\"";
    }
    // An empty list is a real update, unlike null: it clears the zones, and the default becomes
    // null.
    std::vector<tagServerParam> none;
    model()->updateServerZoneList(&none);
    EXPECT_EQ(model()->getDefaultServer(), nullptr);
}

// Earlier builds saved the zone entered last under the settings key "data_7", enciphered
// ("0133" holds "2"): the zone a player chose before an update is still offered first.
TEST_F(LoginModelTest, TheZoneAnEarlierBuildSavedIsStillTheDefault) {
    // Written straight to the settings store, past CLocalData, so that the model meets the value
    // in its stored form.
    engine::UserDefault::getInstance()->setStringForKey("data_7", "0133");
    std::vector<tagServerParam> list = zones(range(1, 4), {1, 2, 0, 2});
    model()->updateServerZoneList(&list);
    ASSERT_NE(model()->getDefaultServer(), nullptr);
    EXPECT_EQ(model()->getDefaultServer()->index, 2) << "not the best open zone, 4";
}

TEST_F(LoginModelTest, UpdatesSortReplaceAndAnnounce) {
    Recorder recorder;
    model()->addObserver(&recorder);
    std::vector<tagServerParam> list = zones({3, 1, 12});
    model()->updateServerZoneList(&list);
    EXPECT_EQ(indexesOf(model()->getServerList()), (std::vector<int>{1, 3, 12}));
    EXPECT_EQ(recorder.lastIndex, 12);

    std::vector<tagHistoryRoleParam> history(3);
    history[0].id = "3";
    history[1].id = "12";
    history[2].id = "7";
    model()->updateHistoryRoleList(&history);
    std::vector<std::string> ids;
    for (const tagHistoryRoleParam& zone : model()->getHistoryRoleList()) ids.push_back(zone.id);
    // The expected order is neither the input order 3, 12, 7 nor ascending by number.
    EXPECT_EQ(ids, (std::vector<std::string>{"12", "3", "7"}));

    // Null is ignored without a notice: the recorder still holds just the two ids from the real
    // updates.
    model()->updateServerZoneList(nullptr);
    model()->updateHistoryRoleList(nullptr);
    EXPECT_EQ(recorder.ids, (std::vector<int>{LoginModel::kNotifyZoneList, LoginModel::kNotifyHistoryRoles}));
    // The recorder is a local, while the model lives until the fixture's destructor, so it has to
    // be unregistered before it goes out of scope.
    model()->removeObserver(&recorder);
}

}  // namespace
