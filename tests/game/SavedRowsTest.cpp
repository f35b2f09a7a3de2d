#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/prefs/SavedSet.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;

/// What play has written, in the parts that a damage may cost.
struct Progress {
    int coins = 0;
    std::vector<std::string> owned;      ///< Items, by `PropID`.
    std::vector<int> unlocked;           ///< Boxers, by `No`.
    std::string standings;               ///< Of the first championship.
    std::string secondState;             ///< Whether the second championship is open.
    std::pair<float, float> powerHealth; ///< Of the player's boxer.
    std::string name;                    ///< Of the player's boxer.

    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.coins << " coins, " << progress.owned.size() << " items, " << progress.unlocked.size()
         << " boxers, standings \"" << progress.standings << "\", " << progress.secondState << ", power "
         << progress.powerHealth.first << ", health " << progress.powerHealth.second << ", " << progress.name;
}

class SavedRows : public EngineTest {
protected:
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    std::string File() const { return dataFolder.Path() + "/korvan.db"; }
    /// The saved game of a set of the last start.
    std::string Copy() const { return dataFolder.Path() + "/copy-of-korvan.db"; }

    static Progress Read() {
        Progress progress;
        progress.coins = Db().GetCoins();
        for (const auto& prop : Db().SelectAll<Props>()) {
            if (prop->Own) progress.owned.push_back(prop->PropID);
        }
        std::ranges::sort(progress.owned);
        for (const auto& boxer : Db().GetBoxers()) {
            if (!boxer->Locked) progress.unlocked.push_back(boxer->No);
        }
        const Rows<Career> careers = Db().GetCareers();
        progress.standings = careers.at(0)->Competitor;
        progress.secondState = careers.at(1)->State;
        const std::shared_ptr<Player> player = Db().GetPlayer();
        progress.powerHealth = {player->Power, player->Health};
        progress.name = player->Name;
        return progress;
    }

    /// A player who has come some way, and a copy of his saved game made as a start makes it.
    void Play() {
        Db().ChangePlayer([](const std::shared_ptr<Player>& player) {
            player->Name = "Kept";
            player->Power = 140;
        });
        Db().SetCoins(777);
        for (const char* item : {"Gloves_02", "Trunks_03", "Shoes_02"}) {
            const std::shared_ptr<Props> prop = Db().GetProps(item);
            prop->Own = true;
            Db().Update(prop);
        }
        for (const int no : {3, 4, 5}) {
            const std::shared_ptr<Boxer> boxer = Db().GetBoxer(no);
            boxer->Locked = false;
            Db().Update(boxer);
        }
        CareerManager first(Db().GetCareers().at(0));
        first.Fight(first.PlayerIndex(), first.NextOpponentIndex(), MatchState::MatchResult::Win, 1, 0);
        first.Update();
        const std::shared_ptr<Career> second = Db().GetCareers().at(1);
        second->State = EnumName(CareerManager::CareerState::Available);
        Db().Update(second);
        Restart([&] { std::filesystem::copy_file(File(), Copy()); });
    }

    /// The content with `line` added to one of its files: after the line that holds `after`, or last.
    void AddLine(const std::string& table, const std::string& line, const std::string& after = "") {
        std::string text = Files::Read("content/Jsons/" + table + ".jsonl").value();
        const std::size_t at = after.empty() ? std::string::npos : text.find(after);
        if (at == std::string::npos) {
            if (!text.ends_with('\n')) text += '\n';
            text += line + '\n';
        } else {
            text.insert(text.find('\n', at) + 1, line + '\n');
        }
        WriteContent("Jsons/" + table + ".jsonl", text);
    }
};

