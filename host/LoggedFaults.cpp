/*
 * Picks findings out of captured log lines: take() passes them in order to findingOf(), which
 * sorts them by their wording and may note a missing file in missingFiles_. Later lines about a
 * noted file can then be dropped as repeats, so lines must be fed in the order they were logged.
 */
#include "LoggedFaults.h"

#include "engine/Log.h"

namespace {

bool startsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

bool has(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

bool endsWith(const std::string& line, const std::string& end) {
    return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}

const std::string kFileNotFound = "armature file not found: ";
const std::string kUndescribed = "no registered file describes armature ";
const std::string kSkeleton = "skeleton ";

}  // namespace

LoggedFaults::LoggedFaults() : capture_(std::make_unique<engine::LogCapture>(true)) {}

// Defined here because the header only forward-declares LogCapture, and unique_ptr needs the full
// type to delete it.
LoggedFaults::~LoggedFaults() = default;

bool LoggedFaults::tellsMissingAnimation(const std::string& line) {
    if (startsWith(line, kFileNotFound)) {
        missingFiles_.insert(line.substr(kFileNotFound.size()));
        return true;
    }
    // An armature made without its file says so again as it is made and played: the
    // missing file is the one finding.
    if (startsWith(line, kUndescribed)) {
        // For "Hero" this is "/Hero.ExportJson", so a missing "ui/Hero.ExportJson" silences the
        // line; the slash keeps "BigHero.ExportJson" from matching.
        const std::string file = "/" + line.substr(kUndescribed.size()) + ".ExportJson";
        for (const std::string& missing : missingFiles_) {
            if (endsWith(missing, file)) return false;
        }
        return true;
    }
    if (startsWith(line, kSkeleton) && has(line, " not found, the animation stays empty")) {
        missingFiles_.insert(line.substr(kSkeleton.size(), line.find(' ', kSkeleton.size()) - kSkeleton.size()));
        return true;
    }
    // A skeleton without its file has no animation to play either.
    const size_t noAnimation = line.find(": no animation ");
    // For "a.json: no animation run" this looks up "a.json", the form in which the skeleton branch
    // above stored it.
    if (noAnimation != std::string::npos) return missingFiles_.count(line.substr(0, noAnimation)) == 0;
    return startsWith(line, "armature ") && has(line, " has no movement ") && !has(line, "(no file describes it)");
}

std::string LoggedFaults::findingOf(const std::string& line) {
    // The host's own lines quote these.
    if (startsWith(line, "host: ")) return "";
    if (has(line, ": missing table row ")) return "check missing-row: " + line;
    if (tellsMissingAnimation(line)) return "check missing-animation: " + line;
    return "";
}

std::vector<std::string> LoggedFaults::take() {
    std::vector<std::string> found;
    for (const std::string& line : capture_->lines()) {
        std::string finding = findingOf(line);
        if (!finding.empty()) found.push_back(std::move(finding));
    }
    // Clearing keeps a line from being reported twice; missingFiles_ stays, so repeats are still
    // recognised in later calls.
    capture_->clear();
    return found;
}
