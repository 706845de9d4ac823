#pragma once

#include <cstddef>

#include "program/state.h"

namespace zw::fuzz {

// Small limits for one run, so that a fuzz input costs milliseconds: a program may loop, but not for
// long. The object bound is set where the program state has one.
template <class Zustand>
void kleineGrenzen(Zustand& z) {
    z.schrittGrenze = 2000;
    if constexpr (requires { z.objektGrenze; }) z.objektGrenze = 20000;
}

}  // namespace zw::fuzz
