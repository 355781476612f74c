#pragma once

namespace support {

// The engine's end fails the running test instead of ending the program, so a test that
// pops the last scene is reported and the tests after it still run. Every test starts
// with it, and a fresh engine puts it back after the director's reset.
void guardEngineExit();

}  // namespace support
