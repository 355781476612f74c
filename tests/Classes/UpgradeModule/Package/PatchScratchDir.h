#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// A fresh directory per test, under the usual umask, for old, new and patch files.
class PatchScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(mDir.path().empty());
        mPreviousMask = umask(022);
    }
    void TearDown() override { umask(mPreviousMask); }

    std::string path(const std::string& name) const { return mDir / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(mDir.path()))
            found.insert(entry.path().filename());
        return found;
    }

    unsigned mode(const std::string& name) const {
        struct stat info {};
        return ::stat(path(name).c_str(), &info) == 0 ? (info.st_mode & 07777u) : 0u;
    }

private:
    TempFolder mDir{"vardel-patcher"};
    mode_t mPreviousMask = 022;
};
