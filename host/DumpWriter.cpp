/*
 * Numbers each dump, renders it as compact text or indented JSON, and sends it to the stream
 * before trying the folder. The stream therefore has the dump even when its file is refused or
 * cannot be written. Such a failure sets a flag that nothing here clears, and later dumps are
 * still tried.
 */
#include "DumpWriter.h"

#include "TreeDump.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <utility>

DumpWriter::DumpWriter(std::ostream& out, bool compact, std::string folder, std::vector<OutputPath::Input> inputs)
    : out_(out), compact_(compact), folder_(std::move(folder)), inputs_(std::move(inputs)) {
    // Empty stays empty, since it means no files; "out" becomes "out/" so that a file name can be
    // appended.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string DumpWriter::text(engine::Scene* scene, const std::string& why, long frame, double second) const {
    if (compact_) {
        char header[160];
        std::snprintf(header, sizeof(header), "# dump %d: %s, frame %ld, %.2f s\n", count_, why.c_str(), frame, second);
        return header + (scene ? TreeDump::compact(scene) : std::string("(no scene)\n"));
    }
    Json::Value dump(Json::objectValue);
    Json::Value& header = dump["dump"];
    header["number"] = count_;
    header["why"] = why;
    header["frame"] = static_cast<Json::Int64>(frame);
    header["second"] = second;
    // With no scene the member is left out, while the compact form says so in words.
    if (scene) dump["scene"] = TreeDump::describe(scene);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, dump) + "\n";
}

void DumpWriter::write(engine::Scene* scene, const std::string& why, long frame, double second) {
    // Counted before rendering, so the header and the file name agree: the first dump is 1, in
    // dump-001.
    ++count_;
    const std::string dump = text(scene, why, frame, second);
    out_ << dump << std::endl;
    if (folder_.empty()) return;
    char name[32];
    std::snprintf(name, sizeof(name), "dump-%03d.%s", count_, compact_ ? "txt" : "json");
    const std::string over = OutputPath::refusal("the dump", folder_ + name, inputs_);
    if (!over.empty()) {
        engine::log("host: %s dump folder", over.c_str());
        writeFailed_ = true;
        return;
    }
    std::ofstream file(folder_ + name, std::ios::binary);
    if (file << dump) return;
    engine::log("host: cannot write the dump %s%s", folder_.c_str(), name);
    writeFailed_ = true;
}
