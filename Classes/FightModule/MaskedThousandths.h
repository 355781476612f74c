#pragma once

#include "FightModule/FightNumbers.h"
#include "Utils/Crypto/ValueCrypt.h"

// A battle decimal beyond the reach of the float mask (|value| of 1048.576 or more, such as
// a damage or a flat buff amount): its thousandths, cut toward zero, masked as a 64-bit value.
class MaskedThousandths {
public:
    MaskedThousandths(float value = 0.0f) { set(value); }
    void set(float value) {
        const double scaled = static_cast<double>(value) * 1000.0;
        const long long fixed = std::isnan(scaled)  ? 0
                                : scaled >= 9.2e18  ? 9200000000000000000LL
                                : scaled <= -9.2e18 ? -9200000000000000000LL
                                                    : static_cast<long long>(scaled);
        mMasked = ValueCrypt::encryptLong(fixed, ValueCrypt::kMask, ValueCrypt::kOffset);
    }
    float get() const {
        return static_cast<float>(
            static_cast<double>(ValueCrypt::decryptLong(mMasked, ValueCrypt::kMask, ValueCrypt::kOffset)) / 1000.0);
    }

private:
    long long mMasked;
};
