#include "UpgradeModule/Package/bspatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PatchScratchDir.h"
#include "UpgradeModule/Package/PatchResult.h"
#include "support/peers/BsdiffPatchWriter.h"
#include "support/peers/ChildProgram.h"

namespace {

using Writer = BsdiffPatchWriter;

std::string randomBytes(size_t length, uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xffu);
    return bytes;
}

std::string textLike(size_t lines, uint32_t seed) {
    static const char* const words[] = {"hero",   "card",     "guild", "tower",     "arena",     "skill", "level",
                                        "reward", "{\"id\":", "1024,", "\"name\":", "\"star\":", "5}",    "\n"};
    std::mt19937 random(seed);
    std::string text;
    for (size_t line = 0; line < lines; ++line) {
        for (int word = 0; word < 8; ++word) text += std::string(words[random() % 13]) + ' ';
        text += '\n';
    }
    return text;
}

// A copy of `base` with every `step`-th byte changed.
std::string withScatteredEdits(std::string base, size_t step, uint32_t seed) {
    std::mt19937 random(seed);
    for (size_t i = step / 2; i < base.size(); i += step) base[i] = static_cast<char>(random() & 0xffu);
    return base;
}

class Patcher : public PatchScratchDir {
protected:
    int run() const {
        const std::string oldPath = path("old"), newPath = path("new"), patchPath = path("patch");
        const char* const argv[] = {"bspatch", oldPath.c_str(), newPath.c_str(), patchPath.c_str(), nullptr};
        return bspatch(argv);
    }
    int run(const std::string& old, const std::string& patch) const {
        write("old", old);
        write("patch", patch);
        return run();
    }
};

}  // namespace

