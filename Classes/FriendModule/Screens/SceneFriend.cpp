/*
 * Wraps the friends window in a scene of its own.
 */
#include "FriendModule/Screens/SceneFriend.h"

#include "FriendModule/Screens/LayerFriend.h"
#include "engine/CreateHelper.h"

SceneFriend* SceneFriend::create() { return engine::createInitialised(new SceneFriend()); }

bool SceneFriend::init() {
    if (!engine::Scene::init()) return false;
    mLayer = LayerFriend::create();
    // Without a layer init still succeeds, so getLayer() may return null.
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}
