#include "widgets/BossWidgets.h"

#include "BossModule/Screens/BossLayer.h"
#include "MarvellousActive/Screens/MarvellousActiveScene.h"

engine::Node* worldBossWidget() { return BossLayer::create(); }

// No screen of the game opens the best activities' scene: the widget shows it whole, and
// it asks the world for its list.
engine::Node* bestActivitiesWidget() { return MarvellousActiveScene::create(); }
