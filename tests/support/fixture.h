#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/testplattform.h"
#include "zirkelwerk.h"

// Every test starts from the default state of every folder with a scripted platform and an empty
// temporary Documents folder.
class ZwTest : public ::testing::Test {
protected:
    void SetUp() override { plattform = zw::test::frischerZustand(); }
    void TearDown() override { zw::installierePlattform(nullptr); }

    std::shared_ptr<zw::test::TestPlattform> plattform;
};
