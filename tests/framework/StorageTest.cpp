/*
 * Tests the SQLite layer on real files: the statement builder, the mapping of records to tables,
 * transactions, seeding from JSON lines, and what happens when a file is damaged, full, read-only
 * or missing. The fixture holds two connections to one database, an object mapper for records and
 * a plain helper for raw statements, so one can check what the other stored. Records describe
 * their members, and that description decides the columns. Several tests reopen the connection to
 * see what has really reached the file. Troubles meant for the player are read from a shared list
 * of notices.
 */
#include "framework/CS/ClassHelper.h"
#include "framework/Datas/Sqlites/Orm/Attributes/Attributes.h"
#include "framework/Datas/Sqlites/Orm/Generator.h"
#include "framework/Datas/Sqlites/Orm/SqliteOrmHelper.h"
#include "framework/Materials/Textures/TextureHelper.h"
#include "framework/Times/DateTime.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace Zembra {
namespace {

using namespace ::testing;
using Texts = SqliteHelper::Texts;

enum class Stance { Orthodox, Southpaw };

struct Entry : Reflected {
    Entry(std::string key = "", int number = 0) : UID(std::move(key)), Count(number) {}

    std::string UID;
    int Count;

    void Describe(Fields& fields) override {
        fields("UID", UID, ColumnAttribute{.IsPrimaryKey = true})("Count", Count);
    }
};

// One member for each stored form under test. Scratch is ignored by the mapping, so it reads back
// with its initial 7.
struct EveryKind : Reflected {
    std::int64_t id = 0;
    std::string name;
    float reach = 0;
    bool isPro = false;
    Stance stance = Stance::Orthodox;
    DateTime born;
    TimeSpan rest;
    TextureHelper::TextureInfo badge;
    int scratch = 7;

    void Describe(Fields& fields) override {
        // The condition is put into the CREATE TABLE statement word for word.
        fields("id", id, ColumnAttribute{.Condition = "Primary Key AutoIncrement"});
        fields("name", name, ColumnAttribute{.Name = "title"})("reach", reach)("isPro", isPro)("stance", stance);
        fields("born", born)("rest", rest)("badge", badge)("scratch", scratch, ColumnAttribute{.Ignore = true});
    }
};

/// A row without a key, told apart by its first column.
struct Page : Reflected {
    int NO = 0;
    std::string Text;

    void Describe(Fields& fields) override { fields("NO", NO)("Text", Text); }
};

// Seeds looks these two types up at run time by their type id.
const Registered<Entry, Page> registered;

struct Seeds : JsonGenerator {
    // The first entry has no record type, so a seeding logs that before it deals with the other
    // two. With addsLines false, lines are used only when the table does not exist.
    explicit Seeds(const std::string& lines, const std::string& pages = "", bool addsLines = true)
        : items{std::make_shared<JsonGenerateInfo>("{}", nullptr),
                std::make_shared<JsonGenerateInfo>(lines, Types::Find(typeid(Entry)), addsLines),
                std::make_shared<JsonGenerateInfo>(pages, Types::Find(typeid(Page)))} {}

    const GenerateInfos& GetGenerateInfos() override { return items; }

    GenerateInfos items;
};

/// While it lives, no file of this process grows beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // turns into a failed write that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again in the destructor.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class Storage : public EngineTest {
protected:
    static constexpr const char* dbName = "test.db";

    void Seed(const std::string& lines, const std::string& pages = "", bool addsLines = true) {
        Seeds seeds(lines, pages, addsLines);
        seeds.Generate(orm, seeds.GetGenerateInfos());
    }

    // A line's key is 200 letters and a number, so 200 lines come to more than 40,000 bytes and
    // fill many database pages.
    static std::string ManyLines(int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "{\"UID\":\"" + std::string(200, 'x') + std::to_string(i) + "\"}\n";
        return lines;
    }

    // Gives rows as key=count in the order in which they are read, so tests can also see whether a
    // row has moved.
    Texts Entries() {
        Texts entries;
        for (const auto& row : orm.SelectAll<Entry>()) entries.push_back(row->UID + "=" + std::to_string(row->Count));
        return entries;
    }

    // Closes the view of the running connection: what is read afterwards comes from the file,
    // without anything left uncommitted.
    void Reopen() { orm.OpenConnection(SqliteHelper::GetConnectionString(dbName)); }

    const std::string file = dataFolder.Path() + "/" + dbName;
    SqliteOrmHelper orm{dbName};
    SqliteHelper sql{dbName};
};

