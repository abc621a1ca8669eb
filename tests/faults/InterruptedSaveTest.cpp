// Whatever stops a save, the next start has the last one that was completed.

#include <csignal>
#include <filesystem>
#include <iostream>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/popups/PopupManager.h"
#include "faults/GameRuns.h"
#include "platform/scene/Scenes.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "support/Fuzzer.h"

namespace {

using namespace std::chrono_literals;
using drive::Failure;
using drive::Script;
using Stopwatch = std::chrono::steady_clock;

// The kernel delivers SIGKILL, which cannot be caught, so the process may end at any point, even
// halfway through a save.
void KillThisProcessIn(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A time of zero would disarm the timer, so a nanosecond is added: a delay of 0 becomes 1 ns.
    const itimerspec when{.it_value = {delay / 1s, (delay % 1s + 1ns).count()}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw Failure("cannot set the timer");
}

// As on a full disk, a write takes what fits and then fails.
void LimitFilesTo(rlim_t bytes) {
    // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
    // write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes down. The hard one stays unlimited, so a later call in the same run
    // may raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Failure("cannot limit the size of files");
}

// Root would write to a read-only folder all the same.
void GiveUpPrivileges() {
    // Version 3 of the call takes two data blocks; leaving them zero clears the capability sets.
    // Tests do this inside a run, so the test process keeps its own.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capset, &header, none) != 0) throw Failure("cannot give up the privileges");
}

// The saves are numbered, and each holds its number in two sections.
class InterruptedSave : public GameRuns {
protected:
    // Shared by all runs, so it outlasts a kill.
    struct Ledger {
        // begun goes up before a save and completed after it, so a kill in between leaves begun
        // ahead. The number found at the next start must lie within the two.
        std::atomic<int> begun, completed;
        std::atomic<size_t> account;
    };

    static int Gems() { return UserManager::GetMoney(MONEY_TYPE::GEM); }

    // Starts the game and checks what it loaded against the ledger. With 7 completed and 8 begun,
    // 7 or 8 gems are fine, 6 means that a completed save was lost, and 8 gems with 7 tickets
    // means that two saves were mixed. While begun is 0 there is nothing to compare, so it just
    // notes the account.
    void Start(Script& script) {
        script.Run("start");
        // A hash fits into the shared memory, whereas a string could keep its characters in the
        // heap of a process that is gone.
        const size_t account = std::hash<std::string>()(ServerManager::UserID());
        if (_ledger.begun == 0) {
            _ledger.account = account;
            return;
        }
        if (account != _ledger.account) throw Failure("this is another account");
        if (Gems() < _ledger.completed || Gems() > _ledger.begun ||
            UserManager::GetGemBoxTicket() != Gems()) {
            throw Failure("started with parts of saves {} and {}, when {} was completed and {} begun", Gems(),
                          UserManager::GetGemBoxTicket(), _ledger.completed.load(), _ledger.begun.load());
        }
        // An interrupted save may or may not have arrived. Whichever number was loaded is the base
        // from which the next saves count.
        _ledger.begun = _ledger.completed = Gems();
    }

    // Gives both sections the next number but does not save. begun is raised first, so the ledger
    // already counts the save when it starts.
    void Progress(Script& script) {
        script.game.GetClock().Advance(1);
        UserManager::SetMoney(MONEY_TYPE::GEM, ++_ledger.begun);
        UserManager::SetGemBoxTicket(_ledger.begun);
    }

    void Save(Script& script, bool toBackend = false) {
        Progress(script);
        if (toBackend) {
            // The answer comes through a callback while the game runs, so completed moves only
            // when the backend has confirmed. The number stays put during the wait, which makes
            // the comparison below hold.
            UserManager::SaveServer([this] { _ledger.completed = Gems(); });
            if (!script.game.RunUntil(1, [&] { return _ledger.completed == Gems(); }))
                throw Failure("no answer");
        } else {
            UserManager::Save();
            _ledger.completed = Gems();
        }
    }

    // The backend's copy is left behind, so that it cannot hide the loss of the file.
    void StartAndSave(Script& script) {
        Start(script);
        Save(script);
    }

    // Doubles as the check after a disturbance: Start fails the run if the last completed save is
    // gone, and the new save shows that writing works again.
    std::string RunAndSave() {
        return Run([&](Script& script) { StartAndSave(script); });
    }

    // Tries every kind of save, and answers every complaint with "again".
    void PlayInVain(Script& script) {
        // Leaves completed alone, since these saves are expected to fail, while begun keeps
        // rising. A later Start accepts any number in between.
        script.game.Boot();
        for (int i = 0; i < 6; ++i) {
            script.game.RunFor(0.5f);
            if (Scenes::Current() == "PlayScene") {
                Progress(script);
                UserManager::Save();
                UserManager::SaveServer();
            }
            if (!script.finger.TryTap("StartUI::Guest")) script.finger.TryTap("OkCancelUI::OnClickOK");
        }
    }

    static long OpenBoxes() {
        return std::ranges::count(PopupManager::GetOpenPopups(), "UI/OkUI", &Object::TemplatePath);
    }

    // Takes the right to write away, or all the room.
    void RefuseWrites(bool readOnly) const {
        if (!readOnly) return LimitFilesTo(0);
        GiveUpPrivileges();
        SetWritable(false);
    }

    // The files lose the right to be overwritten, and the folder the right to have entries
    // created, renamed or removed.
    void SetWritable(bool writable) const {
        using namespace std::filesystem;
        const perm_options change = writable ? perm_options::add : perm_options::remove;
        for (const auto& file : directory_iterator(_home.Path()))
            permissions(file, perms::owner_write, change);
        permissions(_home.Path(), perms::owner_write, change);
    }

    // A test that stops early may leave the folder read-only, and then its contents could not be
    // deleted.
    void TearDown() override { SetWritable(true); }

    // A shared mapping stays the same memory after a fork. In an ordinary member, a run would
    // change its own copy and the test would see nothing of it.
    Ledger& _ledger = *new (
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger{};
};

TEST_F(InterruptedSave, ByAKillAtAnyMoment) {
    const Stopwatch::time_point before = Stopwatch::now();
    ASSERT_EQ(RunAndSave(), FINISHED);
    // The length of a whole first run, save included, is the span over which kills during a start
    // are spread.
    const Stopwatch::duration aStart = Stopwatch::now() - before;

    RandomStream random(1);
    int midSave = 0;
    for (int kill = 0; kill < Rounds(20); ++kill) {
        // A start writes too, and a first start most of all.
        const bool whileStarting = kill % 4 == 3;
        // Round 15 of every 20 is also one that kills while starting, so it hits the first start
        // of a new player. The ledger goes back to 0 because the old account is gone with the
        // folder.
        if (kill % 20 == 15) {
            EmptyTheFolder();
            _ledger.begun = _ledger.completed = 0;
        }
        // Picks a point in thousandths of the span: 500 gives 25 ms of the 50 ms.
        const auto delay = (whileStarting ? aStart : 50ms) * random.Int(0, 1000) / 1000;
        const auto saveUntilKilled = [&](Script& script) {
            // The timer runs before the start if that is the target. Otherwise it is set after one
            // completed save, so there is something to lose.
            if (whileStarting) KillThisProcessIn(delay);
            Start(script);
            // The start may be over before the timer fires; the run then waits here to be killed.
            if (whileStarting) pause();
            Save(script);
            KillThisProcessIn(delay);
            while (true) Save(script, random.Int(0, 4) == 0);
        };
        // A run whose Start finds a lost or mixed save ends as "failed", which does not match
        // KILLED.
        ASSERT_EQ(Run(saveUntilKilled), KILLED) << "kill " << kill;
        midSave += !whileStarting && _ledger.begun != _ledger.completed;
    }
    EXPECT_EQ(RunAndSave(), FINISHED);
    // If no kill had fallen inside a save, the rounds above would have shown nothing about
    // interrupted ones.
    EXPECT_GT(midSave, 0);
    std::cout << midSave << " of " << Rounds(20) << " kills fell inside a save\n";
}

TEST_F(InterruptedSave, ByAFullDisk) {
    RandomStream random(1);
    for (int round = 0; round < Rounds(4); ++round) {
        // No room at all, room for a part of the file, or room for it and for a part of the database.
        const rlim_t room = round < 2 ? 0 : random.Int(1, round % 4 < 2 ? 200'000 : 3'000);
        const auto runOutOfRoom = [&](Script& script) {
            // Odd rounds complete a save before the room runs out; even ones already start without
            // it.
            if (round % 2 == 1) StartAndSave(script);
            LimitFilesTo(room);
            PlayInVain(script);
        };
        ASSERT_EQ(Run(runOutOfRoom), FINISHED) << room;
        // The limit ended with the process that set it, so this run can write again.
        ASSERT_EQ(RunAndSave(), FINISHED) << room;
    }
}

// The player hears the truth in play: once, and that play goes on.
TEST_F(InterruptedSave, IsToldOfOnceInPlay) {
    for (const bool readOnly : {false, true}) {
        const auto refuse = [&](Script& script) {
            StartAndSave(script);
            RefuseWrites(readOnly);
            // Three rounds of refused saves, to the file and to the backend, must still leave just
            // one box open.
            for (int save = 0; save < 3; ++save) {
                Progress(script);
                UserManager::Save();
                UserManager::SaveServer();
                script.game.RunFor(1);
            }
            script.Run("expect text contains You can play on");
            if (OpenBoxes() != 1) throw Failure("{} boxes are open", OpenBoxes());
            script.Run("tap OkCancelUI::OnClickOK");
            script.Run("within 1 popups lacks UI/OkUI");
            script.Run("remember before heroes");
            script.Run("tap MainUI::CreateHero");
            // Creating a hero shows that the game still responds after the complaint is closed.
            script.Run("expect heroes == $before + 1");
            script.Run("back");
            script.Run("tap OkCancelUI::OnClickOK");
            script.Run("within 5 quit == true");
            script.Run("expect text lacks cannot be reached");
        };
        EXPECT_EQ(Run(refuse), FINISHED) << (readOnly ? "read-only" : "full");
        // Deleting entries needs the right to write to the folder, so this comes before emptying
        // it.
        SetWritable(true);
        EmptyTheFolder();
        _ledger.begun = _ledger.completed = 0;
    }
}

// At the start, the player hears that the game cannot go on, tries again only when asked to, and may quit
// with the button or the back key. A returning player's save is still there once there is room.
TEST_F(InterruptedSave, AtTheStartLeavesAWayOut) {
    for (const bool readOnly : {false, true}) {
        for (const bool returning : {false, true}) {
            if (returning) {
                // The save is made by an earlier run, so the refused one finds it on the disk when
                // it boots.
                ASSERT_EQ(RunAndSave(), FINISHED);
            }
            const auto refuse = [&](Script& script) {
                RefuseWrites(readOnly);
                script.game.Boot();
                script.game.RunFor(1);
                // A returning player gets in without choosing to be a guest.
                if (!returning) script.Run("tap StartUI::Guest");
                script.Run("within 5 text contains so the game cannot start");
                script.Run("tap OkCancelUI::OnClickOK");
                // The same message after OK shows that the game tried again and was refused again.
                script.Run("within 5 text contains so the game cannot start");
                // A retry that nobody asked for, or a second box, would show up during this wait.
                script.Run("wait 40");
                script.Run("expect popups.length == 1");
                script.Run(readOnly ? "back" : "tap OkCancelUI::OnClickCancel");
                script.Run("within 5 quit == true");
                script.Run("expect text lacks cannot be reached");
            };
            const char* what = readOnly ? "read-only" : "full";
            EXPECT_EQ(Run(refuse), FINISHED) << what << (returning ? ", returning" : ", new");
            SetWritable(true);
            if (returning) {
                // Start compares the save with the ledger here, so a start that was refused must
                // not have harmed it.
                EXPECT_EQ(RunAndSave(), FINISHED) << what;
            }
            EmptyTheFolder();
            _ledger.begun = _ledger.completed = 0;
        }
    }
}

TEST_F(InterruptedSave, GoesThroughOnceThereIsRoomAgain) {
    const auto makeRoom = [&](Script& script) {
        Start(script);
        LimitFilesTo(0);
        PlayInVain(script);
        script.Run("expect text contains You can play on");
        LimitFilesTo(RLIM_INFINITY);
        // The condition itself taps: it goes on answering boxes until there is none to tap and
        // nothing is loading.
        script.game.RunUntil(
            10, [&] { return !script.finger.TryTap("OkCancelUI::OnClickOK") && !PopupManager::IsLoading(); });
        script.Run("expect popups lacks UI/OkUI");
        // Both ways of saving must succeed after the refusals, first to the backend and then to
        // the file.
        Save(script, true);
        Save(script);
    };
    ASSERT_EQ(Run(makeRoom), FINISHED);
    EXPECT_EQ(RunAndSave(), FINISHED);
}

TEST_F(InterruptedSave, ByAReadOnlyFolder) {
    // The first round meets an empty folder, the second loses the right to write after a save, and
    // the third starts read-only with a save already there.
    for (const bool fromTheStart : {true, false, true}) {
        const auto loseTheRightToWrite = [&](Script& script) {
            if (!fromTheStart) StartAndSave(script);
            GiveUpPrivileges();
            SetWritable(false);
            // If this write succeeded, the folder would not be read-only and the rest of the run
            // would prove nothing.
            if (SaveFile::Write({})) throw Failure("the folder takes files");
            PlayInVain(script);
        };
        ASSERT_EQ(Run(loseTheRightToWrite), FINISHED);
        SetWritable(true);
        ASSERT_EQ(RunAndSave(), FINISHED);
    }
}

}  // namespace
