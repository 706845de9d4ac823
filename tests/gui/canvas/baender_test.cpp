#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "canvas/baender.h"

using namespace zw;

namespace {

// Every band is drawn exactly once and the pass waits for all of them; no more threads draw at once
// than the pass allows, and a pass on one thread stays on the caller's. The same helpers serve passes
// with fewer threads after ones with more.
TEST(Baender, JedesBandEinmalUndNieMehrFaedenAlsErlaubt) {
    struct Fall {
        int anzahl, faeden;
    };
    Baender pool;
    for (Fall f : {Fall{16, 4}, Fall{16, 2}, Fall{5, 1}, Fall{1, 4}, Fall{3, 8}, Fall{64, 3}, Fall{0, 4}}) {
        std::vector<std::atomic<int>> gezeichnet(size_t(f.anzahl));
        std::atomic<int> zugleich{0}, hoechstens{0};
        std::mutex schloss;
        std::set<std::thread::id> faeden;
        pool.verteile(f.anzahl, f.faeden, [&](int i) {
            const int jetzt = ++zugleich;
            int bisher = hoechstens.load();
            while (jetzt > bisher && !hoechstens.compare_exchange_weak(bisher, jetzt)) {
            }
            {
                std::lock_guard<std::mutex> halten(schloss);
                faeden.insert(std::this_thread::get_id());
            }
            // Long enough for the helpers to overlap with each other and the caller.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++gezeichnet[size_t(i)];
            --zugleich;
        });
        for (int i = 0; i < f.anzahl; ++i) EXPECT_EQ(gezeichnet[size_t(i)].load(), 1) << f.anzahl << "/" << f.faeden << " band " << i;
        EXPECT_LE(hoechstens.load(), f.faeden) << f.anzahl << "/" << f.faeden;
        EXPECT_LE(int(faeden.size()), std::max(1, std::min(f.anzahl, f.faeden))) << f.anzahl << "/" << f.faeden;
        if (f.faeden == 1 || f.anzahl == 1) {
            EXPECT_EQ(faeden, std::set<std::thread::id>{std::this_thread::get_id()}) << f.anzahl << "/" << f.faeden;
        }
    }
}

}  // namespace