TEST_F(Storage, StatementsKeepTheirExactText) {
    const Texts cols = {"UID", "Count"};
    const Texts values = {"'Coins'", "500"};
    sql.CreateTable("T", cols, {"TEXT", "INTEGER"}, {"PRIMARY KEY", ""});
    // The space before the bracket stays even when a column has no constraint.
    EXPECT_EQ(sql.LastCommand(), "CREATE TABLE if not exists T (UID TEXT PRIMARY KEY, Count INTEGER )");
    sql.Insert("T", cols, values);
    EXPECT_EQ(sql.LastCommand(), "INSERT INTO T(UID, Count) VALUES ('Coins', 500)");
    sql.Update("T", cols, values, "UID", "'Coins'");
    EXPECT_EQ(sql.LastCommand(), "UPDATE T SET UID = 'Coins', Count =500 WHERE UID = 'Coins' ");
    // Select quotes its values itself and doubles the quotes inside them, so the text is compared
    // as one value. Insert, Update and Delete take ready SQL literals, which is why 'Coins' is
    // passed with its quotes.
    EXPECT_FALSE(sql.Select("T", {"UID"}, cols, {"=", ">"}, {"x' or ''='", "1"}).Read());
    EXPECT_EQ(sql.LastCommand(), "SELECT UID FROM T WHERE UID='x'' or ''''=''' "
                                 " AND Count>'1' ");
    sql.Delete("T", cols, values);
    // Delete joins its conditions with "or", whereas Select joins them with AND.
    EXPECT_EQ(sql.LastCommand(), "DELETE FROM T WHERE UID = 'Coins' or Count = 500");

    // Table names are compared with their case here, although SQLite itself ignores it.
    EXPECT_FALSE(sql.IsTableExist("t"));
    // The lists must have equal lengths: two columns with one constraint are refused.
    EXPECT_THROW(sql.CreateTable("U", cols, cols, {""}), SqliteException);
    sql.CloseConnection();
    // On a closed connection this question is answered with false, while a query throws.
    EXPECT_FALSE(sql.IsTableExist("T"));
    EXPECT_THROW(sql.SelectAll("T"), SqliteException);
}

TEST_F(Storage, EveryKindOfMemberHasItsStoredFormAndReadsBack) {
    EveryKind record;
    // Quotes, a bracket and a comment mark would break the statement if the value were not
    // escaped.
    record.name = "O'Neil\"); --";
    record.reach = 0.7f;
    record.isPro = true;
    record.stance = Stance::Southpaw;
    record.born = DateTime(2026, 12, 18, 3, 55, 59);
    record.rest = TimeSpan::FromHours(48);
    record.badge.FromString("star,1,2,3,4");
    record.scratch = 8;
    orm.CreateTable<EveryKind>();
    orm.Insert(record);

    EXPECT_EQ(sql.ExecuteScalar("SELECT sql FROM sqlite_master WHERE name = 'EveryKind'"),
              "CREATE TABLE EveryKind (id INTEGER Primary Key AutoIncrement, title TEXT , reach FLOAT , isPro TEXT , "
              "stance TEXT , born TEXT , rest TEXT , badge TEXT )");
    EXPECT_EQ(
        sql.ExecuteScalar("SELECT printf('%s|%s|%s|%s|%s|%s', reach, isPro, stance, born, rest, badge) FROM EveryKind"),
        "0.7|True|Southpaw|12/18/2026 03:55:59|2.00:00:00|star,1,2,3,4");
    // SQLite gave the first row the id 1, and the changed scratch was not stored. The expected
    // record is adjusted to match before the two are compared as JSON.
    record.id = 1;
    record.scratch = 7;
    EXPECT_EQ(Fields::Of(*orm.SelectAll<EveryKind>().at(0)).Write().Dump(), Fields::Of(record).Write().Dump());

    sql.ExecuteQuery("UPDATE EveryKind SET reach = 'far', isPro = ' TRUE ', stance = '1', born = 'never'");
    const auto damaged = orm.SelectAll<EveryKind>().at(0);
    // Unreadable values fall back to the type's zero and are logged. A boolean is read without
    // regard to case or blanks, and an enum also by its number, so those two leave no log line.
    EXPECT_EQ(std::tuple(damaged->reach, damaged->isPro, damaged->stance, damaged->born, damaged->rest),
              std::tuple(0.0f, true, Stance::Southpaw, DateTime(), record.rest));
    EXPECT_THAT(log, ElementsAre(StartsWith("reach"), StartsWith("born")));
}

