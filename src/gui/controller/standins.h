#pragma once

#include <set>
#include <string>

// Shared state of other folders that the controller reads and that their owners have not declared
// yet. The fallbacks live outside namespace zw and are found only while zw has no declaration of the
// same name: once the owner declares it, every use in the controller binds to the owner's.
namespace zw_ersatz {

// stand-in until numbers lands: the free one-character placeholders of the formula evaluator.
inline std::set<std::string> tempKonstanten;

}  // namespace zw_ersatz

using namespace zw_ersatz;
