#pragma once

#include <string>

#include "support/TempFolder.h"

// A fresh writable path for one test, with the settings store opened there; the previous
// path comes back and the folder goes when it ends.
class WritableFolder {
public:
    WritableFolder();
    ~WritableFolder();
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;

    // Ends with "/".
    const std::string& path() const { return path_; }
    // The settings file's text.
    std::string settingsFileText() const;
    // Drops the settings store so the next use reads the file, as a restart would.
    static void reopenSettings();
    // At the process's end the engine may be gone already: the folder then goes without
    // touching it.
    void leaveEngineAlone() { restoresEngine_ = false; }

private:
    TempFolder folder_{"vardel-writable"};
    std::string path_;
    std::string savedWritablePath_;
    bool restoresEngine_ = true;
};