TEST_F(Storage, PropertiesFollowTheFieldsAndAnUnreadableOneEndsTheRead) {
    struct Scored : Reflected {
        int score = 3;
        std::string name = "Lefty";

        void Describe(Fields& fields) override { fields("score", score, PropertyAttribute{})("name", name); }
    };
    struct Stored : Scored, TableAttribute {
        Stored() : TableAttribute{"Scores"} {}
    };
    orm.CreateTable<Stored>();
    orm.Insert(Stored());
    // Score is described first but marked as a property, so its column follows name, and the first
    // column of the row is "Lefty".
    EXPECT_EQ(sql.ExecuteScalar("SELECT * FROM Scores"), "Lefty");

    sql.ExecuteQuery("UPDATE Scores SET score = 7");
    EXPECT_EQ(orm.SelectAll<Stored>().at(0)->score, 7);
    sql.ExecuteQuery("UPDATE Scores SET score = 'many'");
    // An unreadable field is replaced by a default, but an unreadable property ends the whole read
    // with an exception.
    EXPECT_THROW(orm.SelectAll<Stored>(), SqliteException);
}

TEST_F(Storage, RowsAreToldApartByTheirKeyAndOnlyAReplacedOneMoves) {
    orm.CreateTable<Entry>();
    for (const char* key : {"c", "b", "a", "d"}) orm.Insert(Entry(key, 1));
    EXPECT_THROW(orm.Insert(Entry("a", 9)), SqliteException);

    orm.Update(Entry("b", 2));
    // Updating a key that is not stored adds no row.
    orm.Update(Entry("unstored", 2));
    // The replaced row is deleted and inserted again, so c moves from first to last. The plain
    // update of b kept its place.
    orm.InsertOrUpdate(Entry("c", 3));
    // Only the key counts: the stored d has the count 1, not 99, and is deleted all the same.
    orm.Delete(Entry("d", 99));
    EXPECT_THAT(Entries(), ElementsAre("b=2", "a=1", "c=3"));
}

TEST_F(Storage, AFailedTransactionUndoesItsOwnWritesOnly) {
    orm.CreateTable<Entry>();
    const auto failing = [&] {
        // The inner transaction ends well but belongs to the one around it, so its row is undone
        // when that one fails.
        orm.Transact([&] { orm.Insert(Entry("inner")); });
        throw std::runtime_error("no");
    };
    EXPECT_THROW(orm.Transact(failing), std::runtime_error);
    orm.Transact([&] {
        orm.Insert(Entry("outer"));
        // The failure is caught inside the outer transaction. Only the nested writes are rolled
        // back, and the row "outer" is still committed.
        EXPECT_THROW(orm.Transact(failing), std::runtime_error);
    });
    Reopen();
    EXPECT_THAT(Entries(), ElementsAre("outer=0"));
}

TEST_F(Storage, AnAttachedFileIsCommittedWithTheMainOneOrNotAtAll) {
    const std::string other = dataFolder.Path() + "/other.db";
    orm.CreateTable<Entry>();
    orm.Attach(other, "other");
    orm.Execute("CREATE TABLE other.Marks (Name TEXT)");
    const auto trade = [&](const char* name) {
        orm.Transact([&] {
            orm.Insert(Entry(name));
            orm.Execute(std::string("INSERT INTO other.Marks VALUES ('") + name + "')");
        });
    };
    const auto marks = [&] {
        // A connection of its own sees only what has been committed to the attached file. On an
        // empty table group_concat gives NULL, hence the fallback to an empty text.
        SqliteHelper reader;
        reader.OpenConnection("URI=file:" + other);
        return reader.ExecuteScalar("SELECT group_concat(Name) FROM Marks").value_or("");
    };

    trade("both");
    // With a folder in the way of its journal, the attached file cannot be written: the main file is not written
    // either.
    std::filesystem::create_directory(other + "-journal");
    EXPECT_THROW(trade("neither"), SqliteException);
    std::filesystem::remove(other + "-journal");
    Reopen();
    EXPECT_THAT(Entries(), ElementsAre("both=0"));
    EXPECT_EQ(marks(), "both");

    // Attach was called once, before the reopening, so this also shows that a reopened connection
    // has its attached file again.
    trade("again");
    EXPECT_THAT(Entries(), ElementsAre("both=0", "again=0"));
    EXPECT_EQ(marks(), "both,again");
}

