#pragma once

#include <ctime>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// Outlines a label with four copies of its text drawn behind it, `width` points off in
// each direction; calling it again replaces the outline. The copies hold the text of the
// moment, so a caller that changes the text calls this again.
void setTextAddStroke(engine::ui::Text* text, const engine::Color3B& color, float width);
// The same, unless the label already has that outline of the text, font and size it shows:
// screens drawn again with every reply mostly show the texts they show.
void outlineIfChanged(engine::ui::Text* text, const engine::Color3B& color, float width);
// Sets the label's text and then outlines it, so the copies always hold the text shown;
// every caller that changes an outlined label's text goes through this.
void setTextOutlined(engine::ui::Text* text, const std::string& string, const engine::Color3B& color, float width);
// Sets the text of a label that is outlined only in some states, dropping the copies an
// earlier outline left, which would hold the old text.
void setTextWithoutOutline(engine::ui::Text* text, const std::string& string);
// Sets the text of a label and draws the outline it has, if any, again in its colour and
// width around the new text; a plain label stays plain.
void setTextKeepingOutline(engine::ui::Text* text, const std::string& string);
// True for the name of one of those copies, so a reader of the node tree can tell them.
bool isTextStrokeCopyName(const std::string& name);
// The outline a label has, read from its copies alone: how many it has (four, or none on a
// plain label), their colour, and its width, half the distance between the left and right
// copies.
struct TextOutline {
    int copies = 0;
    engine::Color4B colour{0, 0, 0, 0};
    float width = 0;
};
TextOutline outlineOf(const engine::ui::Text* label);
// Grey or normal drawing of a sprite (or an image's inner sprite); null is ignored.
void setSpriteGray(engine::Node* node, bool gray);
void setImageGray(engine::ui::ImageView* image, bool gray);

// The device clock and local time zone, not the server clock.
long secondNow();
// Milliseconds for the timing lines of debug logs: only differences over short spans mean
// anything (the seconds part wraps in 32 bits).
float getCurrTime();
// Local time of now with the full year and the month counted from 1.
std::tm getNowTime();
// "hh<sep>mm<sep>ss", hours not wrapped at 24; empty for a negative count.
std::string formatTime(int seconds, char separator);
// Month, month word, day, day word, hh:mm of a Unix time in local time (reversed for
// channel 1006).
std::string convertCurrDateBycSec(long seconds);
