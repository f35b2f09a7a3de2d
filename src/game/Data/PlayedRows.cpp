#include "game/Data/PlayedRows.h"

#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "game/Career/CareerManager.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan::PlayedRows {
namespace {

std::vector<std::string> CareerStates() {
    using State = CareerManager::CareerState;
    return {EnumName(State::Available), EnumName(State::Unavailable), EnumName(State::Win)};
}

// Each is written by: the balances and the items' counts by payments and rewards (`AddToCounter`, `SetBalance`); the
// player's boxer by naming, the gym, the profile and the career (`ChangePlayer`); `Own` by purchases, rewards, the
// offer and the specials that give all; `Locked` by purchases and the career's wins (`UnlockBoxer`); a championship's
// `State` by purchases and titles, and its standings by every bout (`CareerManager::Update`).
// `Num` of an item is the content's: nothing writes it.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {typeid(Remaining), {}},
        {typeid(Player), {}},
        {typeid(Props), {{"Own", "False"}}},
        {typeid(Skill), {{"Own", "False"}}},
        {typeid(RagePunch), {{"Own", "False"}}},
        {typeid(Boxer), {{"Locked", "True"}}},
        {typeid(Scene), {{"Locked", "True"}}},
        {typeid(Career), {{"State", nullptr, CareerStates()}, {"MatchState"}, {"Competitor"}}},
    };
    return tables;
}

} // namespace

std::string Table::Name() const {
    return ClassParser::GetTableName(*Sample());
}

std::unique_ptr<Reflected> Table::Sample() const {
    return Types::Find(row)->create();
}

std::span<const Table> All() {
    return Tables();
}

const Table* Find(std::string_view table) {
    const auto found = std::ranges::find(Tables(), table, &Table::Name);
    return found == Tables().end() ? nullptr : &*found;
}

} // namespace Zembra::Korvan::PlayedRows
