#pragma once

#include "framework/Stores/StoreEvent.h"
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Notices.h"
#include "host/prefs/Prefs.h"

#include <sqlite3.h>

#include <filesystem>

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

/// Runs `trade`, which pays and grants goods, rows and preferences alike, and marks what it has taken, as one
/// transaction of korvan.db and prefs.db: a kill or a failed write leaves all of it or none. When it throws, the
/// preferences are as they were, in memory too; the rows that it has changed in memory are the caller's to restore.
/// A payment may hold another, but no plain transaction may hold a payment.
inline void Settle(KorvanSqlite& db, const std::function<void()>& trade) {
    Prefs::Joined prefs;
    if (prefs.IsOutermost() && db.IsTransacting()) throw std::logic_error("a payment inside a plain transaction");
    if (prefs.IsOutermost() && Prefs::IsUnread()) {
        const std::string why = std::filesystem::path(Prefs::File()).filename().string() + " cannot be read";
        Notices::Tell("Your progress cannot be saved (" + why + ").");
        throw SqliteException(why, SQLITE_IOERR);
    }
    try {
        if (prefs.IsOutermost()) db.AttachTheMissing();
        db.Transact([&] {
            trade();
            for (const BoundStatement& statement : prefs.Statements(KorvanSqlite::PREFS_SCHEMA)) db.Execute(statement);
        });
    } catch (...) {
        if (prefs.IsOnDisk()) return prefs.Stored();
        // The balances have been shown as the trade changed them.
        if (prefs.IsOutermost()) StoreEvent::Post(StoreEventType::CurrencyUpdate);
        throw;
    }
    prefs.Stored();
}

/// Settles what the player takes: a reward, a claim. False when it cannot be stored, of which the player has then been
/// told, and nothing has changed.
inline bool Claim(KorvanSqlite& db, const std::function<void()>& take) {
    try {
        Settle(db, take);
        return true;
    } catch (const SqliteException& error) {
        if (!error.IsStorageFailure()) throw;
        return false;
    }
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
