#pragma once

#include "framework/Datas/Sqlites/Orm/Column/IColumnParser.h"

namespace Zembra::Korvan {

/// The standings of a championship: its boxers in the order in which the player meets them, and then the player.
class Competitor : public IColumnParser {
public:
    static constexpr const char* playerId = "-1";

    struct CompetitorInfo : Reflected {
        std::string id; ///< A boxer's `UID`, or `playerId`.
        int ko = 0;
        int win = 0;
        int draw = 0;
        int lose = 0;

        int point() const { return win * 3 + draw * 2; }

        void Describe(Fields& fields) override;
        std::string ToString() const;
    };

    std::vector<CompetitorInfo> competitors;

    Competitor() = default;
    explicit Competitor(const std::vector<std::string>& boxerIds);

    std::vector<std::string> Ids() const;
    int PlayerIndex() const { return static_cast<int>(competitors.size()) - 1; }
    const std::string& OpponentId(int index) const { return competitors.at(index).id; }

    /// An empty text changes nothing; a malformed one throws `ContentError`.
    void FromString(const std::string& text) override;
    /// JSON, with the points and the ids, which reading ignores.
    std::string ToString() const override;
    void Describe(Fields& fields) override;
};

} // namespace Zembra::Korvan
