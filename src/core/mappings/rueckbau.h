#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Images are built from several registrations. When a later step fails, the objects an operation has
// registered so far are deleted again, so that a failed mapping leaves the store as it found it and
// the failure's own sentence stays the message.
namespace zw::abb {

// The names registered by the mapping operations running now, oldest first.
std::vector<std::string>& neuAngelegt();
// Notes a name just registered.
void angelegt(const std::string& name);

// Everything noted after its construction is deleted at its end unless behalten() was called; lok
// ends false (true where the operation made nothing on purpose, leerlauf) and the message is the one at
// the time of failure.
class Rueckbau {
public:
    Rueckbau();
    ~Rueckbau();
    Rueckbau(const Rueckbau&) = delete;
    Rueckbau& operator=(const Rueckbau&) = delete;
    void behalten() { gelungen = true; }
    // Deletes now (later failures of the same scope have nothing left to delete).
    void verwerfen();

private:
    std::size_t anfang;
    bool gelungen = false;
};

}  // namespace zw::abb