TEST_F(Patcher, RebuildsWhatDebianBsdiffDiffed) {
    const std::string text = textLike(2000, 7);
    const std::string binary = randomBytes(48 * 1024, 11);
    struct Case {
        const char* name;
        std::string old;
        std::string fresh;
    };
    const Case cases[] = {
        {"random", randomBytes(32 * 1024, 1), randomBytes(40 * 1024, 2)},
        {"random with scattered edits", binary, withScatteredEdits(binary, 997, 3)},
        {"text-like", text, withScatteredEdits(textLike(2100, 7), 4093, 5)},
        {"insertion", binary, binary.substr(0, 20000) + randomBytes(3000, 9) + binary.substr(20000)},
        {"deletion", text, text.substr(0, 5000) + text.substr(19000)},
        {"grown tenfold", binary.substr(0, 8192),
         [&] {
             std::string grown;
             for (uint32_t i = 0; i < 10; ++i) grown += withScatteredEdits(binary.substr(0, 8192), 501, 20 + i);
             return grown;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("old", c.old);
        write("fresh", c.fresh);
        const ChildProgramResult made = runChildProgram({"bsdiff", path("old"), path("fresh"), path("patch")});
        ASSERT_TRUE(made.started) << "Debian's bsdiff is not installed (package bsdiff, /usr/bin/bsdiff); "
                                     "the compatibility cases need it to make the patches";
        ASSERT_EQ(made.exitStatus, 0);

        ASSERT_EQ(run(), kPatchApplied);
        EXPECT_TRUE(read("new") == c.fresh) << "rebuilt " << read("new").size() << " bytes of " << c.fresh.size();
        EXPECT_EQ(mode("new"), 0644u);
        EXPECT_EQ(names(), (std::set<std::string>{"old", "fresh", "patch", "new"}));
    }
}

// Debian's bsdiff can't map an empty file, so this patch is built by hand; Debian's bspatch
// and ours must agree on it.
TEST_F(Patcher, EmptyNewFileAgreesWithDebianBspatch) {
    write("old", textLike(10, 1));
    write("patch", Writer().build());
    const ChildProgramResult theirs = runChildProgram({"bspatch", path("old"), path("theirs"), path("patch")});
    ASSERT_TRUE(theirs.started) << "Debian's bspatch is not installed (package bsdiff, /usr/bin/bspatch)";
    ASSERT_EQ(theirs.exitStatus, 0);
    EXPECT_TRUE(exists("theirs"));
    EXPECT_EQ(read("theirs"), "");

    ASSERT_EQ(run(), kPatchApplied);
    EXPECT_TRUE(exists("new"));
    EXPECT_EQ(read("new"), "");
}

TEST_F(Patcher, AppliesControlTriples) {
    struct Case {
        const char* name;
        std::string old;
        std::string patch;
        std::string expected;
    };
    const Case cases[] = {
        {"old bytes added wrapping at 256", "\xf0\x10\xff", Writer().control(3, 0, 0).diff("\x20\x05\x01").build(),
         std::string("\x10\x15\x00", 3)},
        {"extra bytes", "ABCD", Writer().control(2, 3, 0).diff(std::string(2, '\0')).extra("xyz").build(), "ABxyz"},
        {"negative seek reads old bytes again", "ABCDEF",
         Writer().control(3, 0, -2).control(3, 0, 0).diff(std::string(6, '\0')).build(), "ABCBCD"},
        {"old positions before the start taken as zero", "ABC",
         Writer().control(0, 0, -2).control(4, 0, 0).diff(std::string("ab\0\0", 4)).build(), "abAB"},
        {"old positions past the end taken as zero", "AB",
         Writer().control(1, 0, 5).control(3, 0, 0).diff(std::string(1, '\0') + "xyz").build(), "Axyz"},
        {"window straddling the whole old file", "\x01",
         Writer().control(0, 0, -1).control(3, 0, 0).diff("aaa").build(), "aba"},
        {"new size 0 reads no control triple", "ABC", Writer().build(), ""},
        {"new size 0 with a triple left unread", "ABC", Writer().control(5, 5, 5).newSize(0).build(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run(c.old, c.patch), kPatchApplied);
        EXPECT_EQ(read("new"), c.expected);
        EXPECT_EQ(names(), (std::set<std::string>{"old", "patch", "new"}));
    }
}

TEST_F(Patcher, RefusesHostilePatchesAndWritesNothing) {
    const std::string empty = Writer::compress("");
    const std::string fourDiff = Writer::compress("abcd");
    const std::string good = Writer().control(4, 4, 0).diff("abcd").extra("efgh").build();
    const std::string goodControl = Writer().control(4, 4, 0).controlStream();
    struct Case {
        const char* name;
        std::string patch;
        int expected;
    };
    const Case cases[] = {
        {"empty file", "", kPatchCorrupt},
        {"20-byte header", Writer::header(0, 0, 0).substr(0, 20), kPatchCorrupt},
        {"wrong magic", Writer::header(empty.size(), empty.size(), 0, "BSDIFF41") + empty + empty + empty,
         kPatchCorrupt},
        {"negative control length", Writer::header(-1, 0, 0) + empty + empty + empty, kPatchCorrupt},
        {"negative diff length", Writer::header(empty.size(), -1, 0) + empty + empty + empty, kPatchCorrupt},
        {"negative new size", Writer::header(empty.size(), empty.size(), -4) + empty + empty + empty, kPatchCorrupt},
        {"control length of 2^31", Writer::header(0x80000000LL, 0, 0), kPatchCorrupt},
        {"control length 2^32 above the real one",
         Writer::header(0x100000000LL + goodControl.size(), fourDiff.size(), 8) + good.substr(32), kPatchCorrupt},
        {"x negative", Writer().control(-1, 0, 0).newSize(4).build(), kPatchCorrupt},
        {"y negative", Writer().control(0, -1, 0).newSize(4).build(), kPatchCorrupt},
        {"x past the new size", Writer().control(5, 0, 0).diff("abcde").newSize(4).build(), kPatchCorrupt},
        {"y past the new size", Writer().control(2, 3, 0).diff("ab").extra("cde").newSize(4).build(), kPatchCorrupt},
        {"x = 2^31-1 after a non-zero position",
         Writer().control(1, 0, 0).control(0x7fffffff, 0, 0).diff(std::string(4096, 'd')).newSize(2).build(),
         kPatchCorrupt},
        {"y = 2^31-1 after a non-zero position",
         Writer().control(1, 0x7fffffff, 0).diff("a").extra(std::string(4096, 'e')).newSize(2).build(), kPatchCorrupt},
        {"x of 2^32, zero in its low bytes", Writer().control(0x100000000LL, 4, 0).extra("abcd").build(),
         kPatchCorrupt},
        {"seek of 2^32", Writer().control(2, 0, 0x100000000LL).control(2, 0, 0).diff("abcd").build(), kPatchCorrupt},
        {"new size far beyond the old size", Writer().control(4, 0, 0).diff("abcd").newSize(0x7fffffff).build(),
         kNewSizeRefused},
        {"new size just above the cap", Writer().newSize(64 * 16 + (64LL << 20) + 1).build(), kNewSizeRefused},
        {"new size at the cap, streams too short", Writer().newSize(64 * 16 + (64LL << 20)).build(), kPatchCorrupt},
        {"truncated extra stream", good.substr(0, good.size() - 20), kPatchCorrupt},
        {"extra stream cut in its end marker", good.substr(0, good.size() - 4), kPatchCorrupt},
        {"truncated control stream", good.substr(0, 32 + goodControl.size() / 2), kPatchCorrupt},
        {"damaged bzip2 block",
         [&] {
             std::string damaged = good;
             damaged[32 + goodControl.size() + fourDiff.size() / 2] ^= 0x5a;
             return damaged;
         }(),
         kPatchCorrupt},
        {"streams that are not bzip2", Writer::header(8, 8, 4) + std::string(24, 'z'), kPatchCorrupt},
        {"stream offsets past the end", Writer::header(4000, 4000, 4) + good.substr(32), kPatchCorrupt},
        {"control stream ends early", Writer().control(2, 0, 0).diff("ab").newSize(4).build(), kPatchCorrupt},
        {"diff stream shorter than x", Writer().control(4, 0, 0).diff("ab").build(), kPatchCorrupt},
        {"endless empty triples", Writer().control(0, 0, 0).control(0, 0, 0).newSize(1).build(), kPatchCorrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(std::string(16, 'o'), c.patch), c.expected);
        EXPECT_EQ(names(), (std::set<std::string>{"old", "patch"}));
        std::filesystem::remove(path("new"));
    }
}

// Standard error is captured only here: a sanitizer report must never vanish into a capture.
TEST_F(Patcher, ReportsFailuresOnStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("old", Writer::header(0, 0, 0, "BSDIFF41")), kPatchCorrupt);
    EXPECT_EQ(run("old", Writer().newSize(0x7fffffff).build()), kNewSizeRefused);
    EXPECT_EQ(run("old", ""), kPatchCorrupt);
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    const size_t first = diagnostics.find("Corrupt patch\n");
    ASSERT_NE(first, std::string::npos) << diagnostics;
    EXPECT_NE(diagnostics.find("Corrupt patch\n", first + 1), std::string::npos) << diagnostics;
    EXPECT_NE(diagnostics.find("new size 2147483647 refused"), std::string::npos) << diagnostics;
}

TEST_F(Patcher, FailureKeepsThePreviousNewFile) {
    write("new", "previous package");
    const std::string good = Writer().control(4, 4, 0).diff("abcd").extra("efgh").build();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("old", good.substr(0, good.size() - 4)), kPatchCorrupt);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read("new"), "previous package");
    EXPECT_EQ(names(), (std::set<std::string>{"old", "patch", "new"}));

    EXPECT_EQ(run("old", Writer().control(3, 2, 0).diff(std::string(3, '\0')).extra("er").build()), kPatchApplied);
    EXPECT_EQ(read("new"), "older");
}

TEST_F(Patcher, ReportsEachFileFailureWithItsOwnCode) {
    const std::string good = Writer().control(2, 0, 0).diff("ab").build();
    write("old", "old");
    write("patch", good);
    std::filesystem::create_directory(path("folder"));
    struct Case {
        const char* name;
        std::string old, fresh, patch;
        int expected;
    };
    const Case cases[] = {
        {"missing patch", path("old"), path("new"), path("nothing"), kPatchUnopenable},
        {"patch is a folder", path("old"), path("new"), path("folder"), kPatchReadFailed},
        {"missing old file", path("nothing"), path("new"), path("patch"), kOldFileFailed},
        {"old file is a folder", path("folder"), path("new"), path("patch"), kOldFileFailed},
        {"new file in a missing folder", path("old"), path("nowhere/new"), path("patch"), kNewFileFailed},
        {"new path is a folder", path("old"), path("folder"), path("patch"), kNewFileFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* const argv[] = {"bspatch", c.old.c_str(), c.fresh.c_str(), c.patch.c_str(), nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(bspatch(argv), c.expected);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(names(), (std::set<std::string>{"old", "patch", "folder"}));
        EXPECT_TRUE(std::filesystem::is_empty(path("folder")));
    }
}
