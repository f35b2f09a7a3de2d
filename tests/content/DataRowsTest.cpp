// The rows of content/Jsons refer to each other, to classes and to art by name. These tests follow every name.

#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"
#include "host/render/Texture.h"
#include "host/scene/Template.h"
#include "host/ui/Atlas.h"
#include "support/EngineTest.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;

// Opening the database is part of building the fixture, so each test starts with the rows in
// place. `props` is read once and serves the lookups by id.
class DataRows : public EngineTest {
protected:
    // Checks that each texture and template the boxer's look resolves to can be found, without
    // building a model.
    static void ExpectLookExists(const BoxerInfo& info) {
        for (const std::string& path :
             {info.BodyTexture(), info.FaceTexture(), info.TrunkTexture(), info.ShoesTexture(), info.GlovesTexture(),
              info.TattoFrontTexture(), info.TattoBackTexture(), info.TattoShoulderTexture()}) {
            // A tattoo path that ends in `_01` means no tattoo, so it may lack a texture. The
            // templates below have no such exception.
            const bool isBareSkin = path.starts_with("Textures/Tattoo") && path.ends_with("_01");
            EXPECT_TRUE(isBareSkin || Resources::Find<Texture>(path)) << path;
        }
        for (const std::string& path : {info.FacePath(), info.HairPath(), info.MoustachePath(), info.BeardPath()}) {
            EXPECT_TRUE(Resources::Find<Template>(path)) << path;
        }
    }

    static void ExpectClass(const std::string& name) { EXPECT_TRUE(Types::Find("Zembra.Korvan." + name)) << name; }

    /// Checks what a column's name says of its value.
    static void ExpectSoundColumn(const std::string& name, const Json& value) {
        if (name.ends_with("Icon")) {
            // An icon column may list several sprites, separated by commas. A lookup that throws
            // is recorded as a failure and the remaining paths are still checked.
            for (const std::string& path : Invariant::Split(value.AsText(), ',')) {
                EXPECT_NO_THROW(EXPECT_TRUE(SpriteChoice::At(path).sprite)) << path;
            }
        }
        if (name == "Currency") {
            EXPECT_THAT(value.AsText(), AnyOf("Coins", "Bucks"));
        }
    }

    KorvanSqlite& db = KorvanSqlite::GetInstance();
    Rows<Props> props = db.SelectAll<Props>();
};

TEST_F(DataRows, EveryLineBecomesARowWithKnownColumnsAndSprites) {
    // Comes first because the database was opened while the fixture was built, so the log holds
    // what that had to say and nothing from the test itself.
    EXPECT_THAT(log, IsEmpty()) << "the seeding skipped something";
    for (const std::string& path : Resources::List("Jsons")) {
        // The type's name is what follows the first slash: `Jsons/Nation` leads to
        // `Excel.Json.Nation`.
        const RegisteredType* type = Types::Find("Excel.Json." + path.substr(path.find('/') + 1));
        ASSERT_TRUE(type) << path;
        for (const std::string& line : Invariant::Split(Resources::Require<TextResource>(path)->text, '\n')) {
            // Each line is a JSON document of its own; the empty piece after a final line break is
            // none.
            if (line.empty()) continue;
            SCOPED_TRACE(path + ": " + line);
            const Json row = Json::Parse(line);
            // Reads into a blank object that lives only for this statement. Nothing looks at the
            // result: the check is that strict reading does not throw.
            EXPECT_NO_THROW(Fields::Of(*type->create()).Read(row, {.strict = true}));
            for (const auto& [name, value] : row.Members()) ExpectSoundColumn(name, value);
        }
    }
}

TEST_F(DataRows, EveryBoxerIsMadeOfRowsThatExistAndHasALookOfHisOwn) {
    Rows<Boxer> boxers = db.GetBoxers();
    // The player and the debug opponent do not come with `GetBoxers`, so they are added to be held
    // to the same rules, unique name and look included.
    boxers.push_back(db.GetPlayer());
    boxers.push_back(KorvanSceneParam::GetDebugOpponent()->boxer);

    std::set<std::string> names, looks;
    for (const auto& boxer : boxers) {
        SCOPED_TRACE(boxer->Name);
        EXPECT_TRUE(FindRow(db.SelectAll<Nation>(), &Nation::NationId, boxer->Nation));
        EXPECT_NO_THROW(SpriteChoice::At("UI/NationFlags." + BoxerInfo(boxer).Nation()));
        EXPECT_NO_THROW(db.GetRagePunch(*boxer); db.GetSkill1(*boxer); db.GetSkill2(*boxer));
        ExpectLookExists(BoxerInfo(boxer));

        std::string look;
        // Slots are names of fields in the boxer's row, read by name. An empty slot is allowed,
        // but an id must belong to a known item. The ids joined in slot order make up the look, so
        // two boxers clash only if they agree in all slots.
        for (const char* slot : BoxerInfo::BoxerProp::all) {
            const std::string id = *ClassHelper::GetValue<std::string>(boxer.get(), slot);
            EXPECT_TRUE(id.empty() || KorvanSqlite::GetProps(id, props)) << id;
            look += id;
        }
        // `insert` reports false for a value already in the set, which is how a duplicate shows.
        EXPECT_TRUE(names.insert(boxer->Name).second);
        EXPECT_TRUE(looks.insert(look).second);
    }
}

