#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/namensliste.h"
#include "model/records.h"
#include "store/register.h"

namespace zw {

// A cluster of all registered objects of the kind art.
void verklumpe(const std::string& wunschName, grafikArt art);
// Adds the objects named in zln to cluster kln, melting clusters in.
void bereichereKlumpenUmZelle(const std::string& kln, const std::string& zln);
// Removes the objects named in zln (or the cells of a named cluster) from cluster kln.
void beraubeKlumpenUmZelle(const std::string& kln, const std::string& zln);

}  // namespace zw
