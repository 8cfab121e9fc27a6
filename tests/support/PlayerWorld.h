#pragma once

#include "OstrelScript/CloudSave/ISavable.h"
#include "support/TestWorld.h"

namespace Testing {

/// A run of the player's services alone, with the shipped economy and achievements. Another on the same disk is the
/// next start of the game.
class PlayerWorld : public TestWorld {
public:
    static constexpr const char* SaveFile = "/data/player/SaveData01.dat";
    static constexpr const char* KeyFile = "/data/keys/SaveData01.dat.key";
    static constexpr const char* PreferencesFile = "/config/preferences.json";

    explicit PlayerWorld(std::shared_ptr<MemoryFileSystem> disk = {}, std::string_view objects = "[]",
                         std::string systemLocale = Options().systemLocale);

    /// What the owners hold now; nothing is written.
    OstrelScript::CloudSave::SaveData Progress();

    void SignIn();
    /// The bytes of the cloud's record, past the game's own client.
    std::string ReadCloud();
    void WriteCloud(std::string bytes);
    std::string Encode(const OstrelScript::CloudSave::CloudData& record);
    /// Steps until the game's client has its answer.
    void AwaitCloud();

private:
    template <class Task>
    auto Await(Task task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
};

}
