#pragma once

#include "Utils/Screen/ModalLayer.h"

namespace engine::ui {
class Layout;
}

// The not-enough-gold dialog: its layout's message, a dismiss button and a recharge
// button. It swallows every touch while shown.
class CustomGoldTips : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UImall/UImall_notenough.ExportJson";

    static CustomGoldTips* create();
    bool init() override;

    engine::ui::Layout* getRoot() const { return mRoot; }

protected:
    CustomGoldTips() = default;

private:
    void initUI();

    engine::ui::Layout* mRoot = nullptr;
};
