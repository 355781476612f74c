#pragma once

#include <string>

class LoopbackUpdateService;

// Sets up a loopback update service from a small JSON script:
//   {"check": {"status": 200, "body": {"result": true, "data": {...}}},
//    "checks": [{"status": 200, "body": {...}}, ...],
//    "packages": {"/pkg/vardel_upgrade_pkg_1.0.1.zip": "packages/1.0.1.zip"},
//    "faults": [{"path": "/pkg/vardel_upgrade_pkg_1.0.1.zip", "fault": "stall", "after": 300}]}
// "checks" are answered first, one per version check, then "check" for every later one.
// A body that is a JSON text is sent as that text; any other body as compact JSON; the
// status defaults to 200. Package files are read relative to `folder`; a fault
// ("stall", "reset" or "close" after so many bytes) applies to the path's next answer.
class UpdateServiceScript {
public:
    // False, with the reason in `error`, when the text is not such a script or a package
    // file can't be read.
    static bool apply(const std::string& text, const std::string& folder, LoopbackUpdateService& service,
                      std::string& error);
};
