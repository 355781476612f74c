#pragma once

#include "devkit/OutputPath.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// Writes the dumps of a run: each one headed by why and when it was taken, on the dump
// stream and, when a folder is given, also as a file of its own there ("dump-001.txt",
// or ".json"), in a folder that is there already.
class DumpWriter {
public:
    // No dump is written over one of `inputs`, files the run reads that lie in the folder
    // under a dump's name: that dump fails the run in its place.
    DumpWriter(std::ostream& out, bool compact, std::string folder, std::vector<OutputPath::Input> inputs = {});

    // `why` is "new scene" or "dump at script line N"; the frame and second of frame time.
    void write(engine::Scene* scene, const std::string& why, long frame, double second);
    int count() const { return count_; }
    // A dump the folder did not take fails the run.
    bool writeFailed() const { return writeFailed_; }

private:
    std::string text(engine::Scene* scene, const std::string& why, long frame, double second) const;

    std::ostream& out_;
    bool compact_;
    std::string folder_;
    std::vector<OutputPath::Input> inputs_;
    int count_ = 0;
    bool writeFailed_ = false;
};
