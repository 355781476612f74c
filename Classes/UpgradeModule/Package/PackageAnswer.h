#pragma once

#include <string>

// What a package server's answer is worth to a transfer asked from `askedFrom`: read from
// its header lines (Content-Range) and judged by its status. A fresh transfer takes only
// 200; a resume takes 206 starting exactly where it asked, starts over on a 200 (a server
// that ignores ranges sends the whole package), and takes a 416 as "already whole".
class PackageAnswer {
public:
    enum class Use { Append, StartOver, AlreadyWhole, Refuse };

    explicit PackageAnswer(long long askedFrom) : mAskedFrom(askedFrom) {}

    // One header line as the server sent it; a status line starts a new answer (after a
    // redirect or an interim reply), forgetting the range read so far.
    void readHeaderLine(const std::string& line);
    Use judge(long status) const;

    long long askedFrom() const { return mAskedFrom; }
    // The first byte of the Content-Range, -1 when none was read.
    long long rangeStart() const { return mRangeStart; }

private:
    long long mAskedFrom;
    long long mRangeStart = -1;
};
