/*
 * Opens a progress file directly through SQLite, apart from the store under test, and copies what
 * it finds into plain values. read collects the integrity result, the journal mode and then the
 * rows, skipping the rows once an error is set; exec runs given SQL to prepare a file.
 */
#include "ProgressFileReader.h"

#include <sqlite3.h>

namespace gh {

namespace {

// Returns the first column of the first row. A statement that does not prepare or gives no row
// sets error; on success error is left as it was, so one string can serve several calls.
std::string firstText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* s = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    else
        error = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return text;
}

void readRows(sqlite3* db, ProgressFileContents& out) {
    std::string ignored;
    // A database without the table is a valid, empty result, not an error.
    if (firstText(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", ignored) == "0") return;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
        out.error = sqlite3_errmsg(db);
        return;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // SQLite keeps a type with each value, so the integer 12 and the text '12' come back as
        // different PrefValues.
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER)
            out.rows[key] = PrefValue(sqlite3_column_int(s, 1));
        else
            out.rows[key] = PrefValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
    }
    sqlite3_finalize(s);
}

}  // namespace

ProgressFileContents ProgressFileReader::read(const std::filesystem::path& file, bool keepWriteAheadLog) {
    ProgressFileContents out;
    sqlite3* db = nullptr;
    // Without the CREATE flag a missing file is an error here and is not made by looking at it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.error = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open can still leave a handle that must be closed; its message was copied first
        // because it belongs to the handle.
        sqlite3_close(db);
        return out;
    }
    // Normally the last connection to close moves the log into the main file and deletes it.
    if (keepWriteAheadLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    out.integrity = firstText(db, "PRAGMA integrity_check", out.error);
    out.journalMode = firstText(db, "PRAGMA journal_mode", out.error);
    if (out.error.empty()) readRows(db, out);
    sqlite3_close(db);
    return out;
}

bool ProgressFileReader::exec(const std::filesystem::path& file, const std::string& sql, std::string& error) {
    sqlite3* db = nullptr;
    // The SQL may hold several statements separated by semicolons; it runs only if the open
    // succeeded.
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return ok;
}

}  // namespace gh