// A file that cannot be attached when the connection opens is a failure of storage at each transaction that needs it,
// told to the player, until it can be attached after all; what needs only the main file goes on meanwhile.
TEST_F(Storage, AFileThatCouldNotBeAttachedIsAttachedOnceItCanBe) {
    const std::string other = dataFolder.Path() + "/other.db";
    orm.CreateTable<Entry>();
    {
        SqliteHelper writer;
        writer.OpenConnection("URI=file:" + other);
        writer.Execute("CREATE TABLE Marks (Name TEXT)");
    }
    // As long as this folder stands where the journal belongs, the file cannot be attached.
    std::filesystem::create_directory(other + "-journal");
    orm.Attach(other, "other");
    const auto trade = [&](const char* name) {
        // Tries again to attach what failed earlier. It runs before the transaction that needs the
        // file.
        orm.AttachTheMissing();
        orm.Transact([&] {
            orm.Insert(Entry(name));
            orm.Execute(std::string("INSERT INTO other.Marks VALUES ('") + name + "')");
        });
    };

    orm.Transact([&] { orm.Insert(Entry("plain")); });
    // Drops earlier notices, so the one found below was raised by the refused trade.
    Notices::Clear();
    try {
        trade("refused");
        // Reached only if the trade did not throw. It records the failure without leaving the
        // test.
        ADD_FAILURE() << "stored without its attached file";
    } catch (const SqliteException& error) {
        EXPECT_TRUE(error.IsStorageFailure()) << error.what();
    }
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("cannot be saved")));
    std::filesystem::remove(other + "-journal");
    trade("stored");
    EXPECT_THAT(Entries(), ElementsAre("plain=0", "stored=0"));
    EXPECT_EQ(orm.ExecuteScalar("SELECT group_concat(Name) FROM other.Marks"), "stored");
}

TEST_F(Storage, ThreadsTakeTurns) {
    Seed(R"({"UID":"n"})");
    const auto count = [&] {
        for (int i = 0; i < 20; ++i) {
            // Reading and writing share one transaction. If two threads could both read the same
            // count, one increase would be lost and the sum would fall short of 20 + 20.
            orm.Transact([&] { orm.Update(Entry("n", orm.SelectAll<Entry>().at(0)->Count + 1)); });
        }
    };
    std::jthread other(count);
    count();
    // Waits here, since the destructor of the jthread would join only after the rows had been
    // compared.
    other.join();
    EXPECT_THAT(Entries(), ElementsAre("n=40"));
}

TEST_F(Storage, SeedingSkipsBadLines) {
    Seed("{\"UID\":\"a\",\"count\":1,\"extra\":2}\r\n\r\n{\"UID\":12}\n{\"UID\": "
         "broken\n{\"UID\":\"a\"}\n{\"UID\":0.0}");
    // The name count fills Count despite its case, and extra is passed over. The number 0.0
    // becomes a key with its text unchanged, and the first row for a stands.
    EXPECT_THAT(Entries(), ElementsAre("a=1", "0.0=0"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("no record type"), HasSubstr("line 4"), HasSubstr("line 5")));
}

// What the file holds stays as it is, what it lacks comes from the lines, by key or, without one, by the first column.
TEST_F(Storage, AStoredTableIsGivenTheLinesThatItLacksAndKeepsItsRows) {
    const std::string pages = "{\"NO\": 1, \"Text\": \"one\"}\n{\"NO\": 2, \"Text\": \"two\"}\n";
    Seed("{\"UID\": \"a\", \"Count\": 1}\n{\"UID\": \"b\", \"Count\": 2}\n", pages);
    // Replacing a moves it behind b, which explains the order expected below.
    orm.InsertOrUpdate(Entry("a", 5));
    orm.DeleteAll<Page>();
    Page kept;
    kept.NO = 2;
    kept.Text = "kept";
    orm.Insert(kept);
    const std::string lines = "{\"UID\": \"b\", \"Count\": 9}\n{ \"Count\": 3, \"uid\" : \"c\" }\n"
                              "{\"UID\": \"d\\u0021\", \"Count\": 4}\n{\"UID\": \"a\", \"Count\": 1}\n";
    Seed(lines, pages + "{\"NO\": 3, \"Text\": \"three\"}\n");
    EXPECT_THAT(Entries(), ElementsAre("b=2", "a=5", "c=3", "d!=4")) << "a row stored again has moved to the end";
    std::vector<std::string> texts;
    for (const auto& page : orm.SelectAll<Page>()) texts.push_back(std::to_string(page->NO) + page->Text);
    // Page 2 is recognised by NO alone and keeps its own text, while 1 and 3 are added behind it.
    EXPECT_THAT(texts, ElementsAre("2kept", "1one", "3three"));

    orm.DeleteAll<Entry>();
    // The table exists, although it is empty, so without addsLines nothing is put in.
    Seed(lines, "", false);
    EXPECT_THAT(Entries(), IsEmpty()) << "a table whose rows the program makes is seeded only when it is missing";
}

