#pragma once
// "Did you mean" for names a player typed: the closest few of the names that exist.
#include <string>
#include <vector>

namespace gh {

// Names that differ from the wanted one only in case, contain it or hold it, or are a few edits away,
// closest first; at most `most`, each once.
std::vector<std::string> closestNames(const std::string& wanted, const std::vector<std::string>& names,
                                      size_t most = 3);

// `did you mean "A" or "B"?`, or empty when nothing is close.
std::string didYouMean(const std::vector<std::string>& suggestions);

}  // namespace gh
