#include "platform/prefs/SqlitePrefs.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <fstream>
#include <sqlite3.h>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SavedFilesFlush.h"

namespace gh {

namespace {

// No declared type on value: the column then has no affinity, so "12" stays text and 12 stays an integer.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr std::uintmax_t kSmallestDatabase = 512;  // one page of the smallest size
// Another running copy of the game may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

std::string columnText(sqlite3_stmt* s, int col) {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count belongs to the converted form. A null column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return text ? std::string(text, size_t(sqlite3_column_bytes(s, col))) : std::string();
}

// A path as the path part of an SQLite file: URI.
std::string uriPath(const std::filesystem::path& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned so that those above 127 are valid for isalnum and index the hex
    // table correctly. A space, 0x20, becomes "%20"; a '?' becomes "%3F" and so cannot start the
    // URI's query part early.
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || std::strchr("-._~/", c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::filesystem::path& file, Log& log) {
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(file, log));
    prefs->start();
    return prefs;
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::openInDataFolder(const std::string& dataDirOption, Log& log) {
    std::filesystem::path folder = resolveDataFolder(dataFolderSourcesFromEnvironment(dataDirOption));
    if (createDataFolder(folder, log)) return open(folder / "progress.db", log);
    log.error("Saved progress is kept in memory only");
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs({}, log));
    prefs->keepInMemory("no usable data folder");
    return prefs;
}

SqlitePrefs::SqlitePrefs(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

SqlitePrefs::~SqlitePrefs() {
    // Sets made after the last frame, and any that could not be written before, get their last try.
    if (!unsaved_.empty()) writeOut("they are lost");
    closeFile();
}

void SqlitePrefs::start() {
    lock_ = std::make_unique<ProgressLock>(file_);
    if (lock_->state() == ProgressLock::State::TakenByOther) {
        readBesideAnotherCopy();
        return;
    }
    std::string reason;
    Opened opened = openFile(reason);
    if (opened == Opened::Damaged) {
        closeFile();
        std::error_code ec;
        std::filesystem::path aside = setAsideDamagedFile(file_, ec);
        if (aside.empty()) {
            log_.error("Saved progress in " + file_.string() + " is damaged (" + reason + ") and cannot be moved aside (" +
                       ec.message() + "); it is left as it is and progress is kept in memory only");
            keepInMemory(file_.string() + " is damaged and left as it is");
            return;
        }
        log_.error("Saved progress in " + file_.string() + " was damaged (" + reason + "): moved it to " +
                   aside.string() + "; starting with empty progress");
        opened = openFile(reason);
    }
    if (opened == Opened::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        keepInMemory(file_.string() + " is read-only");
        log_.error("Saved progress: " + file_.string() + " is read-only; progress was loaded, changes are kept in memory only");
        return;
    }
    if (opened == Opened::Ok) return;
    closeFile();
    if (opened == Opened::Unavailable && openReadOnly()) {
        keepInMemory("cannot write to " + file_.string());
        log_.error("Saved progress: cannot write to " + file_.string() + " (" + reason +
                   "); progress was loaded, changes are kept in memory only");
        return;
    }
    closeFile();
    keepInMemory("cannot use " + file_.string() + ": " + reason);
    log_.error("Saved progress: cannot use " + file_.string() + " (" + reason + "); progress is kept in memory only");
}

// The other copy writes the file: this one reads what is there and never writes, so its stale values
// cannot land over the other's progress. Nothing is set aside either: the file is the other's.
void SqlitePrefs::readBesideAnotherCopy() {
    keepInMemory("another copy of the game (" + lock_->holder() + ") is using " + file_.string());
    log_.error("Saved progress: another copy of the game (" + lock_->holder() + ") is using " + file_.string() +
               "; this copy loads the progress and keeps its changes in memory only");
    std::string reason = "it cannot be opened";
    bool needsTable = false;
    const bool read = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                      sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK &&
                      checkIntegrity(reason) == Opened::Ok && checkSchema(needsTable, reason) == Opened::Ok &&
                      (needsTable || loadRows(reason) == Opened::Ok);
    if (!read) log_.warning("Saved progress: could not read " + file_.string() + " (" + reason + "); starting empty");
    closeFile();
}

void SqlitePrefs::keepInMemory(std::string why) {
    readOnly_ = true;
    memoryOnly_ = std::move(why);
}

std::string SqlitePrefs::destination() const {
    if (!persistent()) return "kept in memory only (" + memoryOnly_ + ")";
    if (!unsaved_.empty()) return "not all saved in " + file_.string() + " (see the log)";
    return "saved in " + file_.string();
}

// A file in a folder we may not write: read as immutable, which needs no lock and no index file beside
// it. A log left by a crash is not read then, so the values may be a little old; better than none.
bool SqlitePrefs::openReadOnly() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return false;
    const std::string uri = "file:" + uriPath(file_) + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) return false;
    std::string reason;
    bool needsTable = false;
    // A missing table is a failure here because it cannot be created, and configure is left out
    // because it may change the file. The statements are still prepared, since writeThrough runs
    // them whenever db_ is set; the write then fails and the value stays in memory.
    return checkIntegrity(reason) == Opened::Ok && checkSchema(needsTable, reason) == Opened::Ok && !needsTable &&
           loadRows(reason) == Opened::Ok && prepareStatements(reason);
}

// The order matters: the checks come before configure and the table's creation, which may write to
// the file. The result tells start() whether to move the file aside or leave it alone. On failure
// the connection stays open for the caller to close.
SqlitePrefs::Opened SqlitePrefs::openFile(std::string& reason) {
    Opened opened = checkHeader(reason);
    if (opened != Opened::Ok) return opened;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return classify(rc, reason);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file has passed every check, closing must not fold its log into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool needsTable = false;
    if ((opened = checkIntegrity(reason)) != Opened::Ok) return opened;
    if ((opened = checkSchema(needsTable, reason)) != Opened::Ok) return opened;
    if (!configure(reason)) return Opened::Unavailable;
    if (needsTable && sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = lastError();
        return Opened::Unavailable;
    }
    if ((opened = loadRows(reason)) != Opened::Ok) return opened;
    // This has to follow the table's creation, as the upsert cannot be compiled without the table.
    if (!prepareStatements(reason)) return Opened::Unavailable;
    // The file is accepted, so the last connection to close may fold the log into it again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::Ok;
}

// Checked before SQLite sees the file: it would take a short file for an empty database and write
// over it, and drop a log it cannot read.
SqlitePrefs::Opened SqlitePrefs::checkHeader(std::string& reason) const {
    std::error_code ec;
    auto status = std::filesystem::status(file_, ec);
    // A missing file passes, and SQLite creates it later.
    if (!std::filesystem::exists(status)) return Opened::Ok;
    if (!std::filesystem::is_regular_file(status)) {
        reason = "not a regular file";
        return Opened::Unavailable;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        reason = "cannot be read";
        return Opened::Unavailable;
    }
    char magic[sizeof kMagic] = {};
    in.read(magic, sizeof magic);
    if (in.gcount() == 0) return Opened::Ok;  // an empty file is a database with nothing in it yet
    // The full 16 bytes must match and the file must hold at least 512: a file cut to 100 bytes
    // counts as damaged even with a correct header. If the size cannot be read, file_size returns
    // the largest value and the decision is left to SQLite.
    if (in.gcount() == sizeof magic && std::memcmp(magic, kMagic, sizeof magic) == 0 &&
        std::filesystem::file_size(file_, ec) >= kSmallestDatabase)
        return Opened::Ok;
    reason = "not a database";
    return Opened::Damaged;
}

// Only a file that is plainly not a sound database is set aside; a locked or unreachable one is left alone.
SqlitePrefs::Opened SqlitePrefs::classify(int code, std::string& reason) const {
    reason = lastError();
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::Damaged : Opened::Unavailable;
}

SqlitePrefs::Opened SqlitePrefs::checkIntegrity(std::string& reason) {
    sqlite3_stmt* s = nullptr;
    // The argument stops the check at the first problem. A sound database answers with one row,
    // "ok". SQLite opens files lazily, so a file that is locked or not a database may only show it
    // here, as an error instead of a row.
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string verdict = rc == SQLITE_ROW ? columnText(s, 0) : std::string();
    Opened opened = Opened::Ok;
    if (rc != SQLITE_ROW)
        opened = classify(rc, reason);
    else if (verdict != "ok") {
        reason = "integrity check failed: " + verdict;
        opened = Opened::Damaged;
    }
    sqlite3_finalize(s);
    return opened;
}

// A WAL that is synced on every commit: a set that has returned is on disk.
bool SqlitePrefs::configure(std::string& reason) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string mode = rc == SQLITE_ROW ? columnText(s, 0) : std::string();
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) {
        reason = lastError();
        return false;
    }
    if (mode != "wal")
        log_.warning("Saved progress: " + file_.string() + " keeps journal mode " + mode + " (no write-ahead log here)");
    if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = lastError();
        return false;
    }
    return true;
}

