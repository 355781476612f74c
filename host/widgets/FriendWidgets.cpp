/*
 * Hands the caller a newly created friends window, unfilled by this code.
 */
#include "widgets/FriendWidgets.h"

#include "FriendModule/Screens/LayerFriend.h"

engine::Node* worldFriendWindow() { return LayerFriend::create(); }
