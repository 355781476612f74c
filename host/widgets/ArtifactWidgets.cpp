#include "widgets/ArtifactWidgets.h"

#include "Artifact/Screens/ArtifactLayer.h"

// The screen asks for the artifacts as it opens; the world answers.
engine::Node* artifactsWidget() { return ArtifactLayer::create(); }
