#pragma once

#include <string>

// Whether a named point lies on a named object. Triangles and polygons are tested side by side through
// short-lived segments in the object store, so these tests leave the deletion notice of the last side
// in message.
namespace zw {

bool istTeilVon(const std::string& kn, const std::string& gn);
bool punktAufStrecke(const std::string& pn, const std::string& sn);
bool punktAufDreieck(const std::string& pn, const std::string& dn);
bool punktAufPolygon(const std::string& pn, const std::string& pon);

}  // namespace zw
