#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A fixed-size byte array with a stream cursor: position, limit and capacity, big-endian
// typed reads and writes, and the flip/compact cycle that lets one buffer alternate
// between filling and draining. Writes are bounded by the capacity and reads by the
// limit; a read or write that does not fit does nothing (reads give zero or empty).
class ByteBuffer {
public:
    explicit ByteBuffer(int size);
    ByteBuffer(const char* source, int offset, int length);
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    void reset() { clear(); }
    void clear();
    void rewind() { mPosition = 0; }
    void flip();
    int remaining() const { return mLimit - mPosition; }
    // Moves the unread bytes to the start so that writing can go on behind them.
    void compact();

    int getPosition() const { return mPosition; }
    // Kept inside 0..limit so that no later read or write leaves the array.
    void setPosition(int position);
    int getLimit() const { return mLimit; }
    int getCapacity() const { return mCapacity; }
    char* getBuffer() { return mBuffer.data(); }
    const char* getBuffer() const { return mBuffer.data(); }
    // A copy of the bytes before the position.
    std::vector<char> toByteArray() const;

    void put(const char* data, int offset, int length);
    void get(char* out, int offset, int length);
    void get(char* out, int length) { get(out, 0, length); }
    void getAsBytes(signed char* out);
    // The big-endian int `offset` bytes after the position, without moving; 0 when it
    // lies beyond the limit.
    int getLength(int offset) const;

    static int bytesToInt(const signed char* bytes);
    static int bytesToInt(const char* bytes) { return bytesToInt(reinterpret_cast<const signed char*>(bytes)); }
    static std::array<signed char, 4> intToByte(int value);

    void putByte(signed char value);
    void put(int value) { putByte(static_cast<signed char>(value)); }
    signed char get() { return getByte(); }
    signed char getByte();
    void putBoolean(bool value) { putByte(value ? 1 : 0); }
    bool getBoolean() { return getByte() != 0; }
    void putShort(short value);
    short getShort();
    void putInt(int value);
    int getInt();
    void setIntAt(int value, int index);
    void putLong(long long value);
    long long getLong();
    void putFloat(float value);
    float getFloat();
    void putUTF(const char* text);
    void putUTF(const std::string& text);
    bool getUTF(std::string& out);
    std::string getUTF();
    std::string getLine();

    template <typename T>
    void putArray(const std::vector<T>& values) {
        putInt(static_cast<int>(values.size()));
        for (const T& value : values) putElement(value);
    }

    // A count that the readable bytes cannot hold fails the read (the vector is emptied
    // and the position stays), so a hostile count never allocates.
    template <typename T>
    bool getArray(std::vector<T>& out) {
        const int start = mPosition;
        if (remaining() < 4) {
            out.clear();
            return false;
        }
        const int count = getInt();
        if (!getArray(out, count)) {
            mPosition = start;
            return false;
        }
        return true;
    }

    template <typename T>
    bool getArray(std::vector<T>& out, int count) {
        out.clear();
        if (count < 0 || count > remaining() / minimumWidth(static_cast<T*>(nullptr))) return false;
        const int start = mPosition;
        out.resize(static_cast<size_t>(count));
        for (size_t i = 0; i < out.size(); ++i) {
            T value{};
            if (!getElement(value)) {
                out.clear();
                mPosition = start;
                return false;
            }
            out[i] = value;
        }
        return true;
    }

private:
    bool fitsWrite(int width) const { return width >= 0 && width <= mCapacity - mPosition; }
    bool fitsRead(int width) const { return width >= 0 && width <= mLimit - mPosition; }
    void writeBigEndian(unsigned long long value, int width);
    unsigned long long readBigEndian(int width);

    void putElement(signed char value) { putByte(value); }
    void putElement(bool value) { putBoolean(value); }
    void putElement(short value) { putShort(value); }
    void putElement(int value) { putInt(value); }
    void putElement(long long value) { putLong(value); }
    void putElement(const std::string& value) { putUTF(value); }

    bool getElement(signed char& value);
    bool getElement(bool& value);
    bool getElement(short& value);
    bool getElement(int& value);
    bool getElement(long long& value);
    bool getElement(std::string& value) { return getUTF(value); }

    static int minimumWidth(signed char*) { return 1; }
    static int minimumWidth(bool*) { return 1; }
    static int minimumWidth(short*) { return 2; }
    static int minimumWidth(int*) { return 4; }
    static int minimumWidth(long long*) { return 8; }
    static int minimumWidth(std::string*) { return 2; }

    std::vector<char> mBuffer;
    int mPosition = 0;
    int mCapacity = 0;
    int mLimit = 0;
};
