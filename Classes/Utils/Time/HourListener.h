#pragma once

// Called by the client clock when the hour of the day (device time zone) changes.
class HourListener {
public:
    virtual void hourTick(int hour) = 0;

protected:
    ~HourListener() = default;
};
