#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zirkelwerk.h"

namespace zw::test {

// A command that must be refused with its own sentence.
struct Abweisung {
    std::function<void()> aufruf;
    std::string satz;
};

// Each call starts with lok set and an empty message, so a case cannot pass on the sentence of the
// case before it; each must clear lok and leave exactly its sentence.
inline void erwarteAbweisungen(const std::vector<Abweisung>& faelle) {
    for (const Abweisung& f : faelle) {
        lok = true;
        message = "";
        f.aufruf();
        EXPECT_FALSE(lok) << f.satz;
        EXPECT_EQ(message, f.satz);
    }
}

// Commands that make nothing, are no refusal (a run goes on after them) and say why with their own
// sentence. Each call starts as a line does.
inline void erwarteNichtsGemacht(const std::vector<Abweisung>& faelle) {
    for (const Abweisung& f : faelle) {
        lok = true;
        leerlauf = false;
        message = "";
        f.aufruf();
        EXPECT_TRUE(lok) << f.satz;
        EXPECT_TRUE(leerlauf) << f.satz;
        EXPECT_EQ(message, f.satz);
    }
}

}  // namespace zw::test
