#pragma once

namespace engine {
class Node;
}

// The limited-time hero event on a sample hero-draw event drawing for a day more, featuring
// the Blade: score 150 of boxes at 100, 200 and 300 (the first claimed), a ranking of four
// and two rank bands.
engine::Node* limitedHeroWidget();
// Its result layers over a ten-draw of that event, and of a box-opening one.
engine::Node* limitedHeroCardsWidget();
engine::Node* limitedHeroBoxesWidget();
// The preview of the event's last box.
engine::Node* limitedHeroBoxPreviewWidget();
