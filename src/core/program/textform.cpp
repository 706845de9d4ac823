// The text form of the program list and the construction files in the Documents folder.
#include "program/textform.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "model/model.h"
#include "model/zahlform.h"
#include "platform/platform.h"
#include "program/katalog.h"
#include "program/state.h"
#include "program/zeilen.h"
#include "store/store.h"

namespace zw {

namespace {

// The same sentence serves a text that does not parse in listeAusText() and a file that exists but
// cannot be read as text in konstruktionsText().
const char* const falscheDatei = "Das ist keine korrekte Zirkelwerk-Datei!";

// Reads the fields of a list text one after the other; every field ends at the next "&".
class Leser {
public:
    // The reader keeps only a reference, so the string must outlive it; a temporary passed here
    // would dangle.
    explicit Leser(const std::string& s) : s_(s) {}

    // On "&4&A&" after oeffnen() this gives "4", then "A", then false. Text behind the last "&" is
    // never handed out, and a failing call leaves both aus and the position as they were.
    bool feld(std::string& aus) {
        auto amp = s_.find('&', pos_);
        if (amp == std::string::npos) return false;
        aus.assign(s_, pos_, amp - pos_);
        pos_ = amp + 1;
        return true;
    }
    // The character that opens a line, taken without looking at it (all bytes of it).
    bool oeffnen() {
        if (pos_ >= s_.size()) return false;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are skipped together with
        // its first byte; otherwise they would end up at the front of the code field.
        pos_ += 1;
        while (pos_ < s_.size() && (static_cast<unsigned char>(s_[pos_]) & 0xC0) == 0x80) pos_ += 1;
        return true;
    }
    // c is written only when the field holds a number that fits, so on failure the caller's preset
    // value remains.
    bool code(int& c) {
        std::string t;
        if (!feld(t)) return false;
        const auto nr = ganzzahlText(t, std::numeric_limits<int>::max());
        if (nr) c = static_cast<int>(*nr);
        return nr.has_value();
    }
    // The four texts and three numbers behind the code.
    bool rest(CodeZeile& z) {
        for (auto& t : z.ziel)
            if (!feld(t)) return false;
        for (auto& n : z.nummer) {
            std::string t;
            // Infinite values and NaN are refused here; listeAusText() relies on that when it
            // compares the header count and casts it to int.
            if (!feld(t) || !leseZahl(t, n) || !std::isfinite(n)) return false;
        }
        return true;
    }

private:
    const std::string& s_;
    std::size_t pos_ = 0;
};

}  // namespace

bool zeilenTexteErlaubt(const CodeZeile& z) {
    // A switched-off line keeps the bounds of its command, so that switching it on changes nothing.
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    const bool langeListe = b == Befehl::kommentar || b == Befehl::folge;
    for (std::size_t i = 0; i < z.ziel.size(); ++i) {
        // Only the altn slot is exempt. The other three texts of a comment or number list are
        // still held to the normal bound.
        if (langeListe && i == static_cast<std::size_t>(Operand::altn)) continue;
        if (!zeilenTextErlaubt(z.ziel[i], "Der Text")) return false;
    }
    return true;
}

// Decodes each character and checks its value as well as its bytes. C3 A4 has the length 2, keeps
// 0x03 of the lead byte and 0x24 of the next, and gives 0xE4, which is at least 0x80 and so valid.
bool istUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C0, C1 and F5 to FF can only start overlong or out-of-range forms.
        const std::size_t laenge = (c >= 0xC2 && c <= 0xDF) ? 2 : (c >> 4) == 0xE ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        // A sequence cut off by the end of the text is refused before the inner loop would read
        // past the last byte.
        if (laenge == 0 || i + laenge > s.size()) return false;
        char32_t punkt = c & (laenge == 2 ? 0x1F : laenge == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < laenge; ++k) {
            const unsigned char f = static_cast<unsigned char>(s[i + k]);
            if ((f >> 6) != 0x2) return false;
            punkt = (punkt << 6) | (f & 0x3F);
        }
        // The smallest value each length may encode rules out overlong forms: E0 80 AF decodes to
        // 0x2F, below 0x800, and fails. ED A0 80 decodes to 0xD800, a surrogate, and fails in the
        // next test.
        const char32_t kleinster = laenge == 2 ? 0x80 : laenge == 3 ? 0x800 : 0x10000;
        if (punkt < kleinster || punkt > 0x10FFFF || (punkt >= 0xD800 && punkt <= 0xDFFF)) return false;
        i += laenge;
    }
    return true;
}

