#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"
#include "game/Json/Records.h"

#include <optional>

namespace Zembra::Korvan {

class KorvanSqlite;

/// How the championships share out the career's boxers, as the rows of table `Career` list them: the one place that
/// knows how big the roster is. Each championship's `Boxers` names its opponents in the order in which the player
/// meets them, and the championships follow one another by `No`; together they are the career's run of boxers, from
/// the first opponent of the first championship to the last of the last.
class Roster {
public:
    struct Championship {
        std::string uid;
        int no = 0;
        std::vector<int> boxerNos; ///< Of the listed boxers that have a row, in the listed order.
    };

    /// From the stored rows, which a save keeps as they were seeded.
    static Roster Read(KorvanSqlite& database);
    static Roster Of(const Rows<Career>& careers, const Rows<Boxer>& boxers);

    /// The opponent's place among the boxers of his championship, from 1, and how many compete there, the player
    /// included; none when no championship lists him.
    struct Place {
        int place = 0, competitors = 0;
    };
    std::optional<Place> PlaceOf(const Boxer& boxer) const;

    /// The boxer that beating a championship's opponent frees for quick play: the next of the career's run, and in
    /// the third championship the one beaten. None after the run's last boxer.
    std::optional<int> UnlockedBy(int careerNo, int opponentIndex) const;

    /// The `No` of the career's last boxer, after whom the player's own stands in the lists of opponents; 0 when no
    /// championship lists a boxer.
    int LastBoxerNo() const;

private:
    std::vector<Championship> championships; ///< By `No`.
    std::vector<int> run;                    ///< Every championship's boxers, one after another.
};

} // namespace Zembra::Korvan
