#pragma once

#include "players/Seat.h"

#include <map>
#include <string>
#include <vector>

/// Launches of the game in processes of their own on a data folder that a trial prepares, and what the trials of
/// damage share: see docs/trials.md.
namespace Zembra::Korvan {

/// The files of the stored state.
inline constexpr const char* savedFiles[] = {"korvan.db", "BgTimer.db", "prefs.db"};

/// Throws `complaint` unless it holds.
void Require(bool holds, const std::string& complaint);

/// The bytes of each saved file of the folder, in the order of `savedFiles`; empty for one that is missing.
std::vector<std::string> ContentsOf(const std::string& folder);

/// Every file under the folder, by its path there, with its bytes; a link as "-> target".
std::map<std::string, std::string> EverythingIn(const std::string& folder);

/// The names of the files that differ between two of `EverythingIn`, or that only one of them has.
std::string ChangesBetween(const std::map<std::string, std::string>& before,
                           const std::map<std::string, std::string>& after);

/// Copies a data folder, with its sets, into another that exists.
void CopyFolder(const std::string& from, const std::string& to);

/// The settings of a prefs.db, as the members of a JSON object ("key":value), in the order of their keys.
std::vector<std::pair<std::string, std::string>> SettingsAsJson(const std::string& file);

/// Overwrites the bytes from `first` to `last` of a file, or as many of them as it has, with garbage.
void Scribble(const std::string& file, std::size_t first = 100, std::size_t last = 4095);

/// What a launch in a process of its own has to go on.
struct Launch {
    std::string dataFolder;
    std::vector<std::string> extraContent = {};
    bool withoutPrivileges = false; ///< Root's, which read any file.

    /// Throws when `play` does, and when the game records a fault.
    void Play(const std::function<void(Seat&)>& play) const;

    /// The reason why the game refused to go on soon after its start, or why it could not start; empty when it went on.
    std::string RefusalAtStart() const;

private:
    void Begin() const;
};

/// A veteran's progress, in the folder.
void SaveVeteran(const std::string& folder);

/// A veteran's progress, which a start has then read cleanly, so that the game keeps a set of copies of it. Answers
/// his coins.
int SaveVeteranWithCopy(const std::string& folder);

/// Runs SQL of its own on a saved file while the game is closed.
void SpoilFile(const std::string& file, const std::vector<std::string>& statements);

/// Prints the notice on the screen, and saves a picture of it in `shotFolder` unless that is empty.
void Shot(const std::string& shotFolder, const std::string& name);

/// Waits for a notice that holds each of the words.
void AwaitNotice(Seat& seat, const std::vector<std::string>& words);

/// The game refuses to go on and names the file.
void RequireRefusal(const Launch& launch, const std::string& file, const std::string& name);

} // namespace Zembra::Korvan
