#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <functional>

namespace engine {
class Scene;
namespace ui {
class Layout;
}
}  // namespace engine

// The not-enough-gold dialog: its layout's message, a dismiss button and a recharge
// button. It swallows every touch while shown.
class CustomGoldTips : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UImall/UImall_notenough.ExportJson";

    // The recharge screen the recharge button pushes (the VIP screens make it; the
    // application installs the maker). Without one the button only closes the dialog.
    using RechargeSceneMaker = std::function<engine::Scene*()>;
    static void setRechargeSceneMaker(RechargeSceneMaker maker);

    static CustomGoldTips* create();
    bool init() override;

    engine::ui::Layout* getRoot() const { return mRoot; }

protected:
    CustomGoldTips() = default;

private:
    void initUI();

    engine::ui::Layout* mRoot = nullptr;
};