namespace {

std::string dateiAdresse(const std::string& pfad) { return "file://" + pfad; }

// The text of a list, its lines 0 to k (k from the header count, never past the last line).
int letzteGeschriebeneZeile() {
    const double n = codeFeld.empty() ? 0 : codeFeld[0].nummer[0];
    // The size is tested before the cast because converting a double that does not fit into long
    // long is undefined. A count that fails the test is treated as 0, which means the whole list.
    long long c = std::isfinite(n) && std::fabs(n) < 1e9 ? static_cast<long long>(n) : 0;
    long long k = c > 0 ? c + 2 : programmZeilen;
    if (k > programmZeilen - 1) k = programmZeilen - 1;
    if (k > static_cast<long long>(codeFeld.size()) - 1) k = static_cast<long long>(codeFeld.size()) - 1;
    return static_cast<int>(k);
}

}  // namespace

// ---- text form -------------------------------------------------------------------------------------

std::string cz2String(const CodeZeile& cz) {
    // Each line brings its own leading "&", which Leser::oeffnen() consumes, so two lines meet as
    // "&&". Code 4 with the texts A, B and two empty ones begins "&4&A&B&&&", and the numbers
    // follow.
    std::string s = "&" + std::to_string(cz.speicherNummer()) + "&";
    for (const auto& t : cz.ziel) s += t + "&";
    for (double n : cz.nummer) s += kurzText(n) + "&";
    return s;
}

std::string codefeld2String() {
    std::string s;
    const int k = letzteGeschriebeneZeile();
    for (int i = 0; i <= k; ++i) s += cz2String(codeFeld[i]);
    return s;
}

// Reads the header first, because its count decides how many lines follow, and then the lines in
// order. The result is built in neu alone; codeFeld is not touched, so a text that fails halfway
// leaves the current list as it was.
std::optional<GeleseneListe> listeAusText(const std::string& s, std::vector<CodeZeile> neu) {
    lok = true;
    // Lines already in neu are kept; only missing ones are filled with end lines. From here on
    // every index below programmZeilen is valid.
    neu.resize(programmZeilen, endZeile());
    int naechste = 1;
    Leser leser(s);
    auto scheitern = [] {
        lok = false;
        message = falscheDatei;
        return std::nullopt;
    };
    // A text beyond the bound of line texts is refused where it is read, with the line it stands in.
    auto zuLang = [](const CodeZeile& z, int i) {
        if (zeilenTexteErlaubt(z)) return false;
        message = "Zeile " + std::to_string(i) + ": " + message;
        return true;
    };

    int kopfNummer = 0;
    if (!leser.oeffnen() || !leser.code(kopfNummer)) return scheitern();
    CodeZeile kopf = CodeZeile::gespeichert(kopfNummer);
    if (!leser.rest(kopf)) return scheitern();
    if (zuLang(kopf, 0)) return std::nullopt;
    if (!kopf.ist(Befehl::endzeile)) naechste += 1;
    neu[0] = kopf;

    const double n = std::trunc(kopf.nummer[0]);
    // A count of 1 or 2 or above 501 would describe lines outside the list.
    if (n == 1 || n == 2 || n > programmZeilen + 1) return scheitern();
    const int z = n >= 1 ? static_cast<int>(n) : programmZeilen;
    for (int i = 1; i <= z - 2; ++i) {
        int zeilenNummer = 0;
        if (!leser.oeffnen() || !leser.code(zeilenNummer)) return scheitern();
        // A code of 0 ends the reading before the line's texts are looked at, so nothing behind it
        // is checked. A text that simply runs out before line z - 2 fails instead.
        if (zeilenNummer == 0) break;
        CodeZeile zeile = CodeZeile::gespeichert(zeilenNummer);
        if (!zeile.ist(Befehl::endzeile)) naechste += 1;
        if (!leser.rest(zeile)) return scheitern();
        if (zuLang(zeile, i)) return std::nullopt;
        neu[i] = zeile;
    }
    for (int i = z - 2; i < programmZeilen; ++i) neu[i] = endZeile();
    return GeleseneListe{std::move(neu), naechste};
}

