#include "mappings/rueckbau.h"

#include <string>
#include <utility>

#include "model/state.h"
#include "store/register.h"
#include "store/state.h"

namespace zw::abb {

std::vector<std::string>& neuAngelegt() {
    static std::vector<std::string> namen;
    return namen;
}

void angelegt(const std::string& name) { neuAngelegt().push_back(name); }

namespace {
int tiefe = 0;
}  // namespace

Rueckbau::Rueckbau() : anfang(neuAngelegt().size()) { ++tiefe; }

void Rueckbau::verwerfen() {
    auto& namen = neuAngelegt();
    if (namen.size() < anfang) anfang = namen.size();
    std::string satz = std::move(message);
    // An operation that made nothing on purpose stays no refusal.
    const bool nichts = lok && leerlauf;
    // Newest first: a figure goes before the points it is built on.
    for (std::size_t i = namen.size(); i-- > anfang;)
        if (index.count(namen[i])) loesche(namen[i]);
    namen.resize(anfang);
    lok = nichts;
    message = std::move(satz);
}

Rueckbau::~Rueckbau() {
    if (!gelungen) verwerfen();
    // The outermost operation is done: nothing is left to undo.
    if (--tiefe == 0) neuAngelegt().clear();
}

}  // namespace zw::abb
