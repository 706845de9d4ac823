// The check of what cannot happen holds in every build: this test binary is built with NDEBUG in the
// release configurations too.
#include <gtest/gtest.h>

#include "model/stets.h"

namespace {

TEST(StetsDeathTest, EndetMitDateiZeileUndBedingung) {
    const int zeilen = 2;
    EXPECT_DEATH(ZW_STETS(zeilen > 3), "interner Fehler in .*stets_test\\.cpp:[0-9]+: zeilen > 3 gilt nicht");
}

}  // namespace
