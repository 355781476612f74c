#pragma once

#include <string>

namespace engine {
class Node;
}

// The limited-time hero event over the world's event, its score and ranking.
engine::Node* limitedHeroWidget();
// Empty when the world's event list holds an event with score boxes; else a line naming what
// it lacks.
std::string limitedHeroNeeds();
// The world's event as one of opening boxes (chosen), for the draw taken after it.
void openBoxEvent();
// Its result layers over the world's draw as a ten-draw (chosen): of the hero event, and of
// the event as one of boxes.
engine::Node* limitedHeroCardsWidget();
engine::Node* limitedHeroBoxesWidget();
// The preview of the event's last box.
engine::Node* limitedHeroBoxPreviewWidget();