std::pair<bool, std::string> textformPruefen() {
    // Uses the same last line as codefeld2String(), so a "&" in a line that would not be written
    // does not block saving.
    const int k = letzteGeschriebeneZeile();
    for (int i = 0; i <= k; ++i)
        for (const auto& t : codeFeld[i].ziel)
            if (t.find('&') != std::string::npos)
                return {false, "Zeile " + std::to_string(i) +
                                   " enthält das Zeichen \"&\" und kann so nicht gespeichert werden. "
                                   "Bitte das Zeichen in dieser Zeile ersetzen."};
    return {true, ""};
}

// ---- files -------------------------------------------------------------------------------------------

bool dateinameErlaubt(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    // The bytes are compared as unsigned char: with a signed char the bytes of an umlaut would be
    // negative and count as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string unzulaessigerDateiname(const std::string& name) {
    return "Der Dateiname \"" + zitat(name) +
           "\" ist nicht zulässig: Er darf weder leer sein noch mit einem Punkt beginnen und weder \"/\", "
           "\"\\\", \"..\" noch Steuerzeichen enthalten.";
}

std::pair<bool, std::string> schreiben(const std::string& name, const std::string& s, const std::string& ext) {
    if (!dateinameErlaubt(name) || !dateinameErlaubt(ext)) return {false, unzulaessigerDateiname(name)};
    // A list file is the text of the current list: a line holding "&" would read back wrong.
    if (ext == "zrk") {
        // The check looks at codeFeld, not at s, so a caller saving with "zrk" must pass the text
        // of the list as it stands now.
        auto [lesbar, grund] = textformPruefen();
        if (!lesbar) return {false, grund};
    }
    const std::string ordner = dokumentenOrdner();
    if (ordner.empty()) return {false, "Der Dokumenten-Ordner wurde nicht gefunden; es wurde nichts geschrieben."};
    const std::string pfad = ordner + "/" + name + "." + ext;
    std::cout << "FilePath: " << pfad << "\n";
    // Cleared first so that a value left by an earlier call is not reported as the reason. If the
    // write fails without setting errno, the message says the error is unknown.
    errno = 0;
    if (!schreibeDateiAtomar(pfad, s)) {
        const std::string grund = errno != 0 ? std::strerror(errno) : "unbekannter Fehler";
        return {false, "Schreiben der Datei " + dateiAdresse(ordner + "/" + zitat(name) + "." + ext) +
                           " ist gescheitert, Error: " + grund};
    }
    return {true, ""};
}

std::string zuGrosseDatei(const std::string& name, const std::string& ext) {
    if (!dateinameErlaubt(name)) return "";
    const std::string ordner = dokumentenOrdner();
    if (ordner.empty()) return "";
    std::error_code ec;
    // The overload with an error code does not throw; a missing file sets ec and counts as not too
    // large, which leaves the caller to report it.
    const std::uintmax_t bytes = std::filesystem::file_size(ordner + "/" + name + "." + ext, ec);
    if (ec || bytes <= maxDateiBytes) return "";
    // The size is rounded up to whole megabytes, so a file one byte over the limit is shown as 65
    // MB and not as 64.
    return "Die Datei " + zitat(name) + "." + ext + " ist " + std::to_string((bytes + (std::uintmax_t{1} << 20) - 1) >> 20) +
           " MB groß; eine Zirkelwerk-Datei hat höchstens " + std::to_string(maxDateiBytes >> 20) + " MB.";
}

