#include "constructions/schrittfolge.h"

#include "model/state.h"
#include "store/store.h"

namespace zw::bau {

bool Schrittfolge::schritt(const std::function<void()>& tun, const std::function<bool()>& da,
                           const std::string& ersatz) {
    lok = true;
    message.clear();
    tun();
    // A step that made nothing has failed as a step of the construction, with the reason it gives.
    const bool leer = leerlauf;
    leerlauf = false;
    if (lok && !leer && da()) return true;
    fehler(message.empty() ? ersatz : message);
    return false;
}

std::string Schrittfolge::hilfsobjekt(grafikArt pool, grafikArt art,
                                      const std::function<void(const std::string&)>& bau,
                                      const std::string& ersatz) {
    // A recommended name is free, so an object under it afterwards is the one the step made.
    const std::string n = empfohlenerName(pool);
    const bool da = schritt([&] { bau(n); },
                            [&] {
                                auto it = index.find(n);
                                return it != index.end() && it->second == art;
                            },
                            ersatz);
    return da ? n : "";
}

void Schrittfolge::weg(const std::string& name) {
    if (name.empty() || index.count(name) == 0) return;
    lok = true;
    loesche(name);
    if (!lok) fehler(message);
}

void Schrittfolge::fehler(const std::string& satz) {
    if (!gescheitert_) fehlersatz_ = satz;
    gescheitert_ = true;
}

void Schrittfolge::abschluss(const std::string& satz) {
    lok = !gescheitert_;
    if (gescheitert_)
        message = fehlersatz_;
    else if (!satz.empty())
        message = satz;
}

}  // namespace zw::bau
