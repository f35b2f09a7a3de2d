#pragma once

#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSqlite.h"
#include "host/prefs/Prefs.h"

/// What the purchases of the database and of the store share.
namespace Zembra::Korvan::Purchase {

/// Marks a row, in memory, as the player's.
template <class Row>
void Grant(Row& row) {
    if constexpr (requires { row.Own; }) {
        row.Own = true;
    } else if constexpr (requires { row.Locked; }) {
        row.Locked = false;
    } else {
        row.State = EnumName(CareerManager::CareerState::Available);
    }
}

/// Runs `trade`, which pays and then grants goods, as one transaction. Goods that are preferences reach the disk ahead
/// of the payment, so that a process which dies between the two files leaves the player with the goods.
inline void Settle(KorvanSqlite& db, const std::function<void()>& trade) {
    db.Transact([&] {
        trade();
        Prefs::Commit();
    });
}

/// Takes the row's price from a balance and stores the row as the player's, together with whatever `alsoStore` writes.
/// False when the balance is short. Then, and when it throws, neither the database nor the row has changed.
template <class Row>
bool Pay(KorvanSqlite& db, const std::string& currency, Row& row, const std::function<void()>& alsoStore = nullptr) {
    if (db.GetCurrencyRemaining(currency)->Count < row.NumCurrency) return false;
    const Row before = row;
    try {
        Settle(db, [&] {
            db.AddToCounter(currency, -row.NumCurrency);
            Grant(row);
            db.Update(row);
            if (alsoStore) alsoStore();
        });
    } catch (...) {
        row = before;
        throw;
    }
    return true;
}

} // namespace Zembra::Korvan::Purchase
