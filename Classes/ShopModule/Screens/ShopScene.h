#pragma once

#include "engine/Scene.h"

class ShopLayer;

// The shop hub: the treasure box alone (kind 0) or the goods shops under their tabs.
// Pushed, its back button pops; otherwise it builds a new main city.
class ShopScene : public engine::Scene {
public:
    static ShopScene* createScene(int kind, bool pushed);
    bool init() override;
    void onEnter() override;

    int getKind() const { return mKind; }
    bool isPushed() const { return mPushed; }
    ShopLayer* getLayer() const { return mLayer; }

private:
    ShopScene(int kind, bool pushed) : mKind(kind), mPushed(pushed) {}

    int mKind;
    bool mPushed;
    ShopLayer* mLayer = nullptr;
};
