#pragma once

#include <string>
#include <vector>

#include "describe/attribute.h"
#include "describe/zeige.h"
#include "kernel/schnitte.h"
#include "mappings/klumpen.h"
#include "numbers/zahlfolge.h"

// Services of other folders that the store calls. Their owners declare them in their own headers;
// the weak definitions in standins.cpp serve until the owners' definitions land.
namespace zw {

// True when the list is not empty and every text evaluates.
bool habenWerte(const std::vector<std::string>& z);

}  // namespace zw
