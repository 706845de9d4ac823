/*
 * Computes SipHash: the key seeds four state words, the input is mixed in as blocks of eight
 * bytes, and closing rounds fold the state into 64 bits. sipHash takes bytes of any length, while
 * the overload for two words feeds them in directly. Both overloads of geheimerHash use the one
 * key kept by geheimSchluessel, so their values must not be stored beyond the process.
 */
#include "model/geheimhash.h"

#include <bit>
#include <random>

namespace zw {

const GeheimSchluessel& geheimSchluessel() {
    // A local static is initialised exactly once, even if several threads arrive together, so the
    // key cannot change between two hashes.
    static const GeheimSchluessel schluessel = [] {
        std::random_device quelle;
        auto wort = [&] {
            std::uint64_t w = 0;
            for (int i = 0; i < 2; ++i) w = (w << 32) ^ static_cast<std::uint32_t>(quelle());
            return w;
        };
        GeheimSchluessel s;
        s.k0 = wort();
        s.k1 = wort();
        return s;
    }();
    return schluessel;
}

namespace {

struct SipZustand {
    std::uint64_t v0, v1, v2, v3;

    // The order of the steps is part of the function, and the additions wrap modulo 2^64.
    void runde() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    void block(std::uint64_t m, int c) {
        v3 ^= m;
        for (int i = 0; i < c; ++i) runde();
        v0 ^= m;
    }
};

// Eight bytes as a little-endian word, whatever the machine's order.
std::uint64_t wortAus(const unsigned char* p, std::size_t n) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return w;
}

}  // namespace

std::uint64_t sipHash(const GeheimSchluessel& schluessel, const void* daten, std::size_t laenge, int c, int d) {
    SipZustand s{schluessel.k0 ^ 0x736f6d6570736575ULL, schluessel.k1 ^ 0x646f72616e646f6dULL,
                 schluessel.k0 ^ 0x6c7967656e657261ULL, schluessel.k1 ^ 0x7465646279746573ULL};
    const auto* p = static_cast<const unsigned char*>(daten);
    // With 13 bytes, one whole block is followed by a last one holding five bytes and the 13 on
    // top. At most seven bytes remain, so they never reach the top byte.
    const std::size_t ganze = laenge / 8;
    for (std::size_t i = 0; i < ganze; ++i) s.block(wortAus(p + 8 * i, 8), c);
    // The last block holds the remaining bytes and, in its top byte, the length.
    s.block(wortAus(p + 8 * ganze, laenge % 8) | (static_cast<std::uint64_t>(laenge) << 56), c);
    s.v2 ^= 0xff;
    for (int i = 0; i < d; ++i) s.runde();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::uint64_t geheimerHash(std::string_view text) {
    return sipHash(geheimSchluessel(), text.data(), text.size(), 1, 3);
}

std::uint64_t geheimerHash(std::uint64_t a, std::uint64_t b) {
    // The hash of the sixteen bytes of a and b, little-endian, without writing them out.
    const GeheimSchluessel& k = geheimSchluessel();
    // Seeds, round counts and closing must stay in step with sipHash.
    SipZustand s{k.k0 ^ 0x736f6d6570736575ULL, k.k1 ^ 0x646f72616e646f6dULL, k.k0 ^ 0x6c7967656e657261ULL,
                 k.k1 ^ 0x7465646279746573ULL};
    s.block(a, 1);
    s.block(b, 1);
    s.block(std::uint64_t{16} << 56, 1);
    s.v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) s.runde();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace zw
