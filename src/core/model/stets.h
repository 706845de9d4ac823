#pragma once

// A check of what cannot happen, active in every build (NDEBUG or not): where the code relies on a
// state no input can bring about, ZW_STETS(bedingung) says where that state broke (file, line and the
// condition on the standard error) and ends the program, instead of going on with a made-up answer or
// undefined behaviour. Bad input never reaches it: that gets its German message through lok and
// message. It costs one comparison, so it stays out of loops over many objects.
namespace zw {

[[noreturn]] void stetsVerletzt(const char* bedingung, const char* datei, int zeile);

}  // namespace zw

#define ZW_STETS(bedingung) \
    ((bedingung) ? static_cast<void>(0) : ::zw::stetsVerletzt(#bedingung, __FILE__, __LINE__))
