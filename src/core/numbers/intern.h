#pragma once

#include <cstddef>
#include <string>

// Helpers shared by the numbers sources only.
namespace zw {

// Marks a named formula as being evaluated for as long as the guard lives. A formula met again while
// it is marked refers to itself: the guard is then not free and message says so.
class FormelWache {
public:
    explicit FormelWache(const std::string& name);
    ~FormelWache();
    FormelWache(const FormelWache&) = delete;
    FormelWache& operator=(const FormelWache&) = delete;
    bool frei() const { return frei_; }

private:
    std::string name_;
    bool frei_ = false;
};

// Nested formula evaluations deeper than this fail instead of exhausting the stack.
inline constexpr std::size_t maxFormelTiefe = 500;

}  // namespace zw
