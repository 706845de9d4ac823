#include "model/protokoll.h"

#include <algorithm>

#include "model/bloecke.h"

namespace zw {

Protokolltext& Protokolltext::operator=(std::string_view text) {
    clear();
    return *this += text;
}

Protokolltext& Protokolltext::operator+=(std::string_view text) {
    if (text.empty()) return *this;
    // A text goes into the last piece while it fits; otherwise into a new piece, reserved once at the
    // size of a piece (or of the text, when that is larger), so that no piece ever grows.
    if (teile_.empty() || teile_.back().size() + text.size() > teile_.back().capacity()) {
        std::string neu;
        neu.reserve(std::max(text.size(), stueck));
        neuesTeil(std::move(neu));
    }
    teile_.back() += text;
    laenge_ += text.size();
    return *this;
}

void Protokolltext::clear() {
    teile_.clear();
    teile_.shrink_to_fit();
    laenge_ = 0;
    bytes_ = 0;
}

void Protokolltext::kuerzen(std::size_t laenge) {
    while (laenge_ > laenge && !teile_.empty()) {
        std::string& letzter = teile_.back();
        const std::size_t weg = laenge_ - laenge;
        if (weg < letzter.size()) {
            letzter.resize(letzter.size() - weg);
            laenge_ = laenge;
        } else {
            laenge_ -= letzter.size();
            bytes_ -= heap(letzter);
            teile_.pop_back();
        }
    }
}

std::string Protokolltext::text() const {
    std::string ganz;
    ganz.reserve(laenge_);
    for (const std::string& t : teile_) ganz += t;
    return ganz;
}

bool Protokolltext::operator==(std::string_view text) const {
    if (text.size() != laenge_) return false;
    std::size_t ab = 0;
    for (const std::string& t : teile_) {
        if (text.compare(ab, t.size(), t) != 0) return false;
        ab += t.size();
    }
    return true;
}

// A piece is counted by its buffer, which never changes while it is kept.
void Protokolltext::neuesTeil(std::string&& teil) {
    teile_.push_back(std::move(teil));
    bytes_ += heap(teile_.back());
}

}  // namespace zw
