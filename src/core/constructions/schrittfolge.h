#pragma once

#include <functional>
#include <string>

#include "model/enums.h"

// The course of a construction built from other constructions on the object store. Each step starts
// with lok set and an empty message, so that a step's failure is its own and a later step that works
// cannot hide it; the first failure's sentence is kept for the end of the command.
namespace zw::bau {

class Schrittfolge {
public:
    // Runs tun; the step failed when lok is false afterwards, when it made nothing (leerlauf) or da()
    // finds its object missing. The failure's sentence is the step's message, or ersatz when the step
    // said nothing.
    bool schritt(const std::function<void()>& tun, const std::function<bool()>& da, const std::string& ersatz);

    // An auxiliary object registered by bau under the name recommended for the pool kind right now,
    // checked to exist as kind art afterwards. The name, or "" when the step failed.
    std::string hilfsobjekt(grafikArt pool, grafikArt art, const std::function<void(const std::string&)>& bau,
                            const std::string& ersatz);
    std::string hilfsgerade(const std::function<void(const std::string&)>& bau, const std::string& ersatz) {
        return hilfsobjekt(grafikArt::gerade, grafikArt::gerade, bau, ersatz);
    }

    // Deletes an auxiliary object; "" and names without an object are passed over.
    void weg(const std::string& name);

    void fehler(const std::string& satz);
    bool gescheitert() const { return gescheitert_; }

    // The end of the command: after a failure lok false and the first failure's sentence; otherwise
    // lok true and the closing sentence, or the message of the last step when satz is empty.
    void abschluss(const std::string& satz = "");

private:
    bool gescheitert_ = false;
    std::string fehlersatz_;
};

}  // namespace zw::bau
