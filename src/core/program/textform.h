#pragma once

#include <cstdint>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program/codezeile.h"

namespace zw {

// The text of one line: "&" and then code, four texts and three numbers, each followed by "&".
std::string cz2String(const CodeZeile& cz);
// The text of the list, lines 0 to the header count + 2 (or all lines when the count is not above 0).
std::string codefeld2String();
// The lines of a list text, read over the lines neu (a text that ends early with a line of number 0
// leaves neu's lines from there up to the header count), and the line a new command goes to. A text
// that does not read without failure gives nothing, with lok false and "Das ist keine korrekte
// Zirkelwerk-Datei!" or the line whose text is too long in message. The list's service puts what it
// gives in place (ladeText() in program/listenaenderung.h, which also loads and saves whole files).
struct GeleseneListe {
    std::vector<CodeZeile> zeilen;
    int neueZeilenNr = 1;
};
std::optional<GeleseneListe> listeAusText(const std::string& s, std::vector<CodeZeile> neu);
// True when no text of the lines 0 to the header count + 2 holds "&"; otherwise false and a German
// message naming the line.
std::pair<bool, std::string> textformPruefen();

// Whether the texts of a line keep their bounds. A text that names objects or is evaluated keeps
// maxZeilenTextLaenge; a comment, which nothing reads, and a number list, which is read piece by piece up
// to the member cap of a sequence, are bounded only by the size of a construction file. False, with lok
// false and a German sentence, when a text is too long.
bool zeilenTexteErlaubt(const CodeZeile& z);

// True when s is well-formed UTF-8 (a list file in another encoding is no construction file).
bool istUtf8(const std::string& s);

// Construction files in the Documents folder.
// Writes s as "<name>.<ext>" atomically: (true, "") or (false, the reason in German). A list file
// ("zrk") is refused while a line of the list holds "&".
std::pair<bool, std::string> schreiben(const std::string& name, const std::string& s, const std::string& ext);
// Reads "<name>.zrk" and "<name>.txt": (true, content) or (false, a German message).
std::pair<bool, std::string> lesen(const std::string& name);
std::pair<bool, std::string> lesen2(const std::string& name);
// A construction file is read whole into memory and takes some times its size while it is read, so a
// file larger than this is refused before it is read. The largest program a user writes is some
// hundred kilobytes.
inline constexpr std::uintmax_t maxDateiBytes = std::uintmax_t{64} << 20;
// Why "<name>.<ext>" in the Documents folder is too large to be read; empty when it is not (also when
// it does not exist).
std::string zuGrosseDatei(const std::string& name, const std::string& ext);
// Removes "Zir_<fileName>.zrk"; false when that failed.
bool loescheFile(const std::string& fileName);
// True when vorschlag has more than two characters and begins with "Zir".
bool exportname(const std::string& vorschlag);
// The core of a list file name (the part after the first "_" up to the next ".") of the last path
// component of a file address.
std::string fileNamenKern(const std::string& s);
// True when a file name typed by the user stays inside the Documents folder: no "/", "\", "..",
// control characters or leading ".", and not empty.
bool dateinameErlaubt(const std::string& name);

// Why a file name typed by the user is refused (dateinameErlaubt() false), naming it.
std::string unzulaessigerDateiname(const std::string& name);

// How a load ended: loaded, or why not (a name the Documents folder does not allow, no such file, a file
// too large to be read, a file that is no construction file: not text, or a text that does not read, or a
// load asked for while the list runs).
enum class Ladeausgang { geladen, unzulaessig, fehlt, zuGross, keineKonstruktion, imLauf };
// The text of "Zir_<name>.zrk" in the Documents folder, for the load command (ladeKonstruktion()):
// geladen with the text in text, or why not, with lok false and the reason in message (a text that does
// not read as a list is the load command's to find).
Ladeausgang konstruktionsText(const std::string& name, std::string& text);

}  // namespace zw
