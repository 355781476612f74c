/*
 * Declares the result row, which is filled once at creation and offers no setter afterwards.
 */
#pragma once

#include "RobModule/RobRecords.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// Pointers into the row's widget tree; a label may be null when the layout lacks it, so check
// before use.
struct tagUI_Rob_Result_Item {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* index = nullptr;
    engine::ui::Text* coin = nullptr;
    engine::ui::Text* exp = nullptr;
    engine::ui::Text* energy = nullptr;
};

// One attempt of a rob-ten on the result panel.
class RobResultItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UIRob/ResultItem.ExportJson";
    // Items past the third are left out of the row.
    static constexpr int kShownItems = 3;

    static RobResultItem* create(tagROB_RESULT_INFO info);
    virtual bool init(tagROB_RESULT_INFO info);
    using engine::ui::Layout::init;

    const tagUI_Rob_Result_Item& ui() const { return mUi; }

private:
    RobResultItem() = default;

    tagUI_Rob_Result_Item mUi;
};
