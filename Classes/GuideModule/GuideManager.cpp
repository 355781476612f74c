#include "GuideModule/GuideManager.h"

bool GuideManager::startGuide(int) { return false; }
