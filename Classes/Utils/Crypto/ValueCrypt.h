#pragma once

// Battle numbers are held in memory only in masked form: (value XOR mask) + offset for
// integers, three-decimal fixed point for floats. Every caller passes kMask and kOffset.
class ValueCrypt {
public:
    // Bit 21 set and bit 20 clear: for every |value| below 1048.576 the masked fixed-point
    // integer lies in [2^21, 2^22), where a float keeps three decimals exactly and the
    // single-precision steps of the float forms snap back to it. Wider floats are not safe.
    static constexpr int kMask = 0x29E4B7;
    static constexpr int kOffset = 0x6D;

    static int encryptInt(int value, int mask, int offset);
    static int decryptInt(int masked, int mask, int offset);
    static long long encryptLong(long long value, int mask, int offset);
    static long long decryptLong(long long masked, int mask, int offset);
    // Keeps three decimals, cut toward zero.
    static float encryptFloat(float value, int mask, int offset);
    static float decryptFloat(float masked, int mask, int offset);
};
