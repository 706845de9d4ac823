#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/geheimhash.h"

using namespace zw;

namespace {

// The function is SipHash: under the key 00 01 … 0f, SipHash-2-4 of the empty text and of the fifteen
// bytes 00 01 … 0e give the values its authors published.
TEST(GeheimHash, IstSipHash) {
    GeheimSchluessel k;
    for (int i = 0; i < 8; ++i) {
        k.k0 |= static_cast<std::uint64_t>(i) << (8 * i);
        k.k1 |= static_cast<std::uint64_t>(i + 8) << (8 * i);
    }
    std::string fuenfzehn;
    for (int i = 0; i < 15; ++i) fuenfzehn += static_cast<char>(i);
    EXPECT_EQ(sipHash(k, "", 0, 2, 4), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(sipHash(k, fuenfzehn.data(), fuenfzehn.size(), 2, 4), 0xa129ca6149be45e5ULL);
}

// The hash of a text and of a pair of words is SipHash-1-3 under the process's key, the pair read as
// its sixteen bytes.
TEST(GeheimHash, TextUndWortpaarUnterDemSchluesselDesProzesses) {
    const std::string text = "Ein Text, den ein Benutzer getippt hat";
    EXPECT_EQ(geheimerHash(text), sipHash(geheimSchluessel(), text.data(), text.size(), 1, 3));
    const std::uint64_t a = 0x0123456789abcdefULL, b = 0xfedcba9876543210ULL;
    std::string bytes;
    for (const std::uint64_t w : {a, b})
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>((w >> (8 * i)) & 0xff);
    EXPECT_EQ(geheimerHash(a, b), sipHash(geheimSchluessel(), bytes.data(), bytes.size(), 1, 3));
    EXPECT_NE(geheimerHash(a, b), geheimerHash(b, a));
}

}  // namespace
