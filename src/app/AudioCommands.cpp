// Script commands of the audio: expect sound, by name or by how often it started.
#include <map>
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

// "expect sound CLIP COUNT": exactly COUNT starts of CLIP since the previous counted check of it.
ScriptStatus expectSoundCount(ScriptContext& ctx, Audio& audio, const std::string& clip, int want, uint64_t& since) {
    const auto& history = audio.history();
    const uint64_t first = audio.playedCount() - history.size();
    if (since < first) return ctx.error("more sounds started since the last check than are kept; check more often");
    int started = 0;
    for (size_t i = size_t(since - first); i < history.size(); ++i) started += history[i].clip == clip;
    since = audio.playedCount();
    if (started == want) return ScriptStatus::Ok;
    return ctx.fail(std::to_string(want) + " starts of " + clip, std::to_string(started));
}

std::string soundWords(const ScriptArgs& a) {
    int count = 0;
    if (a.empty() || a.size() > 2) return "needs a clip and maybe a count";
    if (a.size() == 2 && (a[1].quoted || !parseScriptInt(a[1].text, count) || count < 0))
        return "the count is a whole number, 0 or more";
    return "";
}

}  // namespace

void addAudioCommands(ScriptRunner& runner) {
    // Sounds count from the previous expect sound on, so each check looks at what is new.
    auto cursor = std::make_shared<uint64_t>(0);
    // Counted checks keep a place of their own for each clip.
    auto counted = std::make_shared<std::map<std::string, uint64_t>>();
    runner.add("expect sound", {"expect sound CLIP [COUNT]", soundWords, [cursor, counted](ScriptContext& ctx,
                                                                                          const ScriptArgs& a) {
        Audio* audio = ctx.engine().findService<Audio>();
        if (!audio) return ctx.error("no audio service");
        const std::string& want = a[0].text;
        if (!audio->hasClip(want)) return ctx.error("unknown sound clip \"" + want + "\"");
        int count = 0;
        if (a.size() == 2 && parseScriptInt(a[1].text, count))
            return expectSoundCount(ctx, *audio, want, count, (*counted)[want]);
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
