#pragma once

// What the patcher hands back to its caller. Nothing in the patcher ends the process:
// every failure has its own code, and only kPatchApplied leaves a new file in place.
enum PatchResult : int {
    kPatchApplied = 0,
    kPatchUnopenable = -1,     // the patch file can't be opened
    kPatchCorrupt = -2,        // bad header, control values out of bounds, damaged or short streams
    kPatchReadFailed = -3,     // reading, seeking or closing the patch file failed
    kPatchDecoderFailed = -4,  // the bzip2 reader could not start
    kOldFileFailed = -5,       // the old file can't be read
    kNewSizeRefused = -6,      // the header asks for a new file far larger than the old one
    kOutOfMemory = -7,
    kNewFileFailed = -8,    // the new file can't be written or moved into place
    kMissingArgument = -9,  // a path is missing
};