TEST_F(Storage, AFullDiskIsToldAndLeavesNoShortTable) {
    {
        // The limit of 20,000 bytes is less than half of what the lines need, so seeding fails
        // partway. It is lifted at the end of this block.
        const FullDisk disk(20'000);
        Seed(ManyLines(200));
    }
    EXPECT_THAT(Notices::All(), Contains(HasSubstr("cannot be saved")));
    // Creating the table and filling it are undone together. A table left half full would pass for
    // a stored one later.
    EXPECT_FALSE(orm.IsTableExist<Entry>());

    Seed(ManyLines(200));
    EXPECT_EQ(Entries().size(), 200U);
}

TEST_F(Storage, ADamagedFileIsSetAsideAsItIsAndThePlayerIsTold) {
    Seed(ManyLines(200));
    const std::string sound = Files::Read(file).value();
    std::string scribbled = sound;
    // Overwrites bytes 8192 to 12287 and leaves the header and the file size as they were, so the
    // damage lies only in the content.
    scribbled.replace(8192, 4096, 4096, '\xff');

    // The cases are: no database at all, a single byte, half a file, a file three bytes short, and
    // one with the right size but bad content.
    for (const std::string& damaged : {std::string(5000, 'x'), std::string("x"), sound.substr(0, sound.size() / 2),
                                       sound.substr(0, sound.size() - 3), scribbled}) {
        Notices::Clear();
        Files::Replace(file, damaged);
        Reopen();
        EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("was damaged")));
        // A new, empty file has taken the place of the damaged one, so the table has to be created
        // again.
        orm.CreateTable<Entry>();
        EXPECT_THAT(Entries(), IsEmpty());

        int copies = 0;
        for (const auto& each : std::filesystem::directory_iterator(dataFolder.Path())) {
            // Counts the files that hold exactly the damaged bytes. The copies set aside in
            // earlier rounds have other contents and do not match.
            copies += Files::Read(each.path()) == damaged;
        }
        EXPECT_EQ(copies, 1);
    }
}

// SQLite would make the file where the link leads, and a new game in it.
TEST_F(Storage, AFileThatIsALinkToNothingIsNotOpenedAndNothingIsMadeWhereItLeads) {
    const TemporaryFolder outside;
    // The connection lets go of the file before it is removed and replaced by the link.
    orm.CloseConnection();
    std::filesystem::remove(file);
    std::filesystem::create_symlink(outside.Path() + "/test.db", file);
    Reopen();
    EXPECT_THAT(orm.OpenFailure(), HasSubstr("test.db is a link to nothing"));
    EXPECT_FALSE(std::filesystem::exists(outside.Path() + "/test.db"));
}

TEST_F(Storage, ValuesBoundToAStatementStayValues) {
    sql.Execute("CREATE TABLE T (Key TEXT, Value)");
    // The length is given because a string built from the bare literal would stop at the first
    // NUL. The 24 bytes take in that NUL and the one that ends the literal.
    const std::string key("it's\0; DROP TABLE T; --", 24);
    sql.Execute(BoundStatement{"INSERT INTO T VALUES (?, ?)", {key, 2.5f}});
    // SQLite's length of a text stops at a NUL, so the key is measured as a blob to count all its
    // bytes.
    EXPECT_EQ(sql.ExecuteScalar("SELECT length(CAST(Key AS BLOB)) || ' ' || Value FROM T"), "24 2.5");
}

TEST_F(Storage, AReadOnlyFileIsReadButRefusesWrites) {
    using std::filesystem::perms;
    Seed(R"({"UID":"a"})");
    // The folder is opened to all users, since the test may go on under another user id.
    std::filesystem::permissions(dataFolder.Path(), perms::all);
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    // The superuser may write any file.
    constexpr uid_t nobody = 65534;
    const uid_t self = geteuid();
    // Only a superuser has to change its id. Under any other user the file permissions already
    // apply.
    if (self == 0 && seteuid(nobody) != 0) GTEST_SKIP() << "cannot give up the superuser's rights";

    Reopen();
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("read-only")));
    EXPECT_THROW(orm.Update(Entry("a", 1)), SqliteException);
    EXPECT_THAT(Entries(), ElementsAre("a=0"));
    // Takes the former rights back, so that what runs afterwards in this process is not left with
    // those of nobody.
    EXPECT_EQ(seteuid(self), 0);
}

} // namespace
} // namespace Zembra
