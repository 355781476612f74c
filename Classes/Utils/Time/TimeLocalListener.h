#pragma once

// Called by the client clock every second until its end time (server Unix seconds).
class TimeLocalListener {
public:
    void setEndTimeStamp(int endTimeStamp) { mEndTimeStamp = endTimeStamp; }
    int getEndTimeStamp() const { return mEndTimeStamp; }
    // Seconds since the previous tick: normally 1, large after the app was in the
    // background, never negative.
    virtual void timeTick(int elapsedSeconds) = 0;

protected:
    ~TimeLocalListener() = default;

private:
    int mEndTimeStamp = 0;
};
