/*
 * Ranks existing names by closeness to a typed one and words the result as a question.
 * closestNames() scores the names with distance(), drops the hopeless and the repeated, then sorts
 * and cuts the list, which didYouMean() can join into text. Scores are 0 for a difference in case,
 * 1 for containment, and 2 or more for edits.
 */
#include "app/NameSuggestions.h"

#include <algorithm>
#include <cctype>

namespace gh {

namespace {

std::string lowered(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // One row stands in for the whole table: row[j] still holds the value for the previous
            // letter of a, and is kept as the diagonal for the next column. For "cat" and "cut"
            // the last cell ends at 1.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Lower is closer; npos when the name is not worth suggesting.
size_t distance(const std::string& wanted, const std::string& name) {
    const std::string w = lowered(wanted), n = lowered(name);
    if (w == n) return 0;
    // An empty string is found in every name, so both sides must be non-empty for containment to
    // count.
    if (!w.empty() && (n.find(w) != std::string::npos || w.find(n) != std::string::npos) && !n.empty()) return 1;
    // Up to 8 letters allow 2 edits, 9 allow 3 and 12 allow 4.
    const size_t allowed = std::max<size_t>(2, w.size() / 3);
    // Every letter of difference in length is an edit at least.
    if (std::max(w.size(), n.size()) - std::min(w.size(), n.size()) > allowed) return std::string::npos;
    const size_t edits = editDistance(w, n);
    return edits <= allowed ? 1 + edits : std::string::npos;
}

}  // namespace

std::vector<std::string> closestNames(const std::string& wanted, const std::vector<std::string>& names, size_t most) {
    std::vector<std::pair<size_t, std::string>> scored;
    for (const std::string& n : names) {
        const size_t d = distance(wanted, n);
        if (d == std::string::npos || n == wanted) continue;
        if (std::none_of(scored.begin(), scored.end(), [&](const auto& s) { return s.second == n; }))
            scored.emplace_back(d, n);
    }
    // Stable, so names with equal scores keep the order they were given in.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (size_t i = 0; i < scored.size() && i < most; ++i) out.push_back(scored[i].second);
    return out;
}

std::string didYouMean(const std::vector<std::string>& suggestions) {
    if (suggestions.empty()) return "";
    std::string out = "did you mean ";
    for (size_t i = 0; i < suggestions.size(); ++i)
        out += (i == 0 ? "" : i + 1 == suggestions.size() ? " or " : ", ") + ("\"" + suggestions[i] + "\"");
    return out + "?";
}

}  // namespace gh
