#pragma once

#include <string>

#include "Utils/Model/SingleInstance.h"

// The few values the game remembers between runs, kept in the engine's settings under
// "data_<n>" in a masked form. Values of 256 bytes or more are refused: the stored form
// holds the length in one byte.
class CLocalData : public SingleInstance<CLocalData> {
public:
    // False (nothing stored, a log line) when the value is too long.
    bool setStringForKeyValue(int key, const std::string& value) const;
    void setIntegerForKeyValue(int key, int value) const;
    void setBoolForKeyValue(int key, bool value) const;

    std::string getStringForKeyValue(int key, const std::string& defaultValue) const;
    std::string getStringForKeyValue(int key) const;
    int getIntegerForKeyValue(int key, int defaultValue) const;
    int getIntegerForKeyValue(int key) const;
    bool getBoolForKeyValue(int key, bool defaultValue) const;
    bool getBoolForKeyValue(int key) const;

    // The stored form; empty for a text of 256 bytes or more.
    std::string EncryptData(const char* text) const;
    // The text of a stored form; empty when it is not well formed.
    std::string CrevasseData(const char* stored) const;

    static constexpr size_t kMaxValueLength = 255;

private:
    friend class SingleInstance<CLocalData>;
    CLocalData() = default;
};
