/*
 * Gives each test its own temporary folder, which lives as long as the platform object, and
 * answers questions without a user, logging each one in gestellt first.
 */
#include "support/testplattform.h"
#include <cstdlib>

#include <filesystem>
#include <system_error>

#include "state.h"

namespace zw::test {

TestPlattform::TestPlattform() {
    namespace fs = std::filesystem;
    std::string muster = (fs::temp_directory_path() / "zw-docs-XXXXXX").string();
    // mkdtemp replaces the X characters in muster itself; if it fails, ordner stays empty.
    if (char* p = ::mkdtemp(muster.data())) ordner = p;
}

TestPlattform::~TestPlattform() {
    std::error_code ec;
    // Skipped when no folder was made; ec keeps file errors from throwing here.
    if (!ordner.empty()) std::filesystem::remove_all(ordner, ec);
}

std::string TestPlattform::frage(const Frage& f) {
    gestellt.push_back(f);
    if (!antworten.empty()) {
        std::string a = antworten.front();
        antworten.pop_front();
        return a;
    }
    return f.knoepfe.empty() ? std::string() : f.knoepfe.front();
}

std::shared_ptr<TestPlattform> frischerZustand() {
    resetAll();
    // The fixed seed makes random draws repeat from test to test.
    zufallSaat(12345);
    auto p = std::make_shared<TestPlattform>();
    installierePlattform(p);
    return p;
}

}  // namespace zw::test
