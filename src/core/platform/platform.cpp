/*
 * Gives the core its access to the machine through one shared Plattform object. Beeps, questions,
 * the Documents folder and atomic writes are forwarded to that object, while reading, deleting and
 * random numbers work directly on the standard library. A StandardPlattform stands in from the
 * first use until installierePlattform swaps the pointer. Random numbers come from one generator,
 * which zufallSaat reseeds.
 */
#include "platform/platform.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zw {

namespace {

// Built at the first call, so start-up code in other files can already use it. The reference lets
// installierePlattform replace the pointer itself.
std::shared_ptr<Plattform>& aktuellePlattform() {
    static std::shared_ptr<Plattform> p = std::make_shared<StandardPlattform>();
    return p;
}

std::mt19937_64& zufallsquelle() {
    static std::mt19937_64 quelle{std::random_device{}()};
    return quelle;
}

}  // namespace

void StandardPlattform::piep() {}

// An unset or empty HOME gives "./Documents". A folder that cannot be created is no error here:
// the path is returned all the same.
std::string StandardPlattform::dokumentenOrdner() {
    const char* home = std::getenv("HOME");
    std::filesystem::path ordner = std::filesystem::path(home && *home ? home : ".") / "Documents";
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    return ordner.string();
}

std::string StandardPlattform::frage(const Frage& f) {
    return f.knoepfe.empty() ? std::string() : f.knoepfe.front();
}

int harmloserKnopf(const Frage& f) {
    const int anzahl = static_cast<int>(f.knoepfe.size());
    // The default sicher of -1 fails this test, as does an index of an empty title, and the titles
    // then decide.
    auto istKnopf = [&](int i) { return i >= 0 && i < anzahl && !f.knoepfe[static_cast<std::size_t>(i)].empty(); };
    if (istKnopf(f.sicher)) return f.sicher;
    // The words of a title, ASCII letters lowered; bytes of other letters (umlauts) stay inside a word.
    auto lehntAb = [](const std::string& titel) {
        static const std::set<std::string> verneinungen = {"nicht", "nein", "nichts", "abbrechen"};
        std::string wort;
        // Runs one step past the end: the blank supplied there closes the last word, without which
        // "Nein" would never be compared. Whole words count, so "Vernichten" does not match
        // "nicht".
        for (std::size_t i = 0; i <= titel.size(); ++i) {
            const unsigned char c = i < titel.size() ? static_cast<unsigned char>(titel[i]) : ' ';
            if (std::isalpha(c) || c >= 0x80) {
                wort += static_cast<char>(std::tolower(c));
            } else if (!wort.empty()) {
                if (verneinungen.count(wort)) return true;
                wort.clear();
            }
        }
        return false;
    };
    int einziger = -1;
    int knoepfe = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (!istKnopf(i)) continue;
        if (lehntAb(f.knoepfe[static_cast<std::size_t>(i)])) return i;
        einziger = i;
        ++knoepfe;
    }
    // The titles "" and "OK" give 1, since indexes count empty titles too; two acting buttons give
    // -1.
    return knoepfe == 1 ? einziger : -1;
}

void installierePlattform(std::shared_ptr<Plattform> p) {
    aktuellePlattform() = p ? std::move(p) : std::make_shared<StandardPlattform>();
}

Plattform& plattform() { return *aktuellePlattform(); }

void piep() { plattform().piep(); }
std::string dokumentenOrdner() { return plattform().dokumentenOrdner(); }
std::string frage(const Frage& f) { return plattform().frage(f); }

bool leseDatei(const std::string& pfad, std::string& inhalt) {
    // A folder opens like a file but reads as nothing; it is no file to read.
    std::error_code ec;
    if (std::filesystem::is_directory(pfad, ec)) return false;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return false;
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    // An empty file sets the fail bit of puffer, not of ein, and so reads successfully as an empty
    // text.
    if (ein.bad()) return false;
    inhalt = puffer.str();
    return true;
}

bool schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt) {
    return plattform().schreibeDateiAtomar(pfad, inhalt);
}

bool Plattform::schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt) {
    namespace fs = std::filesystem;
    fs::path ziel(pfad);
    fs::path temp = ziel;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
        if (!aus) return false;
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        // Flushing before the test brings out write errors, such as a full disk, while the target
        // is still untouched.
        aus.flush();
        if (!aus) {
            aus.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, ziel, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool loescheDatei(const std::string& pfad) {
    std::error_code ec;
    return std::filesystem::remove(pfad, ec) && !ec;
}

std::uint64_t zufallUnter(std::uint64_t grenze) {
    // Without this, grenze - 1 would wrap round to the largest 64-bit number.
    if (grenze == 0) return 0;
    std::uniform_int_distribution<std::uint64_t> verteilung(0, grenze - 1);
    return verteilung(zufallsquelle());
}

void zufallSaat(std::uint64_t saat) { zufallsquelle().seed(saat); }

void freienSpeicherBehalten() {
#if defined(__GLIBC__)
    // Blocks from 32 MiB on are mapped of their own and given back when freed; the free memory at the top
    // of the heap goes back once it passes 256 MiB.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace zw
