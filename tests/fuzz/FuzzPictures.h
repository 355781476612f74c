#pragma once

#include <string>

#include "support/fixtures/PictureFile.h"

// The pictures a screen shows, small, under a resource root: found, each is read once and
// kept by the texture cache, where a missing one is looked for in every search path at
// every use.
template <class Names>
void writeFuzzPictures(const std::string& root, const Names& names) {
    for (const char* name : names) support::writePng(root + name, 4, 4);
}
