/*
 * Keeps the settings as one JSON object in memory and rewrites the whole file on each change.
 * Setters end in store, which skips unchanged values and otherwise calls writeFile; getters look
 * the key up with find and convert by the stored kind. instanceMutex guards the singleton, mutex_
 * the values and dirty_. dirty_ stays set after a failed write, so the next setter, delete or
 * flush tries again.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace engine {

namespace {

std::mutex instanceMutex;
std::unique_ptr<UserDefault> instance;

// Compares the exact stored type, because JsonCpp's isInt also accepts a real such as 3.0.
bool isInteger(const Json::Value& value) { return value.type() == Json::intValue || value.type() == Json::uintValue; }

bool isNumber(const Json::Value& value) { return isInteger(value) || value.type() == Json::realValue; }

bool writeAll(int fd, const std::string& data) {
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t put = ::write(fd, data.data() + written, data.size() - written);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again. A short write just moves the offset on.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += static_cast<size_t>(put);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/data/UserDefault.json" gives "/data/"; a bare file name means the current folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: by now the rename has happened, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    const std::string path = FileUtils::getInstance()->getWritablePath() + kFileName;
    std::lock_guard<std::mutex> lock(instanceMutex);
    // A pointer from an earlier call dies here when the writable path has changed, so callers
    // should ask again rather than keep one.
    if (!instance || instance->filePath_ != path) instance.reset(new UserDefault(path));
    return instance.get();
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    instance.reset();
}

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) { load(); }

// Runs only from the constructor, before another thread can see the object, so it takes no lock.
void UserDefault::load() {
    std::ifstream in(filePath_, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // A missing, unreadable or empty file all end up here, and values_ stays the empty object.
    if (text.empty()) {
        log("UserDefault: no settings in %s, starting empty", filePath_.c_str());
        return;
    }
    Json::Value root;
    // Parsed into a local, so a broken file leaves values_ an empty object, which find and store
    // rely on. The file itself stays until the next write replaces it.
    if (!jsonfile::parse(text, root) || !root.isObject()) {
        log("UserDefault: %s is not a settings object, starting empty", filePath_.c_str());
        return;
    }
    values_ = std::move(root);
}

// Callers hold mutex_. The pointer leads into values_, so it must not be used after the lock goes
// or the key changes. Unlike operator[], the lookup never adds the key.
const Json::Value* UserDefault::find(const std::string& key) const {
    return values_.find(key.data(), key.data() + key.size());
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Json::Value* value = find(key);
    if (value == nullptr) return defaultValue;
    if (value->isBool()) return value->asBool();
    if (isInteger(*value)) return value->asLargestInt() != 0;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Json::Value* value = find(key);
    if (value == nullptr) return defaultValue;
    if (value->isBool()) return value->asBool() ? 1 : 0;
    if (isInteger(*value)) return value->isInt() ? value->asInt() : defaultValue;
    if (value->type() != Json::realValue) return defaultValue;
    const double real = value->asDouble();
    // The cast drops the fraction, so the limits lie one beyond the int range: 2147483647.9 still
    // fits and reads as 2147483647, while 2147483648.0 gives the default. Both limits are exact in
    // a double.
    const bool fits = std::isfinite(real) && real > std::numeric_limits<int>::min() - 1.0 &&
                      real < std::numeric_limits<int>::max() + 1.0;
    return fits ? static_cast<int>(real) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    // No lock here: getDoubleForKey takes mutex_, which is not recursive. A stored float was
    // widened to double, so narrowing it gives the same float back.
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Json::Value* value = find(key);
    if (value == nullptr || !isNumber(*value)) return defaultValue;
    return value->asDouble();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Json::Value* value = find(key);
    if (value == nullptr || !value->isString()) return defaultValue;
    return value->asString();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, Json::Value(value)); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, Json::Value(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    // JSON has no NaN or infinity; what the writer puts in their place would make the
    // whole file unreadable at the next start.
    if (!std::isfinite(value)) {
        log("UserDefault: refusing the non-finite value for key %s", key.c_str());
        return;
    }
    store(key, Json::Value(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, Json::Value(value)); }

void UserDefault::store(const std::string& key, const Json::Value& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Json::Value* old = find(key);
    // An equal value costs no disk write, unless an earlier write failed; then even an unchanged
    // value triggers the retry. JsonCpp compares kinds too, so storing 1.0 over the integer 1
    // counts as a change.
    if (!dirty_ && old != nullptr && *old == value) return;
    values_[key] = value;
    writeFile();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // With an unsaved change pending, deleting an absent key still goes on to write the file.
    if (find(key) == nullptr && !dirty_) return;
    values_.removeMember(key);
    writeFile();
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !dirty_ || writeFile();
}

// Callers hold mutex_. The order matters: the data is synced before the rename, so the real name
// never points at a half-written file, and the folder is synced after it. A failure before or at
// the rename leaves the old file in place and the new values in memory only.
bool UserDefault::writeFile() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    const std::string text = Json::writeString(builder, values_) + "\n";
    const std::string temporary = filePath_ + ".tmp";
    // Set before the first step that can fail, so each early return leaves the change marked as
    // unsaved.
    dirty_ = true;
    // Sits beside the real file, as rename can't cross file systems. O_TRUNC drops what an
    // interrupted attempt may have left.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("UserDefault: can't write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno; the log below uses it when the write or sync
    // failed, and close's own error otherwise.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        log("UserDefault: writing %s failed: %s", temporary.c_str(), std::strerror(written ? errno : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        log("UserDefault: can't replace %s: %s", filePath_.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(filePath_);
    dirty_ = false;
    return true;
}

}  // namespace engine
