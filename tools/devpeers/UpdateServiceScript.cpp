/*
 * Loads a loopback update service from a JSON script in a fixed order: the standing version check,
 * the queued ones, the package files, then the faults on package paths. Each entry is checked just
 * before it is handed over, and the first bad one ends the work with false, leaving the earlier
 * ones set.
 */
#include "UpdateServiceScript.h"
#include "ScriptedAnswer.h"

#include "Utils/Text/JsonReader.h"
#include "devkit/WholeFile.h"
#include "support/peers/LoopbackUpdateService.h"

#include <json/json.h>


bool UpdateServiceScript::apply(const std::string& text, const std::string& folder, LoopbackUpdateService& service,
                                std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the update script is not a JSON object";
        return false;
    }
    int status = 200;
    std::string body;
    std::string why;
    if (reply::has(root, "check")) {
        if (!readScriptedAnswer(root["check"], status, body, why)) {
            error = "a version check answer " + why;
            return false;
        }
        service.answerCheck(status, body);
    }
    for (const Json::Value& answer : reply::array(root, "checks")) {
        if (!readScriptedAnswer(answer, status, body, why)) {
            error = "a version check answer " + why;
            return false;
        }
        // Queued in the order of the script's array.
        service.queueCheck(status, body);
    }
    const Json::Value& packages = reply::object(root, "packages");
    for (const std::string& path : packages.getMemberNames()) {
        const std::string file = reply::asString(packages[path]);
        std::string bytes;
        // A file starting with "/" is taken as it stands. Otherwise the names are simply joined,
        // so folder must be empty or end in "/": "dev/" and "a.zip" give "dev/a.zip".
        const std::string location = !file.empty() && file[0] == '/' ? file : folder + file;
        // readWholeFile() returns a reason, empty on success. It comes last so that nothing is
        // read for a bad path or an empty name.
        if (path.empty() || path[0] != '/' || file.empty() || !readWholeFile(location, bytes).empty()) {
            error = "package \"" + path + "\" needs a path starting with \"/\" and a readable file";
            return false;
        }
        service.addPackage(path, bytes);
    }
    for (const Json::Value& fault : reply::array(root, "faults")) {
        const std::string kind = reply::toString(fault, "fault");
        const long long after = reply::toInt64(fault, "after", 0);
        const std::string path = reply::toString(fault, "path");
        const bool known = kind == "stall" || kind == "reset" || kind == "close";
        if (!known || path.empty() || after < 0) {
            error = "a fault needs a \"path\", a \"fault\" of stall, reset or close and an \"after\" of 0 or more";
            return false;
        }
        // Close is what remains, because other kinds were refused above.
        const LoopbackUpdateService::Fault chosen = kind == "stall"   ? LoopbackUpdateService::Fault::Stall
                                                    : kind == "reset" ? LoopbackUpdateService::Fault::Reset
                                                                      : LoopbackUpdateService::Fault::Close;
        // after is not negative here, so the cast keeps its value.
        service.queuePackageFault(path, chosen, static_cast<size_t>(after));
    }
    return true;
}
