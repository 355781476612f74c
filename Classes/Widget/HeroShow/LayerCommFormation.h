#pragma once

#include "ArenaModule/PvpPlayerData.h"
#include "Utils/Screen/ModalLayer.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// Another player's card: avatar with level, name, guild, fighting power, VIP mark and the
// heroes of the line-up with their stars and quality marks. Everything is drawn once, from
// a copy of the record.
class LayerCommFormation : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UICommFormation/UICommFormation.ExportJson";
    static constexpr const char* kLayoutGroup = "UICommFormation";
    static constexpr float kLineupScale = 0.8f;

    // Null when the base cannot be made. The caller shows it.
    static LayerCommFormation* create(PVP_PLAYER_DATA data);
    bool initUi(PVP_PLAYER_DATA data);

    void onExit() override;

protected:
    LayerCommFormation() = default;

private:
    void showPlayer(const PVP_PLAYER_DATA& data);
    void showLineup(const PVP_PLAYER_DATA& data);

    engine::ui::Widget* mRoot = nullptr;
};
