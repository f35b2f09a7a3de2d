// Starts the game on a data folder that something is wrong with: see docs/trials.md.

#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "host/core/Files.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/FullDiskSweep.h"
#include "trial/Launch.h"
#include "trial/StartTrials.h"
#include "trial/Trial.h"
#include "trial/WrongState.h"

#include <CLI/App.hpp>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <random>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

constexpr const char *doubleRewards = "Props000/btn101", *gymVip = "Props002/btn101";

/// While it lasts, no file of this process takes another byte.
class FullDisk {
public:
    // The folder is ignored; the parameter lets this class and ReadOnlyFolder serve the same
    // templates. SIGXFSZ would by default end the process at the first write past the limit.
    // Ignored, it leaves the write to fail with EFBIG, which the game can report. The signal stays
    // ignored afterwards.
    explicit FullDisk(const std::string& /*folder*/) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Just the soft limit drops to zero. A process without privileges may not raise a lowered
        // hard limit, so the destructor could not undo that.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

/// While it lasts, the folder cannot be written. For that the process gives up root's privileges, if it has them.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : path(std::move(folder)) {
        // Root may write in spite of the mode bits, so the calling thread gives up all its
        // capabilities, and the destructor does not bring them back. Hence this belongs in a child
        // process. Version 3 spreads the 64 bits of each set over two structs, which is why `none`
        // is an array.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        Require(syscall(SYS_capset, &header, none) == 0, "The privileges cannot be given up.");
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { fs::permissions(path, fs::perms::owner_all); }

private:
    std::string path;
};

std::string Truncated(std::string bytes) {
    // Multiplying first keeps small sizes from rounding to nothing: 1000 bytes leave 600, and 4
    // leave 2.
    return bytes.substr(0, bytes.size() * 3 / 5);
}

std::string Garbage(std::string bytes) {
    // The generator has its default seed, so the bytes are the same in each run. The length stays
    // as it was.
    std::ranges::generate(bytes, [dice = std::minstd_rand()]() mutable { return static_cast<char>(dice()); });
    return bytes;
}

/// One case, on a folder of its own.
class Mishap {
public:
    Mishap(std::string name, std::string shotFolder) : name(std::move(name)), shotFolder(std::move(shotFolder)) {
        options.dataFolder = folder.Path();
    }

    /// With a copy of the last start he loses nothing, since nothing changed after it; without one the file begins
    /// anew.
    void DamageFile(const std::string& file, std::string (*damage)(std::string), bool withCopy) {
        // The order matters: save a veteran, launch once so that copies are made, damage the file
        // after that game has ended, then launch again and see what he is told and what he has
        // left. `balances` and `spent` are shared because each launch is a process of its own.
        SaveVeteran();
        const Shared<std::array<int, 2>> balances, spent;
        Launch([&](Seat& seat) { // Which reads the files cleanly, and keeps their copies.
            seat.game->Open();
            Veteran::ReachMenu(seat);
            *balances = Balances();
            // Bought since then, in both files: when the settings go back, so must the payment.
            if (file == "prefs.db") GoShopping(seat);
            *spent = Balances();
        });
        const std::string path = folder.Path() + "/" + file;
        const std::string damaged = damage(Files::Read(path).value());
        Files::Replace(path, damaged);
        // Has to wait until the launch above is over, since that one makes the copies.
        if (!withCopy) fs::remove_all(SavedSet::FolderOf(folder.Path()));
        Launch([&](Seat& seat) {
            seat.game->Open();
            AwaitNotice(seat, file + " was damaged");
            Require(Seat::TextOf("overlay").find(withCopy ? "from its copy" : "a new one begins") != std::string::npos,
                    "He is not told where the game goes on from.");
            Shot();
            if (withCopy) {
                Veteran::ReachMenu(seat); // Not sent back into the lessons.
                // `balances` dates from before the shopping, so for prefs.db this shows that the
                // database went back to its copy too.
                Require(Balances() == *balances, "He has lost or been given coins or bucks.");
                for (const char* button : {"btn12", doubleRewards}) seat.Press(button);
            } else if (file != "prefs.db") {
                GoShopping(seat);
            } else {
                // His boxer says that he has done the lessons and taken their gift.
                Veteran::ReachMenu(seat);
                // Here just the settings are lost. The database still holds the purchase, so the
                // balance after it is the one to expect.
                Require(Balances() == *spent, "He has lost or been given coins or bucks.");
                Require(Prefs::GetInt(PrefKeys::tutorialGiftTaken) == 1, "His gift is on offer again.");
                for (const char* button : {"btn12", doubleRewards}) seat.Press(button);
            }
            // This is the special that SaveVeteran bought, not the one pressed here; it has to
            // survive each of the three ways above.
            Require(KorvanPref::GetInstance().coefTrainingTimes == 2, "A special that he has bought does nothing.");
        });
        Require(Files::Read(path + ".damaged") == damaged, "The damaged file has not been kept.");
    }

    /// A `Refusal` keeps a folder from being written.
    template <class Refusal>
    void RefuseWritesInPlay() {
        SaveVeteran();
        Launch([&](Seat& seat) {
            seat.game->Open();
            Veteran::ReachMenu(seat);
            const std::vector<std::string> saved = ContentsOf(folder.Path());
            {
                // The scope ends the refusal ahead of Shot, which may have a picture to write, and
                // ahead of the second purchase, which has to succeed.
                const Refusal refusal(folder.Path());
                GoShopping(seat);
                AwaitNotice(seat, "saved");
            }
            Shot();
            Require(ContentsOf(folder.Path()) == saved, "The saved files have changed.");
            Require(KorvanPref::GetInstance().coefPlayReward == 1, "He was given what could not be paid.");
            Faults::Clear(); // A write that fails is one.

            // The shop is still open from the refused purchase, so one press is enough to try
            // again.
            seat.Press(doubleRewards);
            Require(KorvanPref::GetInstance().coefPlayReward == 2, "The game does not save again when it can.");
        });
    }

