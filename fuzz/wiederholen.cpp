// Runs a fuzz harness over saved inputs without libFuzzer: every regular file of the given folders (in
// name order, hidden files left out) and every file given directly. A folder that is missing or empty
// is no failure: a harness may have no reproducer yet. A broken promise or a sanitizer report ends the
// program with a failure; the name of the input is printed before it runs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gemeinsam.h"

namespace fs = std::filesystem;

namespace {

bool lies(const fs::path& pfad, std::string& inhalt) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return false;
    inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    return !ein.bad();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> eingaben;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> inhalt;
            for (const auto& e : fs::directory_iterator(p, ec))
                if (e.is_regular_file() && e.path().filename().string().front() != '.') inhalt.push_back(e.path());
            std::sort(inhalt.begin(), inhalt.end());
            eingaben.insert(eingaben.end(), inhalt.begin(), inhalt.end());
        } else if (fs::is_regular_file(p, ec)) {
            eingaben.push_back(p);
        } else {
            std::printf("übersprungen (fehlt): %s\n", p.c_str());
        }
    }
    for (const auto& p : eingaben) {
        std::string inhalt;
        if (!lies(p, inhalt)) {
            std::fprintf(stderr, "nicht lesbar: %s\n", p.c_str());
            return 1;
        }
        std::printf("%s (%zu Bytes)\n", p.c_str(), inhalt.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
    }
    std::printf("%zu Eingaben ohne Befund.\n", eingaben.size());
    return 0;
}
