/*
 * Creates empty artifact records whose first reference the autorelease pool drops.
 */
#include "Artifact/ArtifactParam.h"

ArtifactParam* ArtifactParam::create() {
    auto* artifact = new ArtifactParam();
    artifact->autorelease();
    return artifact;
}
