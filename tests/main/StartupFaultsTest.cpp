// Start-up over damaged, locked and unwritable files: nothing stored is lost, the player is told
// once, and the wait for locked files is bounded.

#include "AppVersion.h"
#include "MainWindowFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QString archiveName()
{
    return QStringLiteral("Tirvana.s3db");
}

QString userName()
{
    return QStringLiteral("UserData.s3db");
}

// Opens its own connection to the file and runs one statement with the bound values. The result is
// true only when both the connect and the statement succeed. The connection lasts only for this
// call.
bool run(const QString& path, const QString& sql, const QVariantList& values = {})
{
    DbSQLite db;
    db.setDatabaseFile(path);
    return db.Connect() && db.execute(sql, values);
}

// Opens a fresh connection with Connect(true) and returns the first column of the first row as a
// 64-bit number. It returns -1 when the connect fails, no record set comes back or the set has no
// row, so a check for 1 can tell a failure from a real count.
qint64 count(const QString& path, const QString& sql)
{
    DbSQLite db;
    db.setDatabaseFile(path);
    if (!db.Connect(true))
        return -1;
    const RecordSetPtr rows = db.SQLSelect(sql);
    return rows && rows->RecordCount() > 0 ? RecordSet::toInt64(rows->value(0, 0)) : -1;
}

// Tells whether files can be created in the folder by creating a probe file and removing it again.
// Any refusal to open the probe counts as not writable.
bool canCreateIn(const QString& folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// Opens the folder itself and switches only the immutable bit with the Linux get-flags and
// set-flags ioctls, keeping every other flag bit. It returns false if the folder cannot be opened
// or if either ioctl fails, as it does without the privilege to change the flag.
bool setImmutable(const QString& folder, bool on)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

/// Makes a folder refuse new and removed files: by its permissions, or, for root (whom
/// permissions do not stop), by the file system's immutable flag. False where neither works.
bool makeReadOnly(const QString& folder)
{
    // Leaves read and traverse bits for everyone and takes away every write bit.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // A refused probe means the permissions were enough. Otherwise the immutable flag must be set
    // and must also make the probe fail, or the case cannot be staged.
    if (!canCreateIn(folder))
        return true;
    return setImmutable(folder, true) && !canCreateIn(folder);
}

// Undoes both means whichever one makeReadOnly used: clearing a flag that was never set simply
// fails unnoticed, and the owner gets write access back. This is called from the test body and
// again from TearDown.
void undoReadOnly(const QString& folder)
{
    setImmutable(folder, false);
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner);
}

class StartupFaultTest;

struct FaultCase
{
    // Becomes the instance's name through PrintTo and the suite's name generator.
    const char* name;
    // Runs after the seed rows are written and before the clock starts, so the time it takes is
    // not counted.
    void (*damage)(StartupFaultTest& test);
    QStringList told; ///< the files the message names
    /// A count over the user database that must be 1 afterwards (@VERSION@ is the program's).
    const char* userCheck;
};

// Makes gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// The saved system is still there.
constexpr const char* kSystemKept = "select count(*) from SS01_SISTEMI where SS01_NOME = 'mio'";

class StartupFaultTest : public MainWindowTest, public ::testing::WithParamInterface<FaultCase>
{
public:
    QString archive() const { return folder + archiveName(); }
    QString user() const { return folder + userName(); }
    QString dataFolder() const { return folder; }

