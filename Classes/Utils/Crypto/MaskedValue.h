#pragma once

#include "Utils/Crypto/ValueCrypt.h"

// A battle field that only ever holds the masked form. It starts as the masked 0, so a
// field nobody wrote reads as 0 rather than as the unmasking of a raw 0.
template <typename T>
class MaskedValue;

template <>
class MaskedValue<int> {
public:
    MaskedValue(int value = 0) { set(value); }
    void set(int value) { mMasked = ValueCrypt::encryptInt(value, ValueCrypt::kMask, ValueCrypt::kOffset); }
    int get() const { return ValueCrypt::decryptInt(mMasked, ValueCrypt::kMask, ValueCrypt::kOffset); }

private:
    int mMasked;
};

template <>
class MaskedValue<long long> {
public:
    MaskedValue(long long value = 0) { set(value); }
    void set(long long value) { mMasked = ValueCrypt::encryptLong(value, ValueCrypt::kMask, ValueCrypt::kOffset); }
    long long get() const { return ValueCrypt::decryptLong(mMasked, ValueCrypt::kMask, ValueCrypt::kOffset); }

private:
    long long mMasked;
};

template <>
class MaskedValue<float> {
public:
    MaskedValue(float value = 0.0f) { set(value); }
    void set(float value) { mMasked = ValueCrypt::encryptFloat(value, ValueCrypt::kMask, ValueCrypt::kOffset); }
    float get() const { return ValueCrypt::decryptFloat(mMasked, ValueCrypt::kMask, ValueCrypt::kOffset); }

private:
    float mMasked;
};
