#include "program/descriptions/saetze.h"

#include <algorithm>
#include <cmath>

#include "model/enums.h"
#include "model/zahlform.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "program/katalog.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

std::set<int> codesMitSatz() {
    std::set<int> codes;
    for (const Befehlseintrag& e : befehlskatalog())
        if (e.satz.wahl != Satzwahl::keiner) codes.insert(nummer(e.befehl));
    codes.insert(leerCodeZeile.speicherNummer());
    return codes;
}

namespace {

// A coordinate of a point line is shown rounded when the evaluator reads it as one number: digits with at
// most one point, a minus sign before them allowed. Any other text is shown as typed, also a number in
// exponent form, with a "+" or in hexadecimal, which the point line refuses: the sentence never shows a
// point where the line makes none. Digits beyond the largest number are shown as typed too.
std::string gerundet(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool schlicht = text.find_first_not_of("0123456789.", start) == std::string::npos &&
                          text.find_first_of("0123456789", start) != std::string::npos &&
                          std::count(text.begin(), text.end(), '.') <= 1;
    double wert = 0;
    return schlicht && istZahlText(text, wert) && std::isfinite(wert) ? rund(wert, dezimalen) : text;
}

// Fills the placeholders of a template from the line. A colour word that the line's number does not
// name makes the whole sentence the text of an impossible line.
std::string fuelle(const std::string& vorlage, const CodeZeile& z, const std::string* ersteZahl, bool kurz) {
    auto text_ = [kurz](const std::string& t) { return kurz ? zitat(t) : t; };
    std::string text;
    std::size_t i = 0;
    while (i < vorlage.size()) {
        const auto auf = vorlage.find('{', i);
        if (auf == std::string::npos) {
            text.append(vorlage, i, std::string::npos);
            break;
        }
        const auto zu = vorlage.find('}', auf);
        text.append(vorlage, i, auf - i);
        const std::string platz = vorlage.substr(auf + 1, zu - auf - 1);
        i = zu + 1;
        if (platz == "neun") {
            text += text_(z.neun());
        } else if (platz == "altn") {
            text += text_(z.altn());
        } else if (platz == "ob1") {
            text += text_(z.ob1());
        } else if (platz == "ob2") {
            text += text_(z.ob2());
        } else if (platz == "altn:rund") {
            text += text_(gerundet(z.altn()));
        } else if (platz == "ob1:rund") {
            text += text_(gerundet(z.ob1()));
        } else if (platz == "real1:zahl") {
            text += ersteZahl ? *ersteZahl : kurzText(z.real1());
        } else if (platz == "farbe") {
            auto nr = ganzeZahl(z.real1());
            if (!nr || *nr < 0 || *nr >= static_cast<long long>(farbenNachNummer.size())) return programmfehlerSatz;
            text += rawValue(farbenNachNummer[static_cast<std::size_t>(*nr)]);
        }
    }
    return text;
}

std::string satz(const CodeZeile& z, const std::string* ersteZahl, bool kurz = false) {
    auto fuelle = [&](const char* vorlage) { return zw::fuelle(vorlage, z, ersteZahl, kurz); };
    // The blank line reads like the empty command, switched on or off.
    if (z.istLeerzeile()) return fuelle(katalogEintrag(Befehl::leererBefehl).satz.vorlagen[0]);
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    if (!b) return irrtumsSatz;
    const Satz& s = katalogEintrag(*b).satz;
    switch (s.wahl) {
        case Satzwahl::fest: return fuelle(s.vorlagen[0]);
        case Satzwahl::nachModus: {
            const auto wert = ganzeZahl(z.real1());
            if (!wert || *wert < 0 || *wert >= static_cast<long long>(s.vorlagen.size())) return programmfehlerSatz;
            const char* vorlage = s.vorlagen[static_cast<std::size_t>(*wert)];
            return vorlage != nullptr ? fuelle(vorlage) : programmfehlerSatz;
        }
        case Satzwahl::dritteZahlNull: return fuelle(s.vorlagen[z.real3() == 0.0 ? 0 : 1]);
        case Satzwahl::altnIstFolge: {
            auto art = index.find(z.altn());
            return fuelle(s.vorlagen[art != index.end() && art->second == grafikArt::folge ? 0 : 1]);
        }
        case Satzwahl::keiner: break;
    }
    return irrtumsSatz;
}

}  // namespace

std::string CodeZeile::code2Text() const { return zw::code2Text(*this); }

std::string code2Text(const CodeZeile& z) {
    const std::string text = satz(z, nullptr);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

std::string code2TextGekuerzt(const CodeZeile& z) {
    const std::string text = satz(z, nullptr, true);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

std::string code2Text(const CodeZeile& z, const std::string& ersteZahl) {
    const std::string text = satz(z, &ersteZahl);
    return z.abgeschaltet() ? deaktiviertPraefix + text : text;
}

}  // namespace zw
