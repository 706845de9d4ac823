// The command codes: every named code is executed and read back as a sentence, and the executor
// knows no number that has no name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "program/befehlscodes.h"
#include "program/descriptions/saetze.h"
#include "program/interpreter.h"
#include "support/fixture.h"

using namespace zw;

class Befehlscodes : public ZwTest {};

TEST_F(Befehlscodes, JederCodeWirdAusgefuehrtUndGelesen) {
    const std::vector<int> bekannt = bekannteCodes();
    const std::set<int> mitSatz = codesMitSatz();
    // A line of code 236 runs as a formula but has no menu command and no sentence of its own.
    const std::set<Befehl> ohneSatz{Befehl::rechneFormel};
    std::set<int> benannt;
    for (Befehl b : alleBefehle) {
        const int n = nummer(b);
        EXPECT_TRUE(benannt.insert(n).second) << n << " named twice";
        EXPECT_TRUE(std::count(bekannt.begin(), bekannt.end(), n)) << n << " is not executed";
        EXPECT_EQ(mitSatz.count(n) == 1, ohneSatz.count(b) == 0) << n;
    }
    for (int n : bekannt) EXPECT_TRUE(benannt.count(n)) << n << " is executed but has no name";
    EXPECT_TRUE(std::is_sorted(alleBefehle.begin(), alleBefehle.end(),
                               [](Befehl a, Befehl b) { return nummer(a) < nummer(b); }));
}
