#pragma once

#include "engine/ext/EditBox.h"

namespace engine {
namespace ui {
class TextField;
}
}  // namespace engine

// A native edit box in the place of a text field of a layout: it takes the field's size,
// place, password mode, length limit, text colour and font size, and the field is
// switched off and hidden. The caller adds the box (normally beside the field).
class EditBoxEx : public engine::ext::EditBox {
public:
    // Null when the box cannot be made.
    static EditBoxEx* create(engine::ui::TextField* field);

    void initWithTextField(engine::ui::TextField* field);

protected:
    EditBoxEx() = default;
};
