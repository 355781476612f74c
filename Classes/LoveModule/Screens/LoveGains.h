#pragma once

#include <functional>
#include <string>

class LoveGoodWillPrize;
struct LOVE_HERO_INFO;

namespace engine {
class Node;
}

// What the affection screens show after a gain: the floating "+n" and the level-up.
namespace lovegains {

constexpr const char* kGainLayoutFile = "Image/UIqingyuan/UIqingyuanAdd.ExportJson";

// A floating text of the gain layout over `parent`, moving up, fading, then `done` and
// gone; `icon` (when given) replaces the layout's picture.
void floatGain(engine::Node* parent, int zOrder, const std::string& text, const char* icon, std::function<void()> done);
// The level-up pop-up of a hero whose goodwill level rose from `oldLevel`: the friendship
// of every level passed joins the store's gift rewards. Null when the level did not rise.
LoveGoodWillPrize* upgradePrize(const LOVE_HERO_INFO& hero);

}  // namespace lovegains
