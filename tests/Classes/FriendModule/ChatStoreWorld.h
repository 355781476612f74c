/*
 * Gives chat tests a fresh engine, a small text table and a known player, then lets them add
 * private lines with privateLine() and log in again with becomeRole().
 */
#pragma once

#include "DataCollection.h"
#include "FriendModule/FriendModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/WritableFolder.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The chat store of a role "zone-1-role-9" whose player is 9, in a writable folder of its own.
class ChatStoreWorld : public ::testing::Test {
protected:
    static constexpr int kPlayer = 9;
    static constexpr const char* kRole = "zone-1-role-9";

    ChatStoreWorld() {
        support::freshEngine();
        // Written before DataManager is dropped, so that its next instance finds this table.
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10124,Me\n");
        DataManager::destroyInstance();
        becomeRole(kRole, kPlayer);
    }
    ~ChatStoreWorld() override { DataCollection::clearData(); }

    // The store as a new login of that role makes it.
    static void becomeRole(const std::string& identity, int player) {
        // The old model goes first; the next model() call then finds the new identity and player
        // id in place.
        FriendModel::destroyInstance();
        CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, identity);
        MainModel::getInstance()->getMainParam()->id = player;
    }
    // Fetched anew on each call, because becomeRole() destroys the instance and a kept pointer
    // would dangle.
    static FriendModel* model() { return FriendModel::getInstance(); }
    // A line written by the player must name its receiver, since the default is the player. All
    // lines share one date, so only call order tells them apart.
    static void privateLine(int from, const std::string& text, int to = kPlayer, int isFriend = 0) {
        model()->addPrivateChatMessage(from, CHAT_TYPE_PRIVATE, text, "P" + std::to_string(from),
                                       "2026-12-31 10:00:00", 1, 2, 3, to, isFriend);
    }
    static std::vector<std::string> contents(const std::vector<CHAT_CONTENT>& lines) {
        std::vector<std::string> out;
        for (const CHAT_CONTENT& one : lines) out.push_back(one.strContent);
        return out;
    }

    WritableFolder writable;
    TableFolder folder;
    engine::LogCapture logs;
};
