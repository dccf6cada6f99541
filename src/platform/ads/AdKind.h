#pragma once
// The kinds of ad the game shows, and their names in logs and scripts.
#include <optional>
#include <string_view>

namespace gh {

enum class AdKind { Interstitial, Rewarded, Banner };

constexpr std::string_view adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "";
}

inline std::optional<AdKind> adKindFromName(std::string_view name) {
    for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        if (adKindName(k) == name) return k;
    return std::nullopt;
}

}  // namespace gh
