#pragma once
// Saved progress kept in an SQLite file, one row per key; each commit is one transaction, synced before it returns.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/ProgressLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gh {

class Log;

class SqlitePrefs : public Prefs {
public:
    // Opens or creates the file. A damaged file is set aside and the store starts empty. Never
    // fails: without a usable file the values live in memory only, and the log says why. While
    // another copy of the game has the file open, this one loads it and keeps its changes in memory.
    static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& file, Log& log);
    // "progress.db" in the data folder chosen from --data-dir (may be empty) and the environment.
    static std::unique_ptr<SqlitePrefs> openInDataFolder(const std::string& dataDirOption, Log& log);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // False when changes live in memory only: no usable file, one we may not write, or one that
    // another copy of the game writes.
    bool persistent() const { return db_ != nullptr && !readOnly_; }
    const std::filesystem::path& file() const { return file_; }
    // Where the changes went, for the end of a run: "saved in FILE", or "kept in memory only (why)".
    std::string destination() const;

    bool commit() override;

protected:
    void changed(const std::string& key) override;

private:
    enum class Opened { Ok, Damaged, Unavailable };

    SqlitePrefs(std::filesystem::path file, Log& log);
    void start();
    void readBesideAnotherCopy();
    void keepInMemory(std::string why);
    Opened openFile(std::string& reason);
    bool openReadOnly();
    Opened classify(int code, std::string& reason) const;
    Opened checkIntegrity(std::string& reason);
    Opened checkHeader(std::string& reason) const;
    Opened checkSchema(bool& needsTable, std::string& reason);
    Opened loadRows(std::string& reason);
    bool configure(std::string& reason);
    bool prepareStatements(std::string& reason);
    bool writeOut(const char* otherwise);
    bool writeUnsaved(std::string& error);
    std::string unsavedText() const;
    bool step(sqlite3_stmt* statement);
    bool bindRow(const std::string& key);
    void closeFile();
    std::string lastError() const;

    std::filesystem::path file_;
    Log& log_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::unique_ptr<ProgressLock> lock_;
    std::string memoryOnly_;  // why changes are not written, when they are not
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    // Keys whose value in memory is newer than the file, in the order they first changed.
    std::vector<std::string> unsaved_;
    // A change since the last commit was tried: a commit that failed is tried again only after another.
    bool changedSinceCommit_ = false;
};

}  // namespace gh
