#pragma once

#include <optional>
#include <string>

/// The game cannot go on: its content is damaged, or its saved state cannot be had. The run then ends after the frame
/// in which that was found, and the program exits with the reason and a status other than 0.
namespace Zembra::inline Host::Refusal {

/// Logs the reason, a line for the player that names the file, and ends the run. The first reason is the one kept.
/// Any thread may call it.
void Refuse(const std::string& reason);

/// None while the game may go on.
std::optional<std::string> Reason();
void Clear();

} // namespace Zembra::inline Host::Refusal
