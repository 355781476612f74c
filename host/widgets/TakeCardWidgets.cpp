/*
 * Creates the card-drawing screen or the gold pool's preview, adding no sample data here.
 */
#include "widgets/TakeCardWidgets.h"

#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "TakeCardModule/Screens/LayerTakeCardView.h"

engine::Node* cardDrawWidget() { return LayerTakeCard::create(false); }

engine::Node* cardPreviewWidget() { return LayerTakeCardView::create(CARD_VIEW_GOLD); }
