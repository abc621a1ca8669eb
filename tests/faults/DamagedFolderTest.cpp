// Whatever has happened to the files in the player's folder, the whole game starts and can be played.

#include <filesystem>
#include <fstream>

#include "backend/store/Database.h"
#include "core/OptionManager.h"
#include "core/Util.h"
#include "faults/GameRuns.h"
#include "platform/scene/Scenes.h"
#include "platform/services/FileSystem.h"
#include "state/UserManager.h"
#include "support/Fuzzer.h"

namespace {

using drive::Script;

class DamagedFolder : public GameRuns {
protected:
    void SetUp() override {
        const auto playRich = [](Script& script) {
            std::ifstream journey("tests/journeys/monkey_rich.drive");
            for (std::string line; std::getline(journey, line) && line != "start";) script.Run(line);
            script.Run("start");
            UserManager::AddMail("A gift", REWARD_LIST::DNA, 12);
            UserManager::SetMoney(MONEY_TYPE::GEM, GEMS);
            UserManager::Save();
            if (!OptionManager::Save()) throw drive::Failure("the options were not saved");
        };
        ASSERT_EQ(Run(playRich), FINISHED);
        std::filesystem::copy(_home.Path(), _sound.Path());
    }

    // Each round starts from the sound folder, with a fuzzer of its own.
    void Fuzz(int rounds, const std::function<void(Script&, Fuzzer&)>& play) {
        for (int round = 0; round < rounds; ++round) {
            EmptyTheFolder();
            std::filesystem::copy(_sound.Path(), _home.Path());
            Fuzzer fuzzer(round);
            EXPECT_EQ(Run([&](Script& script) { play(script, fuzzer); }), FINISHED) << "round " << round;
        }
    }

    static void DamageFile(Fuzzer& fuzzer, std::string_view name) {
        const std::string path = Util::PathForDocumentsFile(name);
        if (const auto bytes = FileSystem::Get().Read(path))
            FileSystem::Get().Write(path, fuzzer.DamageBytes(*bytes));
    }

    // A player who is told that the account is not found goes on as a guest.
    static void GetIn(Script& script) {
        script.game.Boot();
        script.game.RunUntil(10, [&] {
            if (!script.finger.TryTap("OkCancelUI::OnClickOK")) script.finger.TryTap("StartUI::Guest");
            return Scenes::Current() == "PlayScene";
        });
        script.Run("expect scene == PlayScene");
        script.Run("within 5 loading == false");
        script.Run("expect popups lacks UI/OkUI");
    }

    static constexpr int GEMS = 123'456;
    drive::TemporaryFolder _sound;
};

TEST_F(DamagedFolder, ASaveFullOfNonsenseCanBePlayed) {
    Fuzz(Rounds(5), [](Script& script, Fuzzer& fuzzer) {
        SaveSections sections = SaveFile::Read();
        for (auto& [name, text] : sections) text = fuzzer.DamageValues(text, 12);
        // The latest time there is lets it win over the backend's copy.
        sections["default"].replace(sections["default"].size() - 1, 1,
                                    R"(,"unregister":false,"saveTime":1e99})");
        ASSERT_TRUE(SaveFile::Write(sections));
        script.Run("start");
        script.Run("wait 5");
        for (int action = 0; action < 150; ++action) {
            try {
                script.Run("monkey 1");
            } catch (const drive::Failure& failure) {
                // The roster and the field are damaged apart. Their quarrel only shows as a wrong count.
                if (!Contains(failure.what(), "roster")) throw;
            }
        }
    });
}

TEST_F(DamagedFolder, TheSaveOutlastsTheOtherFiles) {
    Fuzz(Rounds(12), [](Script& script, Fuzzer& fuzzer) {
        // After a kill the records are in the database's log; after a clean end they are in the file itself.
        if (!fuzzer.OneIn(4))
            backend::Database(Util::PathForDocumentsFile("backend.db")).Run("PRAGMA wal_checkpoint");
        for (const char* name : {"backend.db", "backend.db-wal", "backend.db-shm", "user.dat", "oopt.dat"}) {
            if (fuzzer.OneIn(2)) DamageFile(fuzzer, name);
        }
        GetIn(script);
        EXPECT_EQ(UserManager::GetMoney(MONEY_TYPE::GEM), GEMS);
    });
}

}  // namespace
