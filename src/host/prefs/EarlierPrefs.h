#pragma once

#include "host/prefs/Stored.h"

#include <string>
#include <string_view>
#include <vector>

/// The prefs.json in which builds before this one kept the preferences: one JSON object of keys and values. A player
/// may have edited it, or the disk may have cut it short, so it is read pair by pair, and a pair that cannot be read
/// costs that pair alone.
namespace Zembra::inline Host::Prefs {

struct EarlierFile {
    Values values; ///< What the store keeps of the pairs that could be read.
    /// What was not kept, each as the player is told: a key and why, such as `"skin" (a list)`. After the first
    /// twenty, one last entry counts the rest.
    std::vector<std::string> leftOut;
};

/// Reads the pairs of the file's object in their order, holding each value as the store does:
/// - `true` and `false` as 1 and 0, a text as its bytes (bytes that are no UTF-8 as they are), a number spelt
///   without a fraction or an exponent as an integer and any other as a float, each within its kind's range: 1e400
///   reads as the largest float, 1e-400 as 0;
/// - null, a list and an object are left out and named; a list or an object is skipped without recursion, however
///   deeply nested;
/// - a key or a text larger than `largestText` is left out and named;
/// - of a key given twice, the value that marks more taken (see `Merge`).
/// A pair that cannot be read (a bad escape, a text broken by a line's end, a word that is no value, a number out
/// of the grammar) is named, and reading goes on at the next comma, closing brace or line's end outside any text or
/// brackets. A pair that the end of the file cuts off is named, and every pair complete before it kept: a number
/// is complete only when something follows it. A missing comma between two pairs costs neither.
/// Throws `ContentError` when the text is no JSON object at all: it does not begin, after blanks and a byte order
/// mark, with "{". Linear in the size of the text.
EarlierFile ReadEarlierFile(std::string_view text);

} // namespace Zembra::inline Host::Prefs
