// Script commands for saved progress: "pref set KEY VALUE" and "expect pref KEY VALUE".
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

namespace {

Prefs* prefsOf(ScriptContext& ctx) {
    Prefs* prefs = ctx.engine().findService<Prefs>();
    if (!prefs) ctx.error("this run has no saved progress");
    return prefs;
}

// How a stored value is shown when a check fails: text in quotes, so "12" and 12 look different.
std::string shown(const PrefValue& v) {
    return std::holds_alternative<int>(v) ? prefText(v) : "\"" + prefText(v) + "\"";
}

ScriptStatus setPref(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    if (a.size() != 2) return ctx.error("usage: pref set KEY VALUE (an integer, or a quoted string)");
    Prefs* prefs = prefsOf(ctx);
    if (!prefs) return ScriptStatus::Error;
    if (a[1].quoted) {
        prefs->setString(a[0].text, a[1].text);
        return ScriptStatus::Ok;
    }
    int value = 0;
    if (!parseScriptInt(a[1].text, value))
        return ctx.error("\"" + a[1].text + "\" is not a 32-bit integer (quote a string value)");
    prefs->setInt(a[0].text, value);
    return ScriptStatus::Ok;
}

// Compared as text: an integer key by its decimal, a string key as it is. A missing key matches 0 or
// "", which is what the game reads from it.
ScriptStatus expectPref(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    if (a.size() != 2) return ctx.error("usage: expect pref KEY VALUE");
    Prefs* prefs = prefsOf(ctx);
    if (!prefs) return ScriptStatus::Error;
    const std::string& key = a[0].text;
    const std::string& expected = a[1].text;
    const PrefValue* value = prefs->find(key);
    if (!value)
        return expected == "0" || expected.empty() ? ScriptStatus::Ok
                                                   : ctx.fail(key + " = " + expected, key + " missing (reads 0 or \"\")");
    return prefText(*value) == expected ? ScriptStatus::Ok : ctx.fail(key + " = " + expected, key + " = " + shown(*value));
}

}  // namespace

void addPrefsCommands(ScriptRunner& runner) {
    runner.add("pref set", setPref);
    runner.add("expect pref", expectPref);
}

}  // namespace gh