// Accepts exactly the columns key and value, in that order, with only key in the primary key.
// Without a prefs table, an otherwise empty database sets needsTable, while one with other
// contents is reported as damaged so that it is moved aside and not mixed with progress.
SqlitePrefs::Opened SqlitePrefs::checkSchema(bool& needsTable, std::string& reason) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &s, nullptr);
    std::vector<std::pair<std::string, bool>> columns;  // name, part of the primary key
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        // In table_info rows, column 1 is the name and column 5 the position within the primary
        // key, 0 for none. A missing table gives no rows and no error.
        columns.emplace_back(columnText(s, 1), sqlite3_column_int(s, 5) != 0);
        // Resetting rc keeps the loop going. It ends as SQLITE_DONE after the last row, or as the
        // error code of a failed prepare or step.
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return classify(rc, reason);

    const std::vector<std::pair<std::string, bool>> expected{{"key", true}, {"value", false}};
    if (columns == expected) return Opened::Ok;
    if (!columns.empty()) {
        reason = "the prefs table has other columns than key and value";
        return Opened::Damaged;
    }
    int others = 0;
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &s, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) others = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return classify(rc, reason);
    if (others > 0) {
        reason = "a database of something else (no prefs table)";
        return Opened::Damaged;
    }
    needsTable = true;
    return Opened::Ok;
}

