/*
 * Runs SqlitePrefs on real files in a temporary folder and checks what survives reopening, damage,
 * locks, a killed writer, a full disk and missing write access. A store loads the file when
 * opened, answers reads from memory and saves pending sets on commit() or when destroyed. What
 * reached the disk is read back through ProgressFileReader or a fresh store. A persistent store
 * holds the file's lock for as long as it lives, so a test must destroy one before opening the
 * next, unless the clash is what it checks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePrefs.h"
#include "ProgressFileReader.h"
#include "TempFolder.h"

namespace gh {
namespace {

// Reads raw bytes, whitespace and zeros included. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the caller's next step.
void spit(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every write to a regular file past the limit fails (EFBIG), root or not: the disk is "full".
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default;
    // once ignored, the write returns an error that the store can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps the hard limit as it was. Only the soft one is
        // lowered, which an unprivileged process may raise again afterwards.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes up before the old handler returns, so no write can meet
    // the low limit with the killing default in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Shared setup for the tests below. Its members are public because the damage functions, plain
// lambdas outside the class, call writeManyKeys() on it.
class SqlitePrefsTest : public ::testing::Test {
public:
    SqlitePrefsTest() { log.toStderr(false); }

    // Each store opened here reports to the same log, so line counts add up over all the opens of
    // a test.
    std::unique_ptr<SqlitePrefs> open() { return SqlitePrefs::open(file, log); }
    std::vector<std::string> lines(LogLevel level) const {
        std::vector<std::string> out;
        for (const LogLine& l : log.lines())
            if (l.level == level) out.emplace_back(l.text);
        return out;
    }
    // What needs attention: every line but the commits' info lines.
    std::vector<std::string> complaints() const {
        // Warnings come first, then errors, whatever their order in the log.
        std::vector<std::string> out = lines(LogLevel::Warning);
        for (std::string& e : lines(LogLevel::Error)) out.push_back(std::move(e));
        return out;
    }
    // Lists the damaged files that were moved away, leaving out their "-wal" companions so that
    // one damaged database counts once. Sorted, because directory iteration has no fixed order.
    std::vector<std::filesystem::path> setAside() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
            if (contains(e.path().filename().string(), ".damaged-") && !contains(e.path().string(), "-wal"))
                out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A sound file with enough rows to span several pages.
    void writeManyKeys(int count) {
        Log quiet;  // the file is made before the test proper: its commit line is no business of the test's log
        quiet.toStderr(false);
        auto prefs = SqlitePrefs::open(file, quiet);
        // With 2000 keys the values alone take 80,000 bytes, about twenty pages of 4096. They are
        // committed when prefs goes out of scope, so the file is complete when the caller changes
        // it.
        for (int i = 0; i < count; ++i) prefs->setString("key" + std::to_string(i), std::string(40, char('a' + i % 26)));
    }

    // Must be declared before file, whose initialiser uses it.
    TempFolder tmp;
    Log log;
    std::filesystem::path file = tmp / "progress.db";
};

TEST_F(SqlitePrefsTest, ValuesAndTheirTypesSurviveAReopen) {
    {
        auto prefs = open();
        ASSERT_TRUE(prefs->persistent());
        prefs->setInt("LevelsUnlocked", 26);
        prefs->setInt("low", INT_MIN);
        prefs->setInt("high", INT_MAX);
        prefs->setString("GoTOMenu", "carselection");
        // Digits stored as text would come back as an integer if the table's column converted
        // them.
        prefs->setString("digits", "12");
        prefs->setString("blank", "");
        // Quotes, non-ASCII letters and a line break would break or alter SQL pasted together from
        // strings.
        prefs->setString("it's \"quoted\" ünïcode", "a\nb");
        // A second set of a key before any commit: the later value, 27, has to win.
        prefs->setInt("LevelsUnlocked", 27);
    }  // closing commits what no frame has
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("LevelsUnlocked"), 27);
    EXPECT_EQ(prefs->getInt("low"), INT_MIN);
    EXPECT_EQ(prefs->getInt("high"), INT_MAX);
    EXPECT_EQ(prefs->getString("GoTOMenu"), "carselection");
    EXPECT_EQ(prefs->getString("digits"), "12");
    EXPECT_EQ(prefs->getInt("digits"), 0) << "text stays text in the file";
    EXPECT_TRUE(prefs->hasKey("blank"));
    EXPECT_EQ(prefs->getString("it's \"quoted\" ünïcode"), "a\nb");
    EXPECT_FALSE(prefs->hasKey("missing"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

TEST_F(SqlitePrefsTest, TheSetsBeforeACommitReachTheFileTogetherWhenItReturns) {
    auto prefs = open();
    prefs->setInt("totalcoins", 1400);
    prefs->setInt("LevelsUnlocked", 4);
    prefs->setString("GoTOMenu", "Menu");
    EXPECT_EQ(prefs->getInt("totalcoins"), 1400) << "a read sees a set at once";
    // Read by a second connection while the store is still open: nothing waits for a close.
    EXPECT_EQ(ProgressFileReader::read(file).rows, (std::map<std::string, PrefValue>{})) << "nothing before the commit";
    ASSERT_TRUE(prefs->commit());
    ProgressFileContents on = ProgressFileReader::read(file);
    ASSERT_EQ(on.error, "");
    EXPECT_EQ(on.integrity, "ok");
    EXPECT_EQ(on.journalMode, "wal");
    const std::map<std::string, PrefValue> expected{{"totalcoins", 1400}, {"LevelsUnlocked", 4}, {"GoTOMenu", "Menu"}};
    EXPECT_EQ(on.rows, expected);
    // The line names the keys in the order they were set, not in the alphabetical order of the
    // rows map.
    EXPECT_EQ(lines(LogLevel::Info),
              std::vector<std::string>{"Saved progress: committed totalcoins=1400, LevelsUnlocked=4, GoTOMenu=Menu"});
    // With nothing pending, commit() reports success and adds no log line, so calling it each
    // frame is quiet.
    EXPECT_TRUE(prefs->commit()) << "nothing new: nothing to write";
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsAFreshStore) {
    // Zero bytes count as a new database, whereas the single byte of the one_byte case below
    // counts as damage.
    spit(file, "");
    auto prefs = open();
    EXPECT_TRUE(prefs->persistent());
    prefs->setInt("sessioncount", 1);
    ASSERT_TRUE(prefs->commit());
    EXPECT_EQ(ProgressFileReader::read(file).rows.size(), 1u);
    EXPECT_TRUE(setAside().empty());
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// One way to spoil the file before the store opens it. The text in what becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct DamageCase {
    const char* what;
    std::function<void(SqlitePrefsTest&, const std::filesystem::path&)> damage;
};

class DamagedFileTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheGameStartsFresh) {
    GetParam().damage(*this, file);
    const std::string before = slurp(file);
    // Making the damage must leave the test's log untouched, or the count of one line below would
    // not belong to the open alone.
    ASSERT_TRUE(log.lines().empty());

    auto prefs = open();

    EXPECT_TRUE(prefs->persistent()) << "a fresh file takes the damaged one's place";
    // The cases that write rows include key1, so its absence shows that nothing was carried over
    // from the damaged file.
    EXPECT_FALSE(prefs->hasKey("key1"));
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary content.
    EXPECT_TRUE(slurp(aside[0]) == before) << "the damaged file is kept byte for byte";
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line(log.lines()[0].text);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // The space after the path matters: without it, a set-aside name that starts with the same
    // path would satisfy this check too.
    EXPECT_TRUE(contains(line, file.string() + " ")) << line;
    EXPECT_TRUE(contains(line, aside[0].string())) << line;

    prefs->setInt("LevelsUnlocked", 2);
    // Closing commits the set and gives up the lock, both of which the reopen on the next line
    // needs.
    prefs.reset();
    EXPECT_EQ(open()->getInt("LevelsUnlocked"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    SqlitePrefs, DamagedFileTest,
    ::testing::Values(
        DamageCase{"not_a_database", [](auto&, auto& f) { spit(f, std::string(2000, '#') + "not a database"); }},
        DamageCase{"one_byte", [](auto&, auto& f) { spit(f, "x"); }},
        DamageCase{"garbage_with_a_log_beside_it",
                   [](auto&, auto& f) {
                       spit(f, std::string(8192, '\x5a'));
                       spit(f.string() + "-wal", "old log");
                   }},
        DamageCase{"truncated",
                   [](auto& t, auto& f) {
                       t.writeManyKeys(2000);
                       // The first page survives, so the file still looks like a database, but its
                       // header counts more pages than are left.
                       std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
                   }},
        DamageCase{"scribbled_page",
                   [](auto& t, auto& f) {
                       t.writeManyKeys(2000);
                       std::string bytes = slurp(f);
                       ASSERT_GT(bytes.size(), 3u * 4096);
                       // Overwrites bytes 4112 to 12287. With pages of 4096 bytes the first page
                       // stays whole, so the damage sits in pages two and three and a look at the
                       // header alone would miss it.
                       std::fill(bytes.begin() + 4096 + 16, bytes.begin() + 3 * 4096, '\x7f');
                       spit(f, bytes);
                   }},
        DamageCase{"another_programs_database",
                   [](auto&, auto& f) {
                       std::string error;
                       // A perfectly sound database, but without a prefs table: being readable by
                       // SQLite is not enough to be accepted.
                       ASSERT_TRUE(ProgressFileReader::exec(f, "CREATE TABLE scores (name, points)", error)) << error;
                   }},
        DamageCase{"prefs_table_of_another_shape",
                   [](auto&, auto& f) {
                       std::string error;
                       // The table name fits but the columns do not. Its key1 row could be read,
                       // yet must not turn up in the fresh store.
                       ASSERT_TRUE(ProgressFileReader::exec(
                           f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, changed); INSERT INTO prefs VALUES ('key1', 1, 0)",
                           error))
                           << error;
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SqlitePrefsTest, TheLogOfADamagedFileGoesWithIt) {
    spit(file, std::string(4096, '!'));
    spit(file.string() + "-wal", "old log");
    // The returned store is dropped at once, which closes the fresh file and frees its lock.
    open();
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    // SQLite finds a log by the database's name plus "-wal". Left behind, the old log would be
    // paired with the fresh file; moved along, it still belongs to the damaged one.
    EXPECT_EQ(slurp(aside[0].string() + "-wal"), "old log");
}

TEST_F(SqlitePrefsTest, AnEarlierDamagedFileIsNeverOverwritten) {
    spit(file, std::string(600, 'A'));
    open();
    // Overwrites the fresh file made by the first open, so the second open finds damage again
    // while the first set-aside file is still there.
    spit(file, std::string(600, 'B'));
    open();
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, since the names do not say which of the two files sorts first.
    std::set<std::string> contents{slurp(aside[0]), slurp(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{std::string(600, 'A'), std::string(600, 'B')}));
}

TEST_F(SqlitePrefsTest, RowsOfAnUnknownKindAreSkipped) {
    std::string error;
    // The table has the shape the store accepts, so the rows are judged one by one instead of the
    // file being set aside. 1099511627776 is 2 to the power of 40, an integer to SQLite but too
    // large for int.
    ASSERT_TRUE(ProgressFileReader::exec(file,
                                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                                         "INSERT INTO prefs VALUES ('totalcoins', 900), ('fraction', 1.5), "
                                         "('blob', x'00ff'), ('huge', 1099511627776), ('GoTOMenu', 'Menu')",
                                         error))
        << error;
    auto prefs = open();
    EXPECT_TRUE(prefs->persistent());
    EXPECT_EQ(prefs->getInt("totalcoins"), 900);
    EXPECT_EQ(prefs->getString("GoTOMenu"), "Menu");
    for (const char* key : {"fraction", "blob", "huge"}) EXPECT_FALSE(prefs->hasKey(key)) << key;
    // One warning for each skipped row: fraction, blob and huge.
    EXPECT_EQ(lines(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(setAside().empty());
}

TEST_F(SqlitePrefsTest, AnUnusablePathKeepsProgressInMemory) {
    std::ofstream(tmp / "plain") << "x";
    std::filesystem::create_directory(tmp / "progress.db");
    // Two different obstacles: a directory standing where the file should be, and a regular file
    // standing where its parent folder should be.
    for (const std::filesystem::path& bad : {tmp / "progress.db", tmp / "plain/progress.db"}) {
        // The log is shared by both rounds, so each one counts from the errors already there.
        const size_t before = lines(LogLevel::Error).size();
        auto prefs = SqlitePrefs::open(bad, log);
        EXPECT_FALSE(prefs->persistent()) << bad;
        prefs->setInt("coins", 5);
        EXPECT_EQ(prefs->getInt("coins"), 5);
        auto errors = lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), before + 1) << bad;
        EXPECT_TRUE(contains(errors.back(), bad.string())) << errors.back();
    }
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "progress.db"));
    EXPECT_TRUE(std::filesystem::is_empty(tmp / "progress.db")) << "what stands in the way is left alone";
    EXPECT_EQ(slurp(tmp / "plain"), "x");
}

TEST_F(SqlitePrefsTest, AFileLockedByAnotherProgramIsLeftAlone) {
    // The temporary store is destroyed at the end of this statement, which commits the 7 and
    // closes the file before the other connection takes it.
    open()->setInt("coins", 7);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Exclusive locking keeps every other connection out, readers included.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Whether a store may write is settled as it opens: the other connection lets go right after
    // this, yet persistent() below is still false.
    auto locked = open();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_FALSE(locked->persistent());
    EXPECT_EQ(lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(setAside().empty()) << "a busy file is not a damaged one";
    locked.reset();
    EXPECT_EQ(open()->getInt("coins"), 7);
}

TEST_F(SqlitePrefsTest, ASecondCopyLoadsTheFileAndNeverWritesIt) {
    auto first = open();
    first->setInt("totalcoins", 5000);
    ASSERT_TRUE(first->commit());

    // Both copies live in this one process, which is why the error names getpid(). The lock must
    // therefore clash between two stores of the same process as well.
    auto second = open();
    EXPECT_FALSE(second->persistent());
    EXPECT_EQ(second->getInt("totalcoins"), 5000) << "it starts from what the first has saved";
    auto errors = lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(contains(errors[0], "another copy of the game (process " + std::to_string(getpid()) + ") is using " +
                                        file.string()))
        << errors[0];
    EXPECT_TRUE(contains(second->destination(), "kept in memory only (another copy")) << second->destination();
    second->setInt("totalcoins", 5010);
    // The result is not checked; what counts is that the file still holds 5000 after the second
    // copy has committed and closed.
    second->commit();
    second.reset();
    EXPECT_EQ(ProgressFileReader::read(file).rows["totalcoins"], PrefValue(5000));

    // The second copy is closed by now, and its closing must not have released the lock the first
    // one holds.
    first->setInt("LevelsUnlocked", 3);
    EXPECT_TRUE(first->commit()) << "the first copy writes on";
    first.reset();
    auto after = open();
    EXPECT_TRUE(after->persistent()) << "the lock goes with the copy that held it";
    EXPECT_EQ(after->getInt("totalcoins"), 5000);
    EXPECT_EQ(after->getInt("LevelsUnlocked"), 3);
}

TEST_F(SqlitePrefsTest, TheLockOfAKilledCopyBlocksNothing) {
    pid_t pid = fork();
    if (pid == 0) {
        Log quiet;
        quiet.toStderr(false);
        auto prefs = SqlitePrefs::open(file, quiet);
        prefs->setInt("coins", 300);
        // A normal exit makes WIFSIGNALED false in the parent, which tells a failed commit from
        // the intended kill.
        if (!prefs->commit()) _exit(1);
        // SIGKILL lets no destructor run, so the store is neither closed nor its lock file tidied
        // away.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting guarantees that the child is dead, and its hold on the lock gone, before the parent
    // opens the file.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before its kill";
    // The leftover file is the point of the test: its mere existence must not count as a held
    // lock.
    ASSERT_TRUE(std::filesystem::exists(file.string() + ".lock"));
    auto prefs = open();
    EXPECT_TRUE(prefs->persistent());
    EXPECT_EQ(prefs->getInt("coins"), 300);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

TEST_F(SqlitePrefsTest, AFailedWriteKeepsTheValueAndLeavesTheFileAsItWas) {
    auto prefs = open();
    prefs->setInt("totalcoins", 100);
    ASSERT_TRUE(prefs->commit());
    {
        FileSizeLimit full(0);
        prefs->setInt("totalcoins", 250);
        prefs->setString("GoTOMenu", "carselection");
        EXPECT_FALSE(prefs->commit());
        EXPECT_FALSE(prefs->commit()) << "still unwritten";
    }
    EXPECT_EQ(prefs->getInt("totalcoins"), 250) << "the game goes on with the new value";
    EXPECT_EQ(prefs->getString("GoTOMenu"), "carselection");
    auto errors = lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << "one failed commit, and no retry every frame until something changes";
    EXPECT_TRUE(contains(errors[0], "totalcoins=250, GoTOMenu=carselection")) << errors[0];
    EXPECT_TRUE(contains(errors[0], file.string())) << errors[0];

    ProgressFileContents on = ProgressFileReader::read(file);
    EXPECT_EQ(on.integrity, "ok");
    // The failed commit left no trace: totalcoins is still 100, and GoTOMenu, set in the same
    // batch, is absent.
    EXPECT_EQ(on.rows, (std::map<std::string, PrefValue>{{"totalcoins", 100}}));

    // Once there is room again, the next change brings the file up to date.
    prefs->setInt("coins", 150);
    // One new key is enough to send the whole backlog: the file gains coins together with the two
    // values held back earlier.
    EXPECT_TRUE(prefs->commit());
    on = ProgressFileReader::read(file);
    EXPECT_EQ(on.rows,
              (std::map<std::string, PrefValue>{{"totalcoins", 250}, {"GoTOMenu", "carselection"}, {"coins", 150}}));
}

// Runs in a child that has given up root, since root writes through any permission bits. The exit
// code names the first step that went wrong (0: none).
int openWithoutWriteAccess(const std::filesystem::path& file) {
    // The group goes first, because after giving up the user id the process may no longer change
    // its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
    Log log;
    log.toStderr(false);
    auto prefs = SqlitePrefs::open(file, log);
    if (prefs->persistent()) return 11;                    // it claims to keep changes
    if (prefs->getInt("totalcoins") != 100) return 12;     // the saved progress was not loaded
    if (log.lines().size() != 1) return 13;                // the start should say once what is wrong
    prefs->setInt("totalcoins", 250);
    if (prefs->getInt("totalcoins") != 250) return 14;     // the game must go on with the new value
    prefs->commit();
    if (log.lines().size() != 1) return 15;                // the start has said it; no line every frame
    return 0;
}

TEST_F(SqlitePrefsTest, WithoutWriteAccessProgressLoadsAndChangesStayInMemory) {
    open()->setInt("totalcoins", 100);
    const std::string before = slurp(file);
    using P = std::filesystem::perms;
    // The file is read-only in both cases; what differs is whether new files can be created beside
    // it. Both leave the folder readable and enterable for others, since the child may run as
    // another user.
    const struct {
        const char* what;
        P folder;
    } cases[] = {{"read-only file", P::all}, {"read-only folder and file", P::owner_read | P::owner_exec | P::group_read |
                                                                           P::group_exec | P::others_read | P::others_exec}};
    for (const auto& c : cases) {
        std::filesystem::permissions(file, P::owner_read | P::group_read | P::others_read);
        std::filesystem::permissions(tmp.path(), c.folder);
        pid_t pid = fork();
        // _exit() ends the child here, so it neither runs on through the test nor destroys its
        // copy of the fixture.
        if (pid == 0) _exit(openWithoutWriteAccess(file));
        int status = 0;
        waitpid(pid, &status, 0);
        // Given back before the assertions, since a failing ASSERT returns at once and would leave
        // the folder locked against cleaning up.
        std::filesystem::permissions(tmp.path(), P::owner_all);
        // A child ended by a signal has no exit code, so this has to hold before the code is read.
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << ": see the steps of openWithoutWriteAccess";
        EXPECT_TRUE(slurp(file) == before) << c.what;
    }
}

TEST_F(SqlitePrefsTest, ValuesThatCouldNotBeWrittenAreTriedAgainOnClose) {
    auto prefs = open();
    {
        FileSizeLimit full(0);
        prefs->setInt("LevelsUnlocked", 3);
        ASSERT_FALSE(prefs->commit());
    }
    // The size limit has been lifted by now. No key has changed since the failed commit, so
    // closing must itself retry what is pending.
    prefs.reset();
    EXPECT_EQ(open()->getInt("LevelsUnlocked"), 3);
}

TEST_F(SqlitePrefsTest, TheDataFolderComesFromTheOptionOrTheEnvironment) {
    // Neither folder of this path exists yet, so opening has to create both.
    auto viaOption = SqlitePrefs::openInDataFolder((tmp / "option/grimhaul").string(), log);
    EXPECT_EQ(viaOption->file(), tmp / "option/grimhaul/progress.db");
    EXPECT_TRUE(viaOption->persistent());
    viaOption->setInt("x", 1);
    // The set of x is not committed yet: the file is there because opening creates it.
    EXPECT_TRUE(std::filesystem::exists(tmp / "option/grimhaul/progress.db"));

    setenv("GRIMHAUL_DATA_DIR", (tmp / "env").c_str(), 1);
    // An empty option makes the environment variable decide. It is unset right afterwards so that
    // it can't steer later tests.
    auto viaEnv = SqlitePrefs::openInDataFolder("", log);
    unsetenv("GRIMHAUL_DATA_DIR");
    EXPECT_EQ(viaEnv->file(), tmp / "env/progress.db");
    EXPECT_TRUE(viaEnv->persistent());
    // Both stores are still open, but in different folders, so their locks do not clash, and no
    // commit has logged a line.
    EXPECT_TRUE(log.lines().empty());

    // A regular file in the middle of the path means the data folder can't be created, and the
    // store must go on in memory.
    std::ofstream(tmp / "plain") << "x";
    auto nowhere = SqlitePrefs::openInDataFolder((tmp / "plain/grimhaul").string(), log);
    EXPECT_FALSE(nowhere->persistent());
    nowhere->setInt("x", 2);
    EXPECT_EQ(nowhere->getInt("x"), 2);
    EXPECT_FALSE(lines(LogLevel::Error).empty());
}

}  // namespace
}  // namespace gh
