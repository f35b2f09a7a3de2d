#pragma once

#include "host/prefs/Bound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The preferences store: integers, floats and texts by key, in the data folder's prefs.db. A key that is missing reads
/// as its fallback, and so does one that holds another kind, but for numbers: an integer or a text that spells a
/// number in full reads as a float, and a whole float or such a text as an integer. A key or a text larger than 64 kB
/// is refused, and the player is told. A frame's writes reach the disk together, at its end, unless a payment
/// has taken them into its own transaction first (see `Joined`). Main thread only.
namespace Zembra::inline Host::Prefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool Has(const std::string& key);
/// The kind of value that a key holds as it is stored, whatever the getters would make of it.
enum class Kind { none, whole, number, text };
Kind KindOf(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// Reads the folder's prefs.db. Where there is a set of the last start, a damaged file has gone back to it already (see
/// `SavedSet`); otherwise a damaged file is set aside, a new one begins, and the player is told. Throws
/// `std::runtime_error`, naming the file, when prefs.db is there but is no file (a folder, a link to nothing): nothing
/// could be stored. A prefs.json of an earlier build is carried over into it once, in one transaction, and then renamed
/// to prefs.json.old: every pair that can be read, as `ReadEarlierFile` reads them; one that is no JSON object at all
/// is set aside as prefs.json.damaged. The player is told of what is left out.
void Open(const std::string& folder);
/// The path of prefs.db, for a connection that attaches it.
const std::string& File();
/// Whether prefs.db is there but could not be read when it was opened. Then this run writes nothing to it, which would
/// replace what the player has stored with what this run has made of nothing, and nothing may be paid.
bool IsUnread();
/// Writes what has changed. When that fails the old values stay on the disk, the player is told, and the next commit
/// tries again.
void Commit();

/// Takes the preferences into a transaction of another connection, to which `File()` is attached: a payment and the
/// preferences that it grants are then one commit. What changes while a `Joined` lasts is undone in memory unless
/// `Stored` is called once that transaction has committed. One made while another lasts is nested: it writes nothing
/// itself, and undoes only its own changes.
class Joined {
public:
    Joined();
    Joined(const Joined&) = delete;
    Joined& operator=(const Joined&) = delete;
    ~Joined();

    bool IsOutermost() const { return isOutermost; }
    /// The statements that store every change not yet on the disk, made before this one too, in the attached `schema`.
    /// None for a nested one.
    std::vector<BoundStatement> Statements(const std::string& schema) const;
    /// The transaction that ran `Statements` has committed.
    void Stored();
    /// Whether that transaction is on the disk after all: a commit can fail once it has taken effect, in the cleaning
    /// up that follows.
    bool IsOnDisk() const;

private:
    struct Before;
    std::unique_ptr<Before> before; ///< None once stored.
    bool isOutermost;
    std::uint64_t mark; ///< Stored by `Statements`, unlike any other.
};

} // namespace Zembra::inline Host::Prefs