// Rows are read in full before any reaches memory, so a file found damaged halfway leaves nothing behind.
SqlitePrefs::Opened SqlitePrefs::loadRows(std::string& reason) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &s, nullptr);
    std::vector<std::pair<std::string, PrefValue>> rows;
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        std::string key = columnText(s, 0);
        int type = sqlite3_column_type(s, 1);
        // Read as 64 bits so the range can be checked before narrowing: 2147483648 is skipped with
        // a warning instead of wrapping to a negative number. A skipped row stays in the file
        // until its key is set.
        sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(s, 1) : 0;
        if (type == SQLITE_TEXT)
            rows.emplace_back(std::move(key), PrefValue(columnText(s, 1)));
        else if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX)
            rows.emplace_back(std::move(key), PrefValue(int(number)));
        else
            log_.warning("Saved progress: ignoring \"" + key + "\" in " + file_.string() +
                         ": its value is not a 32-bit integer or text");
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return classify(rc, reason);
    // remember is used because a set would write each loaded value straight back.
    for (auto& [key, value] : rows) remember(std::move(key), std::move(value));
    return Opened::Ok;
}

bool SqlitePrefs::prepareStatements(std::string& reason) {
    // The statements live as long as the connection, which the persistent flag tells SQLite. If
    // one fails, those already prepared are left for closeFile.
    auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
    };
    if (prepare("BEGIN IMMEDIATE", begin_) && prepare(kUpsert, upsert_) && prepare("COMMIT", commit_) &&
        prepare("ROLLBACK", rollback_))
        return true;
    reason = lastError();
    return false;
}

void SqlitePrefs::changed(const std::string& key) {
    if (!persistent()) return;
    if (std::find(unsaved_.begin(), unsaved_.end(), key) == unsaved_.end()) unsaved_.push_back(key);
    changedSinceCommit_ = true;
}

bool SqlitePrefs::commit() {
    if (!changedSinceCommit_) return unsaved_.empty();
    changedSinceCommit_ = false;
    return writeOut("the values are kept in memory and tried again with the next change");
}

// The log names what each commit wrote, so a run's log shows which changes were acknowledged.
bool SqlitePrefs::writeOut(const char* otherwise) {
    const std::string written = unsavedText();
    std::string error;
    if (writeUnsaved(error)) {
        log_.info("Saved progress: committed " + written);
        return true;
    }
    log_.error("Saved progress: could not write " + written + " to " + file_.string() + " (" + error + "); " + otherwise);
    return false;
}

// The keys waiting for the file with their values, as the log shows them: "coins=600, LevelsUnlocked=4".
std::string SqlitePrefs::unsavedText() const {
    std::string text;
    for (const std::string& key : unsaved_) {
        if (!text.empty()) text += ", ";
        text += key + "=" + prefText(*find(key));
    }
    return text;
}

// One transaction for every key changed since the last commit that got through.
bool SqlitePrefs::writeUnsaved(std::string& error) {
    bool ok = step(begin_);
    for (size_t i = 0; ok && i < unsaved_.size(); ++i) ok = bindRow(unsaved_[i]) && step(upsert_);
    ok = ok && step(commit_);
    if (ok) {
        unsaved_.clear();
        flushSavedFiles();
        return true;
    }
    error = lastError();
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
    return false;
}

bool SqlitePrefs::bindRow(const std::string& key) {
    // Never null for a queued key: set stores the value before calling writeThrough, and keys are
    // not removed from memory.
    const PrefValue* value = find(key);
    // SQLITE_STATIC makes SQLite use these bytes without copying, so key and value must stay
    // unchanged until the upsert has run. They belong to unsaved_ and the map, which writeUnsaved
    // leaves alone until then.
    if (sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC) != SQLITE_OK) return false;
    if (const int* i = std::get_if<int>(value)) return sqlite3_bind_int(upsert_, 2, *i) == SQLITE_OK;
    const std::string& text = std::get<std::string>(*value);
    return sqlite3_bind_text(upsert_, 2, text.data(), int(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

bool SqlitePrefs::step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // Reset after failure as well as success, so the statement can run again and holds no lock.
    // Bound values survive it, but bindRow replaces both before the next upsert.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// Statements go first, because sqlite3_close refuses while any remain. Null handles are harmless
// to both calls, so this may run repeatedly or after a partly failed open.
void SqlitePrefs::closeFile() {
    for (sqlite3_stmt** s : {&begin_, &upsert_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// sqlite3_open_v2 leaves a null handle only when it cannot allocate one.
std::string SqlitePrefs::lastError() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

}  // namespace gh
