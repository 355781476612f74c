#pragma once

// Rebuilds a file from an old one and a BSDIFF40 patch. `argv` holds "bspatch", the old
// file path, the new file path and the patch file path. Returns a PatchResult code; the
// new file replaces whatever was at its path only once the whole patch has applied.
// Keeps nothing between calls; blocks the calling thread.
int bspatch(const char* const argv[]);
