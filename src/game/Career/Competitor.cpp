/*
 * Holds the table of a championship and converts it to and from the JSON text of a column. The
 * constructor puts the boxers first and the player last, an order on which `PlayerIndex` relies.
 * `Describe` names the one list that is read back, while `ToString` adds derived values to it.
 */
#include "game/Career/Competitor.h"

#include "framework/CS/ClassHelper.h"
#include "framework/Datas/Json/JsonParser.h"

namespace Zembra::Korvan {

void Competitor::CompetitorInfo::Describe(Fields& fields) {
    fields("id", id)("ko", ko)("win", win)("draw", draw)("lose", lose);
}

std::string Competitor::CompetitorInfo::ToString() const {
    return ClassHelper::ToString(*this);
}

Competitor::Competitor(const std::vector<std::string>& boxerIds) {
    for (const std::string& id : boxerIds) competitors.emplace_back().id = id;
    competitors.emplace_back().id = playerId;
}

std::vector<std::string> Competitor::Ids() const {
    std::vector<std::string> ids;
    for (const CompetitorInfo& info : competitors) ids.push_back(info.id);
    return ids;
}

void Competitor::FromString(const std::string& text) {
    // Parsing finishes before the assignment, so a text that throws leaves the present standings
    // untouched.
    if (!text.empty()) competitors = JsonParser::JsonToObject<Competitor>(text).competitors;
}

std::string Competitor::ToString() const {
    Json json = Fields::Of(*this).Write();
    for (std::size_t i = 0; i < competitors.size(); ++i) {
        // Derived from the tallies on each write: 2 wins and 1 draw give 2 * 3 + 1 * 2 = 8.
        json["competitors"].Items()[i]["point"] = competitors[i].point();
    }
    json["Ids"] = FieldCodec<std::vector<std::string>>::Write(Ids());
    return json.Dump();
}

void Competitor::Describe(Fields& fields) {
    fields("competitors", competitors);
}

} // namespace Zembra::Korvan