// Where the saved game lost what play wrote, its set goes back, and without one it is mended and told. The game's own
// rows mend in place, whatever the set holds, and cost nothing.
TEST_F(SavedRows, WhatPlayWroteIsTheSetsToGiveBackAndTheContentMendsInPlace) {
    enum Lost { Nothing = 0, Items = 1, Boxers = 2, Standings = 4, Opened = 8, Numbers = 16, Coins = 32 };
    struct Case {
        const char* damage;
        const char* withCopy;    ///< What the judge says with a set; null for nothing.
        const char* withoutCopy; ///< And without one.
        int lost;                ///< What is mended without a set to what a new game has; the coins to 0.
        bool isTold;             ///< Without a set.
    };
    const Case cases[] = {
        {"DROP TABLE Props", "its table Props is missing", "its table Props is missing", Items, true},
        {"DELETE FROM Boxer", "its table Boxer is empty", "its table Boxer is empty", Boxers, true},
        {"DROP TABLE Career", "its table Career is missing", "its table Career is missing", Standings | Opened, true},
        // Without a set, rows that are lost cannot be told from lines that are new.
        {"DELETE FROM Props WHERE PropID IN ('Gloves_02', 'Trunks_03', 'Shoes_02')",
         "table Props lacks 3 rows that the copy of the last start has", nullptr, Items, false},
        // What the mender makes up for is damage without a set too, so that no set is made before it is mended.
        {"DELETE FROM Remaining WHERE UID = 'Coins'", "table Remaining lacks 1 row", "the balance of Coins was missing",
         Coins, true},
        {"UPDATE Player SET Power = 'strong', Health = NULL", "your boxer's Health, Power could not be read",
         "your boxer's Health, Power could not be read", Numbers, true},
        {"UPDATE Career SET State = 'Open' WHERE No = 2", "1 row of table Career could not be read in State",
         "1 row of table Career could not be read in State", Opened, true},
        {"DELETE FROM Help", nullptr, nullptr, Nothing, false},
        {"DROP TABLE Bucks", nullptr, nullptr, Nothing, false},
        {"DELETE FROM Nation WHERE rowid % 3 = 0", nullptr, nullptr, Nothing, false},
    };
    const Progress newGame = Read();
    const std::size_t helpPages = Db().SelectAll<Help>().size(), nations = Db().SelectAll<Nation>().size();
    const std::size_t packs = Db().SelectAll<Bucks>().size();
    for (const Case& each : cases) {
        Restart([&] {
            for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
                std::filesystem::remove_all(file);
        });
        Play();
        const Progress played = Read();
        Db().ExecuteScalar(each.damage);
        // Without the set, which would go back before the file is used: it is closed until then.
        Restart([&] { std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path())); });

        for (const std::string& copy : {Copy(), std::string()}) {
            const char* expected = copy.empty() ? each.withoutCopy : each.withCopy;
            const std::optional<std::string> why = KorvanSqlite::FindDamage(File(), copy);
            if (expected) {
                EXPECT_THAT(why, Optional(HasSubstr(expected))) << each.damage;
            } else {
                EXPECT_EQ(why, std::nullopt) << each.damage;
            }
        }

        // The start without a set.
        Progress expected = played;
        if (each.lost & Items) expected.owned = newGame.owned;
        if (each.lost & Boxers) expected.unlocked = newGame.unlocked;
        if (each.lost & Standings) expected.standings = newGame.standings;
        if (each.lost & Opened) expected.secondState = newGame.secondState;
        if (each.lost & Numbers) expected.powerHealth = {100, 100};
        if (each.lost & Coins) expected.coins = 0;
        EXPECT_EQ(Read(), expected) << each.damage;
        EXPECT_EQ(Notices::All().size(), each.isTold ? 1U : 0U) << each.damage;
        EXPECT_EQ(Db().SelectAll<Help>().size(), helpPages);
        EXPECT_EQ(Db().SelectAll<Nation>().size(), nations);
        EXPECT_EQ(Db().SelectAll<Bucks>().size(), packs);

        Restart();
        EXPECT_EQ(Read(), expected) << each.damage;
        EXPECT_THAT(Notices::All(), IsEmpty()) << each.damage;
        EXPECT_EQ(KorvanSqlite::FindDamage(File(), File()), std::nullopt) << each.damage;
    }
}

// What could not be read is kept, as it was, beside what takes its place.
TEST_F(SavedRows, TheUnreadableValuesOfThePlayerAreKeptAsTheyWere) {
    Play();
    Db().ExecuteScalar("UPDATE Player SET Power = 'strong', Health = NULL, Win = 2.5");
    Restart([&] { std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path())); });
    EXPECT_EQ(Db().GetPlayer()->Power, 100);
    EXPECT_EQ(Db().GetPlayer()->Win, 0);
    EXPECT_EQ(Db().GetPlayer()->Name, "Kept");
    EXPECT_EQ(Db().ExecuteScalar("SELECT json_extract(Row, '$.Power') || ',' || json_type(Row, '$.Health') || ',' || "
                                 "json_extract(Row, '$.Win') FROM DamagedRows WHERE TableName = 'Player'"),
              "strong,null,2.5");
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("your boxer's Health, Power, Win could not be read")));
}