TEST_F(DataRows, TheFirstBoutsOfTheCareerAndOfQuickPlayShowTwoFaces) {
    const std::string playersFace = db.GetPlayer()->Face;
    const std::string careersFirst = Invariant::Split(db.GetCareers().front()->Boxers, ',').front();
    EXPECT_NE(FindRow(db.GetBoxers(), &Boxer::UID, careersFirst)->Face, playersFace) << careersFirst;
    EXPECT_NE(db.OutoFightOppent()->boxer->Face, playersFace) << db.OutoFightOppent()->boxer->UID;
}

TEST_F(DataRows, TheChampionshipsTakeTheBoxersTenAtATimeAndEachIsStrongerThanTheLast) {
    const Rows<Boxer> boxers = db.GetBoxers();
    // The number expected of the next boxer. It runs on across the championships, as does
    // `lastStrength`, so the first boxer of one must also beat the last of the one before.
    int no = 2;
    float lastStrength = 0;
    for (const auto& career : db.GetCareers()) {
        EXPECT_EQ(career->State, career->No == 1 ? "Available" : "Unavailable");
        EXPECT_TRUE(FindRow(db.GetScenes(), &Scene::UID, career->Scene));
        for (const std::string& id : Invariant::Split(career->Boxers, ',')) {
            const std::shared_ptr<Boxer> boxer = FindRow(boxers, &Boxer::UID, id);
            ASSERT_TRUE(boxer) << id;
            // Comparing tuples checks number, championship and lock at once; only number 2 starts
            // unlocked.
            EXPECT_EQ(std::tuple(boxer->No, boxer->Career, boxer->Locked), std::tuple(no, career->UID, no != 2));
            const float strength = boxer->Power + boxer->Resistance + boxer->Speed + boxer->Stamina + boxer->Health;
            // `exchange` stores the new strength and returns the old one, so the comparison is
            // with the boxer before. Equal strength fails.
            EXPECT_GT(strength, std::exchange(lastStrength, strength)) << id;
            ++no;
        }
        // After championship 1 the next number is 12, after championship 2 it is 22. The 52 below
        // therefore means five championships of ten.
        EXPECT_EQ(no, 2 + 10 * career->No);
    }
    EXPECT_EQ(no, 52);
}

TEST_F(DataRows, EveryItemFitsTheProfileScreenAndCanBeWornWithEitherFace) {
    const Rows<PropsType> types = db.SelectAll<PropsType>();
    // Must stop the test on a mismatch, since the next line reads index 14.
    ASSERT_EQ(types.size(), 15U);
    EXPECT_EQ(types[14]->Type, "12_Belt");

    for (const auto& type : types) {
        const Rows<Props> items = db.GetProps(*type);
        EXPECT_THAT(items.size(), AllOf(Ge(2U), Le(16U))) << type->Name;
        for (const auto& item : items) {
            // Compares pointers, not contents: if two items of a type shared a name, one of them
            // would find the other.
            EXPECT_EQ(FindRow(items, &Props::Name, item->Name), item) << "trying on goes by name";
            EXPECT_THAT(item->PropID, StartsWith(BoxerInfo::FieldName(*item) + "_"));
            for (const char* face : {"Face_01", "Face_02"}) {
                const std::shared_ptr<BoxerInfo> model = KorvanSceneParam::GetDebugPlayer();
                // Asked before `SetProp` puts the item on; afterwards the answer would no longer
                // tell what the player starts with.
                EXPECT_TRUE(item->Own || !model->Equiped(*item)) << item->PropID << " is worn but not owned";
                model->boxer->Face = face;
                model->SetProp(item);
                // Checks the whole look again for each face, so an item whose art exists for only
                // one of them is caught.
                ExpectLookExists(*model);
            }
        }
    }
}

TEST_F(DataRows, RingsAndRewardsExist) {
    for (const auto& ring : db.GetScenes()) {
        // Keeps the icon's part from the dot on and puts it in another atlas: an icon `A.b` must
        // have a sprite `UI/Public_10.bshop`.
        EXPECT_NO_THROW(SpriteChoice::At("UI/Public_10" + ring->Icon.substr(ring->Icon.find('.')) + "shop"));
        // Only the ring is filled in, which is enough to ask which pieces the bout would load.
        KorvanPlayingSceneParam bout;
        bout.scene = ring;
        for (const SceneResourceInfo& piece : bout.GetResourcesToLoad()) {
            EXPECT_TRUE(Resources::Find<Template>(piece.path)) << piece.path;
        }
    }
    for (const auto& day : db.SelectAll<DailyBonus>()) {
        // A reward is either the word `Coins` or the id of an item.
        EXPECT_TRUE(day->Reward == "Coins" || KorvanSqlite::GetProps(day->Reward, props)) << day->Reward;
    }
}

TEST_F(DataRows, EveryRowThatNamesAClassFindsIt) {
    for (const auto& row : db.GetSkills()) ExpectClass("Skills." + row->UID);
    for (const auto& row : db.GetRagePunchs()) ExpectClass("RagePunchs." + row->UID);
    for (const auto& row : db.SelectAll<AchievementsRow>()) ExpectClass("Achievements." + row->Achieve);
    // Shop rows have no class name of their own, so it is formed from the shown name without its
    // spaces: `Big Pack` would need `Stores.BigPack`.
    for (const auto& row : db.GetShopSpectials()) ExpectClass("Stores." + Invariant::Replace(row->Name, " ", ""));
}

} // namespace
} // namespace Zembra::Korvan
