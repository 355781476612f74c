#pragma once

#include <cstdint>
#include <memory>

// TEA with a one-byte-header envelope: byte 0 holds the plain length modulo 8, then
// whole 8-byte blocks (big-endian words), the last one zero-padded. One object holds at
// most one result; it is not safe to share between threads.
class TEACrypt {
public:
    TEACrypt();
    ~TEACrypt();
    TEACrypt(const TEACrypt&) = delete;
    TEACrypt& operator=(const TEACrypt&) = delete;

    void setKey(unsigned int* key);
    void setLoop(int loop);
    // Moves on at every setKey or setLoop, so a reader can tell a failure under the
    // old key from one under the new.
    unsigned int keyVersion() const { return mKeyVersion; }

    // Replaces the buffer with the envelope of `length` bytes.
    void encrypt(const char* data, unsigned int length);
    // The envelope's size for `length` plain bytes; 0 for a length no envelope can hold.
    static unsigned int envelopeSize(unsigned int length);
    // Writes the envelope of `length` bytes (of a size envelopeSize accepts) to `out`,
    // which holds envelopeSize(length) bytes; the buffer is left alone.
    void encryptInto(const char* data, unsigned int length, char* out) const;
    // Replaces the buffer with the plain bytes plus one zero byte not counted in the
    // size. Input that is not a well-formed envelope (length not 1 + 8k, header above 7,
    // a non-zero header with no block) leaves the buffer empty (null, size 0) and
    // returns false.
    bool decrypt(const char* data, unsigned int length);

    char* getBuffer() const { return mBuffer; }
    int getBufferSize() const { return mBufferSize; }
    void clear();
    // Hands the buffer over; the object is left empty.
    std::unique_ptr<char[]> release();

    // One 8-byte block in place under this object's key.
    void encrypt(char* block);
    void decrypt(char* block);
    // The TEA cycles on v[0], v[1] under k[0..3], in place.
    void encrypt(unsigned int* v, unsigned int* k);
    void decrypt(unsigned int* v, unsigned int* k);

    static unsigned int charToUint32(char a, char b, char c, char d);
    static void uint32ToChar(unsigned int left, unsigned int right, char* out);

private:
    unsigned int mKey[4];
    char* mBuffer;
    int mBufferSize;
    int mLoop;
    unsigned int mKeyVersion;
};
