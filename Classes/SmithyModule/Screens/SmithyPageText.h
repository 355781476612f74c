#pragma once

namespace engine::ui {
class Text;
}

// What the smithy pages set up alike.
namespace smithy_page {

// A text in the UI font, empty until its page fills it.
void emptyText(engine::ui::Text* label);
// The equipment row's stars; 0, logged under the caller's name, for a missing row.
int stars(int templateId, const char* caller);

}  // namespace smithy_page
