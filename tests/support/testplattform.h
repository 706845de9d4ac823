#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zw::test {

// A platform for tests: a fresh temporary Documents folder, beeps counted, questions answered from a
// script (the first scripted answer for each question; the first button when the script is empty).
class TestPlattform : public Plattform {
public:
    TestPlattform();
    ~TestPlattform() override;

    void piep() override { ++piepser; }
    std::string dokumentenOrdner() override { return ordner; }
    std::string frage(const Frage& f) override;

    std::string ordner;
    int piepser = 0;
    std::deque<std::string> antworten;
    std::vector<Frage> gestellt;
};

// Resets the state of every folder, seeds the random source and installs a new TestPlattform.
std::shared_ptr<TestPlattform> frischerZustand();

}  // namespace zw::test
