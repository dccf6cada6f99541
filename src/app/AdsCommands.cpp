// Script commands of the ads: expect ad.
#include <array>
#include <memory>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"

namespace gh {

void addAdsCommands(ScriptRunner& runner) {
    // Each kind counts from its previous check on: the game shows interstitials again and
    // again, and a check must not pass on an old one.
    auto seen = std::make_shared<std::array<size_t, 3>>();
    auto check = [](const ScriptArgs& a) {
        return a.size() == 1 && adKindFromName(a[0].text) ? "" : "needs one kind of ad";
    };
    runner.add("expect ad", {"expect ad interstitial|rewarded|banner", check, [seen](ScriptContext& ctx, const ScriptArgs& a) {
        const std::optional<AdKind> kind = adKindFromName(a[0].text);
        auto* ads = dynamic_cast<LocalAdService*>(ctx.engine().findService<AdService>());
        if (!ads) return ctx.error("no local ad service");
        const auto& shown = ads->shown();
        size_t& from = (*seen)[size_t(*kind)];
        const size_t start = from;
        from = shown.size();
        std::string others;
        for (size_t i = start; i < shown.size(); ++i) {
            if (shown[i].kind == *kind) return ScriptStatus::Ok;
            others += (others.empty() ? "" : ", ") + std::string(adKindName(shown[i].kind));
        }
        return ctx.fail("ad " + a[0].text, others.empty() ? "no ad shown" : "shown " + others);
    }});
}

}  // namespace gh