    // Used only by the locked case to hold exclusive transactions on both files while the program
    // starts. The test closes them after deleting the window so that the final counts can read the
    // files.
    DbSQLite archiveHolder;
    DbSQLite userHolder;
    // Set by readOnlyFolder. When neither permissions nor the immutable flag worked, skipped makes
    // the test skip instead of failing.
    bool readOnly = false;
    bool skipped = false;

protected:
    // Writes one draw to the archive and one saved system to the user file as the data that must
    // survive, then applies the case's damage. The clock starts last.
    void prepare() override
    {
        ASSERT_TRUE(
            run(archive(), QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_CONCORSO) values (1990, 1)")));
        ASSERT_TRUE(run(user(), QStringLiteral("insert into SS01_SISTEMI (SS01_NOME) values ('mio')")));
        GetParam().damage(*this);
        clock.start();
    }
    // Gives the folder its write access back before the base tear-down, also when an assertion
    // ended the test before its own undoReadOnly.
    void TearDown() override
    {
        undoReadOnly(folder);
        MainWindowTest::TearDown();
    }

public:
    QElapsedTimer clock;
};

void versionRowDeleted(StartupFaultTest& t)
{
    // Leaves the archive with no version row to read.
    ASSERT_TRUE(run(t.archive(), QStringLiteral("delete from IM01_SETTINGS")));
}

void versionTextNotAVersion(StartupFaultTest& t)
{
    ASSERT_TRUE(run(t.archive(), QStringLiteral("update IM01_SETTINGS set IM01_VERSION = 'v2.47'")));
}

void zeroedPage(StartupFaultTest& t)
{
    // The page of the version table, so that reading the version finds a damaged page.
    const qint64 page
        = count(t.archive(), QStringLiteral("select rootpage from sqlite_master where name = 'IM01_SETTINGS'"));
    // Together with the root page this locates the table's bytes. Pages are numbered from 1, so
    // root page 3 with 4096-byte pages is zeroed from offset 8192.
    const qint64 size = count(t.archive(), QStringLiteral("pragma page_size"));
    // Rules out the -1 of a failed query and page 1, which holds the file header and the schema.
    ASSERT_GT(page, 1);
    QFile file(t.archive());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * size));
    file.write(QByteArray(static_cast<int>(size), '\0'));
}

void emptyUserDatabase(StartupFaultTest& t)
{
    QFile file(t.user());
    // Truncate cuts the file to zero bytes. The file is closed when the QFile leaves scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

void userDatabaseOfAnotherProgram(StartupFaultTest& t)
{
    ASSERT_TRUE(QFile::remove(t.user()));
    DbSQLite db;
    db.setDatabaseFile(t.user());
    // Builds a valid SQLite file holding only an unrelated table with one row, so the program
    // finds a readable database it did not make.
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("create table APPUNTI (TESTO text); insert into APPUNTI values ('x');")));
}

void readOnlyFolder(StartupFaultTest& t)
{
    // Both files are older than the program: the archive would be replaced, the user file upgraded.
    ASSERT_TRUE(run(t.archive(), QStringLiteral("update IM01_SETTINGS set IM01_VERSION = '2.40'")));
    ASSERT_TRUE(run(t.user(), QStringLiteral("update IM00_SETTINGS set IM00_VERSION = '2.13'")));
    // Removing a column the current layout has gives the upgrade work to do in a folder where it
    // cannot write.
    ASSERT_TRUE(run(t.user(), QStringLiteral("alter table SS01_SISTEMI drop column SS01_GRUPPO3_NUMS")));
    t.readOnly = makeReadOnly(t.dataFolder());
    t.skipped = !t.readOnly;
}

void lockedDatabases(StartupFaultTest& t)
{
    // Each holder connects and begins an exclusive transaction, so the program's own connections
    // meet a lock on both files while starting.
    for (auto [holder, path] : { std::pair { &t.archiveHolder, t.archive() }, std::pair { &t.userHolder, t.user() } }) {
        holder->setDatabaseFile(path);
        ASSERT_TRUE(holder->Connect());
        ASSERT_TRUE(holder->SQLExecute(QStringLiteral("begin exclusive")));
    }
}

