/*
 * Declares a plunder record row that is filled once from its record at creation; the record itself
 * is not kept, so a changed record needs a new row.
 */
#pragma once

#include <string>

#include "RobModule/RobRecords.h"
#include "engine/ui/Layout.h"

class LayerRob;
class SimpleRichText;

namespace engine {
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The row's widgets, null until init reaches them; date is looked up by name in the layout, while
// the sentence is made in code.
struct tagUI_Rob_Record_Item {
    engine::ui::Layout* root = nullptr;
    SimpleRichText* sentence = nullptr;
    engine::ui::Text* date = nullptr;
};

// One entry of the plunder records.
class RecordItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UIRob/RecordItem.ExportJson";

    static RecordItem* create(tagROB_RECORDS_INFO info);
    virtual bool init(tagROB_RECORDS_INFO info);
    using engine::ui::Layout::init;

    void setLogicParent(LayerRob* parent) { mLogicParent = parent; }
    const tagUI_Rob_Record_Item& ui() const { return mUi; }
    // The record's sentence in the rich text's markup.
    static std::string sentenceOf(const tagROB_RECORDS_INFO& info);

private:
    RecordItem() = default;

    tagUI_Rob_Record_Item mUi;
    LayerRob* mLogicParent = nullptr;
};
