/*
 * Asks SystemUtils for the font file name on each call.
 */
#include "Widget/UiFont.h"

#include "Utils/Device/SystemUtils.h"
#include "engine/ui/Text.h"

void useUiFont(engine::ui::Text* label) {
    if (label != nullptr) label->setFontName(SystemUtils::getFontFileName());
}
