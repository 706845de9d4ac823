// The command codes: every named code is executed and read back as a sentence, and the executor
// knows no number that has no name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <type_traits>

#include "program/befehlscodes.h"
#include "program/codezeile.h"
#include "program/descriptions/saetze.h"
#include "program/interpreter.h"
#include "support/fixture.h"

using namespace zw;

class Befehlscodes : public ZwTest {};

TEST_F(Befehlscodes, JederCodeWirdAusgefuehrtUndGelesen) {
    const std::vector<Befehl> bekannt = bekannteCodes();
    const std::set<int> mitSatz = codesMitSatz();
    // A line of code 236 runs as a formula but has no menu command and no sentence of its own.
    const std::set<Befehl> ohneSatz{Befehl::rechneFormel};
    std::set<int> benannt;
    for (Befehl b : alleBefehle) {
        const int n = nummer(b);
        EXPECT_TRUE(benannt.insert(n).second) << n << " named twice";
        EXPECT_TRUE(std::count(bekannt.begin(), bekannt.end(), b)) << n << " is not executed";
        EXPECT_EQ(mitSatz.count(n) == 1, ohneSatz.count(b) == 0) << n;
    }
    for (Befehl b : bekannt) EXPECT_TRUE(benannt.count(nummer(b))) << nummer(b) << " is executed but has no name";
    EXPECT_TRUE(std::is_sorted(alleBefehle.begin(), alleBefehle.end(),
                               [](Befehl a, Befehl b) { return nummer(a) < nummer(b); }));
}

// A line is made from a command, never from a bare number: only the text form of the list keeps
// numbers, through CodeZeile::gespeichert().
static_assert(!std::is_convertible_v<int, Befehl>);
static_assert(!std::is_constructible_v<CodeZeile, int, std::array<std::string, 4>, std::array<double, 3>>);
static_assert(!std::is_constructible_v<CodeZeile, int>);
