#include "framework/Devs/Dev.h"
#include "game/Platform/Platform.h"
#include "host/prefs/Prefs.h"

#include <charconv>

namespace Zembra::Korvan {
namespace {

constexpr const char* countKey = "BonusCount";
constexpr const char* timeKey = "BonusTime";
constexpr int neverCounted = -1;
constexpr std::int64_t XDAY = 86400;

/// The server time of the last count; `now` when what is stored is no number.
std::int64_t LastCountTime(std::int64_t now) {
    const std::string text = Prefs::GetString(timeKey, "0");
    std::int64_t last = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), last);
    return error == std::errc() && end == text.data() + text.size() ? last : now;
}

/// Whether the server's clock has passed midnight since the last count. `note` ends the log line.
bool IsNewDay(std::int64_t now, const std::string& note = "") {
    const std::int64_t last = LastCountTime(now);
    const std::int64_t days = now / XDAY - last / XDAY;
    Dev::Log::D("days: ", last, "  ", now, "  ", days, note);
    return days >= 1;
}

} // namespace

void Platform::SetBonusCount() {
    const std::int64_t now = GetServerTime();
    const int count = GetBonusAlreadyGot();
    if (now < 1 || (!IsNewDay(now) && count != neverCounted)) return;
    Prefs::SetInt(countKey, count + 1);
    Prefs::SetString(timeKey, std::to_string(now));
}

int Platform::GetBonusCount() {
    const std::int64_t now = GetServerTime();
    const int count = GetBonusAlreadyGot();
    return now >= 1 && IsNewDay(now, fmt::format("   {}", count)) ? count + 1 : -1;
}

int Platform::GetBonusAlreadyGot() {
    return Prefs::GetInt(countKey, neverCounted);
}

} // namespace Zembra::Korvan
