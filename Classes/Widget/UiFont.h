#pragma once

namespace engine::ui {
class Text;
}

// Gives a label the game's UI font; null is ignored. A dress-up for widget tables.
void useUiFont(engine::ui::Text* label);