// Each row becomes one instance. The cases that damage the archive or the folder only require that
// the saved system survive.
const FaultCase kCases[] = {
    { "version_row_deleted", versionRowDeleted, { archiveName() }, kSystemKept },
    { "version_text_not_a_version", versionTextNotAVersion, { archiveName() }, kSystemKept },
    { "zeroed_page", zeroedPage, { archiveName() }, kSystemKept },
    // Nothing to keep: the seed takes its place, whole and current.
    { "zero_length_user_database",
      emptyUserDatabase,
      { userName() },
      "select count(*) from IM00_SETTINGS join sqlite_master on name = 'SS01_SISTEMI' where IM00_VERSION = "
      "'@VERSION@'" },
    // Not patched: no settings table is added to it.
    { "user_database_of_another_program",
      userDatabaseOfAnotherProgram,
      { userName() },
      "select count(*) from APPUNTI where not exists (select 1 from sqlite_master where name = 'IM00_SETTINGS')" },
    { "read_only_folder", readOnlyFolder, { archiveName(), userName() }, kSystemKept },
    { "locked_by_another_connection", lockedDatabases, { archiveName(), userName() }, kSystemKept },
};

TEST_P(StartupFaultTest, NothingStoredIsLostAndThePlayerIsToldOnce)
{
    if (skipped)
        GTEST_SKIP() << "no way to make a folder read-only here";
    // Read first, so the value spans from the end of the damage to the start of the body.
    const qint64 opening = clock.elapsed();
    // The message comes once the window is on screen.
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    // Waits up to five seconds for the first message, then 50 ms more so that a second message
    // would be counted too.
    ASSERT_TRUE(QTest::qWaitFor([] { return !fakes::dialogs().calls().empty(); }, 5000));
    QTest::qWait(50);
    const auto& calls = fakes::dialogs().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, QStringLiteral("showMessage"));
    for (const QString& file : GetParam().told)
        EXPECT_TRUE(calls[0].explanation.contains(file)) << calls[0].explanation.toStdString();
    // A locked file is waited for about two seconds, not twenty.
    EXPECT_LT(opening, 10000);
    EXPECT_TRUE(window->isEnabled());

    // The window is deleted, the holders are closed and write access is restored before the files
    // are read back, so the counts see files the program has released.
    delete window;
    window = nullptr;
    archiveHolder.Close();
    userHolder.Close();
    undoReadOnly(folder);

    EXPECT_EQ(count(archive(), QStringLiteral("select count(*) from ES01_ESTRAZIONI where ES01_ANNO = 1990")), 1);
    QString userCheck = QString::fromLatin1(GetParam().userCheck);
    // The placeholder becomes the running program's version, so the zero-length case requires the
    // seed's settings row to carry exactly that version.
    EXPECT_EQ(count(user(), userCheck.replace(QStringLiteral("@VERSION@"), AppVersion::VersioneMaxjMin())), 1);
    EXPECT_FALSE(QFile::exists(archive() + QStringLiteral(".bak")));
}

// Names each instance after its case, such as
// Faults/StartupFaultTest.NothingStoredIsLostAndThePlayerIsToldOnce/zeroed_page.
INSTANTIATE_TEST_SUITE_P(Faults, StartupFaultTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(StartupFolders, AnUnwritableDataFolderIsToldOnceAndTheWindowStillOpens)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = root.filePath(QStringLiteral("data"));
    // A plain file takes the place where the data folder should be, so the folder cannot be
    // created there.
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    App* app = App::instance();
    wMain* window = nullptr;
    // The program's own start: the executable's folder holds "Tirvana Resources".
    app->Event_Open(QFileInfo(QStringLiteral(TIRVANA_RESOURCES_DIR)).absolutePath(), data,
                    [&window] { window = wMain::instance(); });
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !fakes::dialogs().calls().empty(); }, 5000));
    QTest::qWait(50);
    const auto& calls = fakes::dialogs().calls();
    ASSERT_EQ(calls.size(), 1u);
    // The one message must name the data path the program tried to use.
    EXPECT_TRUE(calls[0].explanation.contains(app->cStart->pathAppData())) << calls[0].explanation.toStdString();
    EXPECT_TRUE(app->cStart->problems.isEmpty());
    // This test opens the program outside the fixture, so it deletes the window and resets both
    // global connections itself.
    delete window;
    mDB::DB.reset();
    userDB::uDB.reset();
}

} // namespace
