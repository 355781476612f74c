#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"

#include <string>

namespace engine::ui {
class ImageView;
}

// The item's detail tip a tap on an item icon opens: name in its quality colour, kind (or
// equipment part), the count owned and the description, on a panel sized to it. Any tap
// closes it.
class ItemTipInfo : public ModalLayer {
public:
    static constexpr float kPanelWidth = 320.0f;

    static ItemTipInfo* create(int id);

    void initUi(int id);
    static engine::Color3B getItemQuaColor(int qua);
    std::string getItemTypeStr(int kind) const;
    static std::string getPartTypeStr(int part);

    engine::ui::ImageView* getPanel() const { return mPanel; }

protected:
    ItemTipInfo() = default;

private:
    int mId = -1;
    engine::ui::ImageView* mPanel = nullptr;
};
