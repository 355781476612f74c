#pragma once

namespace engine {
namespace ui {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace ui
}  // namespace engine