namespace {
std::pair<bool, std::string> leseMitEndung(const std::string& name, const std::string& ext) {
    const std::string nichtGefunden = "Keine Zirkelwerk-Datei " + zitat(name) + " im Dokumenten-Ordner gefunden.";
    if (!dateinameErlaubt(name)) return {false, unzulaessigerDateiname(name)};
    const std::string ordner = dokumentenOrdner();
    if (ordner.empty()) return {false, ""};
    if (std::string grund = zuGrosseDatei(name, ext); !grund.empty()) return {false, grund};
    std::string inhalt;
    // A file that is not UTF-8 gets the same message as a missing one; konstruktionsText() tells
    // the two apart afterwards.
    if (!leseDatei(ordner + "/" + name + "." + ext, inhalt) || !istUtf8(inhalt)) return {false, nichtGefunden};
    return {true, inhalt};
}
}  // namespace

std::pair<bool, std::string> lesen(const std::string& name) { return leseMitEndung(name, "zrk"); }
std::pair<bool, std::string> lesen2(const std::string& name) { return leseMitEndung(name, "txt"); }

bool loescheFile(const std::string& fileName) {
    if (!dateinameErlaubt(fileName)) return false;
    const std::string ordner = dokumentenOrdner();
    if (ordner.empty()) return false;
    return loescheDatei(ordner + "/Zir_" + fileName + ".zrk");
}

bool exportname(const std::string& vorschlag) {
    auto zeichen = zeichenListe(vorschlag);
    // The length is tested before the first three characters are read; "Zir" alone already passes.
    if (zeichen.size() <= 2) return false;
    return zeichen[0] == "Z" && zeichen[1] == "i" && zeichen[2] == "r";
}

// "ordner/Zir_Haus.zrk" gives "Haus". A further "_" before the dot belongs to the core, so
// "Zir_a_b.zrk" gives "a_b", and a name without "_" gives an empty text.
std::string fileNamenKern(const std::string& s) {
    // Only the last path component counts, so a "_" in a folder name never leaks a path.
    auto schnitt = s.find_last_of("/\\");
    const std::string letzte = schnitt == std::string::npos ? s : s.substr(schnitt + 1);
    std::string kern;
    bool an = false;
    for (char c : letzte) {
        if (!an) {
            if (c == '_') an = true;
        } else if (c == '.') {
            an = false;
        } else {
            kern += c;
        }
    }
    return kern;
}

Ladeausgang konstruktionsText(const std::string& name, std::string& text) {
    // Set first so that each early return leaves it false. It is still false when geladen is
    // returned; listeAusText() sets it to true when it starts on a text.
    lok = false;
    // The bare name is tested before the prefix is added: "Zir_" in front would hide an empty name
    // or a leading dot from the test in lesen().
    if (!dateinameErlaubt(name)) {
        message = unzulaessigerDateiname(name);
        return Ladeausgang::unzulaessig;
    }
    auto [ok, inhalt] = lesen("Zir_" + name);
    if (!ok) {
        // lesen() returns only a sentence, so the size is asked for again to choose the right
        // Ladeausgang.
        if (std::string grund = zuGrosseDatei("Zir_" + name, "zrk"); !grund.empty()) {
            message = grund;
            return Ladeausgang::zuGross;
        }
        // A file that is there but does not read as text is no construction file; only a missing file
        // was searched for in vain.
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::path(dokumentenOrdner()) / ("Zir_" + name + ".zrk"),
                                             ec)) {
            message = falscheDatei;
            return Ladeausgang::keineKonstruktion;
        }
        message = "Suchen nach einer Datei Zir_" + zitat(name) + " war erfolglos.";
        return Ladeausgang::fehlt;
    }
    text = std::move(inhalt);
    return Ladeausgang::geladen;
}

}  // namespace zw
