#pragma once

#include <functional>
#include <memory>

class QThreadPool;

// The threads that draw the bands of a smooth pass side by side.
namespace zw {

// The most threads a pass draws on at once, the caller's own included.
inline constexpr int hoechstensZeichenFaeden = 4;
// The most bands a pass is split into.
inline constexpr int hoechstensBaender = 64;

// The threads a pass draws on at once, the caller's own included: one per core of the machine, at
// least 1 and at most hoechstensZeichenFaeden.
int zeichenFaeden();

// Helper threads kept for the bands of the passes. They are made on first need and then sleep between
// passes instead of retiring, so a pass pays for no new thread.
class Baender {
public:
    Baender();
    ~Baender();
    Baender(const Baender&) = delete;
    Baender& operator=(const Baender&) = delete;

    // Calls band(i) for every i from 0 to anzahl - 1, each exactly once, on the calling thread and
    // on helpers, no more than `faeden` threads at once; returns when every band is done. The bands
    // must not depend on one another.
    void verteile(int anzahl, int faeden, const std::function<void(int)>& band);

private:
    std::unique_ptr<QThreadPool> helfer_;
};

}  // namespace zw
