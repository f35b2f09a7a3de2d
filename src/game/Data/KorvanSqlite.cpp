/*
 * Opens the game database, brings it into a usable state and answers queries on items, skills,
 * championships and nations. Queries read whole tables and then filter, sort or search the rows in
 * memory, so a caller with many look-ups should read once and pass the rows on. The unlocking
 * methods change such rows and write them back inside one transaction.
 */
#include "game/Data/KorvanSqlite.h"

#include "framework/Devs/Dev.h"
#include "game/Data/RowLists.h"
#include "host/core/Scoped.h"
#include "host/prefs/DataFolder.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"

namespace Zembra::Korvan {
namespace {

/// Goes back to the set of the last start with the settings and the timers, with which its claims are kept.
const bool isMember = (SavedSet::Member(KorvanSqlite::DB_NAME, KorvanSqlite::FindDamage), true);

constexpr const char* shopSpecialType = "5_Shop-Special";
constexpr const char* customizationType = "1_Customization";

// For references that the content must satisfy: a missing row throws and names the table and the
// id, where `FindRow` would answer null.
template <class Row>
std::shared_ptr<Row> RequireRow(const Rows<Row>& rows, const std::string& uid) {
    std::shared_ptr<Row> row = FindRow(rows, &Row::UID, uid);
    if (!row) throw ContentError("table " + Types::ShortName(typeid(Row)) + " has no row \"" + uid + "\"");
    return row;
}

} // namespace

KorvanSqlite& KorvanSqlite::GetInstance() {
    return Scoped<KorvanSqlite>();
}

BoxerJsonGenerator& KorvanSqlite::WorkaroundNewGenerator() {
    return Scoped<BoxerJsonGenerator>();
}

KorvanSqlite::KorvanSqlite() {
    Init();
}

KorvanSqlite::KorvanSqlite(const std::string& examined) {
    OpenConnection(std::string("URI=file:") + examined);
}

void KorvanSqlite::Init() {
    // Registered before the connection opens. Without a preferences file there is nothing to
    // attach.
    if (!Prefs::File().empty()) Attach(Prefs::File(), PREFS_SCHEMA);
    OpenConnection(SqliteHelper::GetConnectionString(GetDbName()));
    if (!RefuseUnlessOpen()) return;
    ReopenOnUse(SqliteHelper::GetConnectionString(GetDbName()));
    try {
        // The order matters: damage is looked for before seeding writes to the file, and mending
        // comes last, when the tables it reads exist.
        SetAsideIfDamaged();
        Seed();
        if (!IsTableExist<Player>()) CreateTable<Player>();
        MendStoredRows();
    } catch (const SqliteException& error) {
        // A database error skips the remaining steps but does not stop the construction; it is
        // logged and the game goes on.
        Dev::Log::E(error.what());
    }
}

Rows<Props> KorvanSqlite::GetProps(const PropsType& propsType) {
    // Not in table order, which a row given to a saved game later, or stored again, ends.
    return SortedBy(Where<Props>([&](const Props& prop, int) { return prop.SubPropType == propsType.Type; }),
                    &Props::No);
}

Rows<Props> KorvanSqlite::GetShopSpectials() {
    PropsType specials;
    // `GetProps` reads nothing but `Type`, so a blank category with that one field is enough.
    specials.Type = shopSpecialType;
    return SortedBy(GetProps(specials), &Props::orderCol);
}

std::shared_ptr<Props> KorvanSqlite::GetProp(int no) {
    return FindRow(SelectAll<Props>(), &Props::No, no);
}

std::shared_ptr<Props> KorvanSqlite::GetProp(const std::string& name, const std::string& typeName) {
    const Rows<PropsType> types = Where<PropsType>([&](const PropsType& type, int) { return type.Name == typeName; });
    // Goes from the category's name to its `Type`, then searches that category's items. Should
    // several categories share the name, the last one counts.
    return types.empty() ? nullptr : FindRow(GetProps(*types.back()), &Props::Name, name);
}

std::shared_ptr<Props> KorvanSqlite::GetProps(const std::string& propId, const Rows<Props>& rows) {
    return FindRow(rows, &Props::PropID, propId);
}

std::shared_ptr<Skill> KorvanSqlite::GetSkill(const std::string& uid) {
    // An id that names nothing means "no skill" and gives null; one that names a missing row
    // throws.
    return NamesRow(uid) ? RequireRow(GetSkills(), uid) : nullptr;
}

std::shared_ptr<RagePunch> KorvanSqlite::GetRagePunch(const Boxer& boxer) {
    return RequireRow(GetRagePunchs(), boxer.PowerPunch);
}

void KorvanSqlite::UnlockAllSkill() {
    // One transaction, so that a failure part-way leaves no half-unlocked set.
    Transact([&] {
        for (const std::shared_ptr<Skill>& skill : GetSkills()) {
            skill->Own = true;
            InsertOrUpdate(skill);
        }
        for (const std::shared_ptr<RagePunch>& ragePunch : GetRagePunchs()) {
            ragePunch->Own = true;
            Update(ragePunch);
        }
    });
}

void KorvanSqlite::UnlockAllPro() {
    Transact([&] {
        for (const std::shared_ptr<Props>& prop : SelectAll<Props>()) {
            // Items of other kinds, such as the shop specials, stay as they are.
            if (prop->PropType != customizationType) continue;
            prop->Own = true;
            InsertOrUpdate(prop);
        }
    });
}

Rows<Career> KorvanSqlite::GetCareers() {
    return SortedBy(SelectAll<Career>(), &Career::No);
}

Rows<Nation> KorvanSqlite::chooseContinent(const std::string& continent) {
    return Where<Nation>([&](const Nation& nation, int) { return nation.Continent == continent; });
}

} // namespace Zembra::Korvan
