#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zirkelwerk.h"

// A command built from other constructions passes on their refusal when one of them is not available
// in this build; the test has nothing to check then.
#define ZW_UEBERSPRINGEN_OHNE_GRUNDLAGE()                                          \
    if (zw::message.find("ist noch nicht verfügbar") != std::string::npos) \
    GTEST_SKIP() << zw::message
