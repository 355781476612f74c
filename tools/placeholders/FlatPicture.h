#pragma once

#include <cstdint>
#include <string>

// A picture of one flat grey, as small as its format allows: a PNG of one palette entry at
// one bit a pixel, of that alpha, or a baseline JPEG whose blocks hold no more than their
// (zero) mean. A path ending in .jpg gets a JPEG (opaque), any other a PNG. Makes the missing
// folders; false when the file cannot be written.
bool writeFlatPicture(const std::string& path, int width, int height, uint8_t alpha = 255);
