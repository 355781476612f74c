#include "Communication/ByteBuffer.h"

#include <algorithm>
#include <cstring>

ByteBuffer::ByteBuffer(int size)
    : mBuffer(static_cast<size_t>(std::max(size, 0))), mCapacity(std::max(size, 0)), mLimit(mCapacity) {}

ByteBuffer::ByteBuffer(const char* source, int offset, int length) : ByteBuffer(source ? length : 0) {
    if (mCapacity > 0 && offset >= 0) std::memcpy(mBuffer.data(), source + offset, static_cast<size_t>(mCapacity));
}

void ByteBuffer::clear() {
    mPosition = 0;
    mLimit = mCapacity;
}

void ByteBuffer::flip() {
    mLimit = mPosition;
    mPosition = 0;
}

void ByteBuffer::compact() {
    const int unread = remaining();
    if (unread > 0 && mPosition > 0) {
        std::memmove(mBuffer.data(), mBuffer.data() + mPosition, static_cast<size_t>(unread));
    }
    mPosition = std::max(unread, 0);
    mLimit = mCapacity;
}

void ByteBuffer::setPosition(int position) { mPosition = std::clamp(position, 0, mLimit); }

std::vector<char> ByteBuffer::toByteArray() const {
    return std::vector<char>(mBuffer.begin(), mBuffer.begin() + mPosition);
}

void ByteBuffer::put(const char* data, int offset, int length) {
    if (!data || length <= 0 || offset < 0 || !fitsWrite(length)) return;
    std::memcpy(mBuffer.data() + mPosition, data + offset, static_cast<size_t>(length));
    mPosition += length;
}

void ByteBuffer::get(char* out, int offset, int length) {
    if (!out || length <= 0 || offset < 0) return;
    if (!fitsRead(length)) {
        std::memset(out + offset, 0, static_cast<size_t>(length));
        return;
    }
    std::memcpy(out + offset, mBuffer.data() + mPosition, static_cast<size_t>(length));
    mPosition += length;
}

void ByteBuffer::getAsBytes(signed char* out) { get(reinterpret_cast<char*>(out), 0, 4); }

int ByteBuffer::getLength(int offset) const {
    if (offset < 0 || offset > mLimit - mPosition - 4) return 0;
    return bytesToInt(mBuffer.data() + mPosition + offset);
}

int ByteBuffer::bytesToInt(const signed char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const uint32_t word = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
    return static_cast<int>(word);
}

std::array<signed char, 4> ByteBuffer::intToByte(int value) {
    const auto word = static_cast<uint32_t>(value);
    return {static_cast<signed char>(word >> 24), static_cast<signed char>(word >> 16),
            static_cast<signed char>(word >> 8), static_cast<signed char>(word)};
}

void ByteBuffer::writeBigEndian(unsigned long long value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        mBuffer[static_cast<size_t>(mPosition++)] = static_cast<char>(value >> (8 * i));
    }
}

unsigned long long ByteBuffer::readBigEndian(int width) {
    unsigned long long value = 0;
    for (int i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<unsigned char>(mBuffer[static_cast<size_t>(mPosition++)]);
    }
    return value;
}

void ByteBuffer::putByte(signed char value) {
    if (fitsWrite(1)) writeBigEndian(static_cast<unsigned char>(value), 1);
}

signed char ByteBuffer::getByte() { return fitsRead(1) ? static_cast<signed char>(readBigEndian(1)) : 0; }

void ByteBuffer::putShort(short value) {
    if (fitsWrite(2)) writeBigEndian(static_cast<unsigned short>(value), 2);
}

short ByteBuffer::getShort() { return fitsRead(2) ? static_cast<short>(readBigEndian(2)) : 0; }

void ByteBuffer::putInt(int value) {
    if (fitsWrite(4)) writeBigEndian(static_cast<uint32_t>(value), 4);
}

int ByteBuffer::getInt() { return fitsRead(4) ? static_cast<int>(static_cast<uint32_t>(readBigEndian(4))) : 0; }

void ByteBuffer::setIntAt(int value, int index) {
    if (index < 0 || index > mCapacity - 4) return;
    const int saved = mPosition;
    mPosition = index;
    writeBigEndian(static_cast<uint32_t>(value), 4);
    mPosition = saved;
}

void ByteBuffer::putLong(long long value) {
    if (fitsWrite(8)) writeBigEndian(static_cast<unsigned long long>(value), 8);
}

long long ByteBuffer::getLong() { return fitsRead(8) ? static_cast<long long>(readBigEndian(8)) : 0; }

void ByteBuffer::putFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putInt(static_cast<int>(bits));
}

float ByteBuffer::getFloat() {
    const auto bits = static_cast<uint32_t>(getInt());
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void ByteBuffer::putUTF(const char* text) { putUTF(std::string(text ? text : "")); }

void ByteBuffer::putUTF(const std::string& text) {
    // The count field is 16 bits wide; longer texts cannot be told back.
    if (text.size() > 0x7FFF) return;
    const int length = static_cast<int>(text.size());
    if (!fitsWrite(2 + length)) return;
    putShort(static_cast<short>(length));
    put(text.data(), 0, length);
}

bool ByteBuffer::getUTF(std::string& out) {
    out.clear();
    if (!fitsRead(2)) return false;
    const int start = mPosition;
    const short count = getShort();
    if (count <= 0) return true;
    if (!fitsRead(count)) {
        mPosition = start;
        return false;
    }
    out.assign(mBuffer.data() + mPosition, static_cast<size_t>(count));
    mPosition += count;
    return true;
}

std::string ByteBuffer::getUTF() {
    std::string text;
    getUTF(text);
    return text;
}

std::string ByteBuffer::getLine() {
    // Bounded by the limit: bytes past it were never written and must not be read.
    if (mPosition >= mLimit) return std::string();
    const char* start = mBuffer.data() + mPosition;
    const char* end = mBuffer.data() + mLimit;
    const char* feed = std::find(start, end, '\n');
    std::string line(start, feed);
    mPosition = static_cast<int>((feed == end ? end : feed + 1) - mBuffer.data());
    return line;
}

bool ByteBuffer::getElement(signed char& value) {
    if (!fitsRead(1)) return false;
    value = getByte();
    return true;
}

bool ByteBuffer::getElement(bool& value) {
    if (!fitsRead(1)) return false;
    value = getBoolean();
    return true;
}

bool ByteBuffer::getElement(short& value) {
    if (!fitsRead(2)) return false;
    value = getShort();
    return true;
}

bool ByteBuffer::getElement(int& value) {
    if (!fitsRead(4)) return false;
    value = getInt();
    return true;
}

bool ByteBuffer::getElement(long long& value) {
    if (!fitsRead(8)) return false;
    value = getLong();
    return true;
}