    template <class Refusal>
    void RefuseWritesAtStart() {
        // Runs in a child process, where lost privileges do no harm to later cases. `refusal` is
        // inside the try, so it is undone before the catch block prints. An error of another type
        // is not caught here and does not count as a proper message.
        const auto isTold = [&] {
            try {
                const Refusal refusal(folder.Path());
                options.Play([](Seat&) {});
            } catch (const std::system_error& error) {
                fmt::print("{}: {}\n", name, error.what());
                return true;
            }
            return false;
        };
        Require(InOwnProcess(isTold) == 0, "The game started without a word.");
    }

private:
    void Launch(const std::function<void(Seat&)>& play) const {
        // What `play` finds comes back through Shared memory; from the child itself there is just
        // an exit code, where 0 is success.
        Require(options.PlayInOwnProcess(play) == 0, "The launch failed.");
    }

    void SaveVeteran() const {
        Launch([](Seat& seat) {
            Veteran::Save(3);
            seat.game->Open();
            Veteran::ReachMenu(seat);
            // Bought so that the later launches have an earlier purchase to look for.
            for (const char* button : {"btn12", gymVip}) seat.Press(button);
        });
    }

    static std::array<int, 2> Balances() {
        KorvanSqlite& db = KorvanSqlite::GetInstance();
        return {db.GetCoins(), db.GetBucks()};
    }

    static void GoShopping(Seat& seat) {
        Veteran::ReachMenu(seat);
        for (const char* button : {"btn12", doubleRewards}) seat.Press(button);
    }

    static void AwaitNotice(Seat& seat, const std::string& words) {
        seat.WaitUntil("a notice", [&] { return Seat::TextOf("overlay").find(words) != std::string::npos; });
    }

    void Shot() const {
        fmt::print("{}: {}\n", name, Seat::TextOf("overlay"));
        if (!shotFolder.empty()) Renderer::Screenshot(shotFolder + "/" + name + ".png");
    }

    std::string name, shotFolder;
    TemporaryFolder folder;
    TrialOptions options;
};

} // namespace

Trial DeclareDamage(CLI::App& command) {
    const auto shots = std::make_shared<std::string>();
    command.add_option("--shots", *shots, "Save a picture of each notice in this folder")->type_name("DIR");
    const auto sweep = std::make_shared<SweepOptions>(SweepOptions{.atEveryWrite = false});
    command.add_option("--step", sweep->step, "Bytes between the full disks tried with a purchase (default 4096)");
    command.add_flag("--every-write", sweep->atEveryWrite, "Also try a full disk at the end of each write");
    const auto startStep = std::make_shared<std::int64_t>(0);
    command.add_option(
        "--start-step", *startStep,
        "Bytes between the full disks tried with the starts that restore and copy (default: 16 budgets)");

    const auto only = std::make_shared<std::string>();
    command.add_option("--only", *only, "Run only the cases and sweeps whose names hold this text")->type_name("TEXT");

    return [shots, sweep, startStep, only] {
        int failures = 0, cases = 0;
        // Without --only the text is empty, and each name contains that, so everything runs.
        const auto isChosen = [&](const std::string& name) { return name.find(*only) != std::string::npos; };
        // An exception fails its own case and the run goes on with the next. The Mishap is made
        // inside the try, so trouble in setting it up counts as a failure too.
        const auto attempt = [&](const std::string& name, const std::function<void(Mishap&)>& befall) {
            if (!isChosen(name)) return;
            ++cases;
            try {
                Mishap mishap(name, *shots);
                befall(mishap);
            } catch (const std::exception& error) {
                fmt::print("FAILED: {}: {}\n", name, error.what());
                ++failures;
            }
        };
        for (const std::string file : savedFiles) {
            attempt("truncated " + file, [&](Mishap& mishap) { mishap.DamageFile(file, Truncated, true); });
            attempt("garbage " + file, [&](Mishap& mishap) { mishap.DamageFile(file, Garbage, true); });
            attempt("truncated " + file + " without its copy",
                    [&](Mishap& mishap) { mishap.DamageFile(file, Truncated, false); });
        }
        attempt("full disk at the start", &Mishap::RefuseWritesAtStart<FullDisk>);
        attempt("full disk in play", &Mishap::RefuseWritesInPlay<FullDisk>);
        attempt("read-only folder at the start", &Mishap::RefuseWritesAtStart<ReadOnlyFolder>);
        attempt("read-only folder in play", &Mishap::RefuseWritesInPlay<ReadOnlyFolder>);
        // These cases bring their own set-up and ignore the Mishap they are handed; going through
        // `attempt` gives them the filter and the count.
        for (const WrongState& wrong : WrongStates()) attempt(wrong.name, [&](Mishap&) { wrong.befall(*shots); });
        for (const WrongState& wrong : StartFindings()) attempt(wrong.name, [&](Mishap&) { wrong.befall(*shots); });
        for (const WrongState& wrong : SetFindings()) attempt(wrong.name, [&](Mishap&) { wrong.befall(*shots); });
        fmt::print("{} of {} cases failed\n", failures, cases);
        // What the sweeps return is added after the line above is printed, which speaks of the
        // cases alone, but it does decide the exit code.
        if (isChosen("a purchase on a full disk")) failures += SweepFullDisk(*sweep);
        if (isChosen("starts on a full disk")) failures += SweepStartBudgets(*startStep);
        return failures == 0 ? 0 : 1;
    };
}

} // namespace Zembra::Korvan
