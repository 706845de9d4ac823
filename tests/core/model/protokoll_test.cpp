// The calculation log is kept in pieces: it reads as the text appended to it, shortens back to any
// earlier length, and holds hardly more bytes than characters, however it grew.
#include <gtest/gtest.h>

#include <string>

#include "model/protokoll.h"

using namespace zw;

namespace {

// Entries of many sizes, small ones between pieces and one larger than a piece, with the lengths the
// log had after each.
TEST(Protokolltext, LiestSichWieDerAngehaengteTextUndKuerztSichZurueck) {
    Protokolltext p;
    std::string erwartet;
    std::vector<std::size_t> laengen;
    for (int i = 0; i < 3000; ++i) {
        std::string eintrag(static_cast<std::size_t>(i % 7 == 0 ? 1500 : 40 + i % 13), static_cast<char>('a' + i % 26));
        if (i == 1700) eintrag = std::string(3 << 20, 'x');
        p += "\n";
        erwartet += "\n";
        erwartet += eintrag;
        p += eintrag;
        laengen.push_back(erwartet.size());
    }
    ASSERT_EQ(p.size(), erwartet.size());
    EXPECT_TRUE(p == erwartet);
    EXPECT_EQ(p.text(), erwartet);
    // What it holds: its characters, the unused end of its last pieces and the list of pieces.
    EXPECT_GE(p.bytes(), p.size());
    EXPECT_LE(p.bytes(), p.size() + p.size() / 8 + (std::size_t{4} << 20));

    for (std::size_t k : {laengen[2500], laengen[1700], laengen[1699], laengen[12], std::size_t{0}}) {
        p.kuerzen(k);
        ASSERT_EQ(p.size(), k);
        EXPECT_EQ(p.text(), erwartet.substr(0, k));
        EXPECT_LE(p.bytes(), k + k / 8 + (std::size_t{4} << 20));
    }
    EXPECT_TRUE(p.empty());
    p = "Wert\n";
    EXPECT_TRUE(p == "Wert\n");
    EXPECT_FALSE(p == "Wert");
    p.clear();
    EXPECT_EQ(p.bytes(), 0u);
}

// Grown by many small entries up to a hundred mebibytes, the log never held a buffer of twice its
// length: its bytes stay within a piece of its characters.
TEST(Protokolltext, WaechstOhneSichZuVerdoppeln) {
    Protokolltext p;
    const std::string eintrag(1000, 'z');
    while (p.size() < (std::size_t{100} << 20)) {
        p += "\n";
        p += eintrag;
        ASSERT_LE(p.bytes(), p.size() + (std::size_t{3} << 20));
    }
}

}  // namespace
