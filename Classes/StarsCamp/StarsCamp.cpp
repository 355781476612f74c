/*
 * Allocates nothing: create hands back null and initUI changes no state.
 */
#include "StarsCamp/StarsCamp.h"

StarsCamp* StarsCamp::create() { return nullptr; }

void StarsCamp::initUI() {}
