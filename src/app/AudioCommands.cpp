// Script commands of the audio: expect sound.
#include <memory>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace gh {

namespace {

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

void addAudioCommands(ScriptRunner& runner) {
    // Sounds count from the previous expect sound on, so each check looks at what is new.
    auto cursor = std::make_shared<uint64_t>(0);
    runner.add("expect sound", {"expect sound CLIP", argCount(1), [cursor](ScriptContext& ctx, const ScriptArgs& a) {
        Audio* audio = ctx.engine().findService<Audio>();
        if (!audio) return ctx.error("no audio service");
        const std::string& want = a[0].text;
        if (!audio->hasClip(want)) return ctx.error("unknown sound clip \"" + want + "\"");
        const uint64_t since = *cursor;
        *cursor = audio->playedCount();
        const auto& history = audio->history();
        const uint64_t first = audio->playedCount() - history.size();
        std::vector<std::string> played;
        for (size_t i = 0; i < history.size(); ++i) {
            if (first + i < since) continue;
            if (history[i].clip == want) return ScriptStatus::Ok;
            played.push_back(history[i].clip);
        }
        const std::vector<std::string> playing = audio->playingClips();
        for (const std::string& p : playing)
            if (p == want) return ScriptStatus::Ok;
        return ctx.fail("sound " + want, "played " + listed(played) + "; playing " + listed(playing));
    }});
}

}  // namespace gh
