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
    Prefs* prefs = prefsOf(ctx);
    if (!prefs) return ScriptStatus::Error;
    if (a[1].quoted) {
        prefs->setString(a[0].text, a[1].text);
        return ScriptStatus::Ok;
    }
    int value = 0;
    parseScriptInt(a[1].text, value);
    prefs->setInt(a[0].text, value);
    return ScriptStatus::Ok;
}

// Compared as text: an integer key by its decimal, a string key as it is. A missing key matches 0 or
// "", which is what the game reads from it.
ScriptStatus expectPref(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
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

std::string keyAndValue(const ScriptArgs& a) {
    if (a.size() != 2) return "needs a key and a value";
    int value = 0;
    if (!a[1].quoted && !parseScriptInt(a[1].text, value))
        return "\"" + a[1].text + "\" is not a 32-bit integer (quote a string value)";
    return "";
}

}  // namespace

void addPrefsCommands(ScriptRunner& runner) {
    runner.add("pref set", {"pref set KEY VALUE (an integer, or a quoted string)", keyAndValue, setPref});
    runner.add("expect pref", {"expect pref KEY VALUE", argCount(2), expectPref});
}

}  // namespace gh
