#pragma once

#include <json/json.h>

#include <mutex>
#include <string>

namespace engine {

// The persistent key-value settings. One JSON object in "UserDefault.json" under the
// writable path holds every key with a value of its own JSON kind. Each change is
// visible at once and written at once through a temporary file that is synced and
// renamed over the old one, so a crash mid-write leaves the previous file whole.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    // Opens the file under the current writable path; a change of the writable path
    // reopens the store there.
    static UserDefault* getInstance();
    // Drops the in-memory store; the next getInstance reads the file again, as a
    // restart would.
    static void destroyInstance();

    // A key stored with another kind, or not stored, reads as the default. Numbers
    // read across int, float and double (integers only when they fit); bools also
    // read from integers.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // NaN and infinity are refused with a log line; the key keeps its value.
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the file again if an earlier write failed; true when the file is current.
    bool flush();

    const std::string& getFilePath() const { return filePath_; }

private:
    explicit UserDefault(std::string filePath);

    void load();
    const Json::Value* find(const std::string& key) const;
    void store(const std::string& key, const Json::Value& value);
    bool writeFile();

    const std::string filePath_;
    mutable std::mutex mutex_;
    Json::Value values_{Json::objectValue};
    bool dirty_ = false;
};

}  // namespace engine
