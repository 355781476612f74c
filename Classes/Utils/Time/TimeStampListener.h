#pragma once

// Called once by the client clock when its moment (server Unix seconds) has come.
class TimeStampListener {
public:
    void setTimeStamp(int timeStamp) { mTimeStamp = timeStamp; }
    int getTimeStamp() const { return mTimeStamp; }
    virtual void timeOut() = 0;

protected:
    ~TimeStampListener() = default;

private:
    int mTimeStamp = 0;
};