// A new line of the content reaches a saved game by itself, in the place that it has in a new one.
TEST_F(SavedRows, ANewLineOfTheContentReachesASavedGame) {
    Play();
    const Progress played = Read();
    const auto hair = [] {
        std::vector<std::string> ids;
        PropsType hairs;
        hairs.Type = "2_Hair";
        for (const auto& prop : Db().GetProps(hairs)) ids.push_back(prop->PropID);
        return ids;
    };
    // Placed among the others, where a new game stores it too.
    AddLine("Props",
            R"({"UID": "Props_117", "ObjectType": "Props", "No": 117, "PropType": "1_Customization", )"
            R"("SubPropType": "2_Hair", "PropID": "Hair_09", "Name": "Crest", "Icon": "UI/Public_05.hair_01", )"
            R"("Currency": "Coins", "NumCurrency": 300})",
            R"("PropID": "Hair_02")");
    AddLine("Boxer",
            R"({"UID": "Boxer_52", "ObjectType": "Boxer", "No": 52, "orderCol": 52, "Name": "Newcomer", )"
            R"("Nation": "6_Canada", "Power": 100, "Health": 100, "Stamina": 100, "PowerPunch": "RagePunch_1", )"
            R"("Body": "Body_01", "Face": "Face_01", "Locked": false})");
    Restart();

    Progress expected = played;
    expected.unlocked.push_back(52);
    EXPECT_EQ(Read(), expected);
    EXPECT_THAT(Notices::All(), IsEmpty());
    EXPECT_EQ(KorvanSqlite::FindDamage(File(), Copy()), std::nullopt) << "the set has no newcomer, and lacks nothing";
    const std::vector<std::string> saved = hair();
    EXPECT_EQ(saved.back(), "Hair_09");
    EXPECT_EQ(Db().GetBoxer(52)->Name, "Newcomer");
    EXPECT_EQ(Db().OutoFightOppent()->boxer->No, 52);

    Restart([&] {
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
            std::filesystem::remove_all(file);
        }
    });
    EXPECT_EQ(hair(), saved) << "a new game lists the items alike";
    EXPECT_EQ(Db().OutoFightOppent()->boxer->No, 52);
}

// A set made of a file before it was mended would hold what the mending takes away, and send every start after it back.
TEST_F(SavedRows, AFileMendedWithoutASetIsCopiedOnlyOnceMended) {
    Play();
    Db().AddToCounter("Counter_odd", 3);
    Db().ExecuteScalar("UPDATE Remaining SET Count = 2.5 WHERE UID = 'Counter_odd'");
    Restart([&] { std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path())); });
    Db();
    EXPECT_THAT(Notices::All(), ElementsAre(HasSubstr("1 count could not be read")));
    for (int start = 0; start < 2; ++start) {
        Restart();
        Db();
        EXPECT_THAT(Notices::All(), IsEmpty()) << "start " << start;
        EXPECT_EQ(Db().GetCoins(), 777);
    }
    EXPECT_TRUE(std::filesystem::exists(SavedSet::FolderOf(dataFolder.Path())));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() + "/korvan.db.newer"));
}

// It runs at every start, on the file that the player has: a veteran's finds nothing.
TEST_F(SavedRows, TheJudgeFindsNothingInAVeteransFile) {
    Play();
    Db().UnlockAllPro();
    Db().UnlockAllSkill();
    for (int i = 0; i < 200; ++i) Db().AddToCounter("Counter_" + std::to_string(i), i);
    Restart();
    EXPECT_EQ(KorvanSqlite::FindDamage(File(), Copy()), std::nullopt);
    EXPECT_EQ(KorvanSqlite::FindDamage(File(), ""), std::nullopt);
}

} // namespace
} // namespace Zembra::Korvan
