#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zembra::inline Host {

/// A content file that is missing or malformed. The text names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault is a failure that the game survives but that ordinary play never causes. Any thread may record one.
namespace Faults {

/// Logs the text, also while the log is off, and keeps it.
void Record(std::string_view text);
/// Records the exception being handled, behind `where`.
void RecordCurrentException(std::string_view where);
/// The faults so far, oldest first. Only the first thousand are kept.
std::vector<std::string> All();
void Clear();

} // namespace Faults

/// Runs `work`; an exception becomes a fault and the answer false. A net, not control flow.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Faults::RecordCurrentException(where);
        return false;
    }
}

} // namespace Zembra::inline Host
