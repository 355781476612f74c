#pragma once

// Where the hot update keeps its state: the local-store keys of the versions it tracks,
// and its folder below the writable path.
namespace UpdateStore {

constexpr int kInstalledVersionKey = 2;   // the installed package's version
constexpr int kCurrentVersionKey = 3;     // the resources' version, updates included
constexpr int kDownloadedVersionKey = 4;  // the version whose package is downloaded and verified

constexpr const char* kFolder = "Kestu/Vardel/Update/";
// Unpacked resources, first in the search paths.
constexpr const char* kResourcesFolder = "Kestu/Vardel/Update/Resources/";

}  // namespace UpdateStore
