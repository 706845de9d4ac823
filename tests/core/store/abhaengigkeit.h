#pragma once

// Three points A (0, 0), B (1, 0) and C (0, 1) for the tests of what depends on what: deleting,
// renaming, swapping and cloning.
#include "support/fixture.h"
#include "support/objekte.h"

class AbhaengigkeitTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        zw::test::punkt("A", 0, 0);
        zw::test::punkt("B", 1, 0);
        zw::test::punkt("C", 0, 1);
    }
};
