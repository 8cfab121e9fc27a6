/*
 * Checks the services that touch the machine: encryption, stored keys, the locale and the opening
 * of addresses. Encryption and address opening run real programs, so their files go to a temporary
 * folder on the real disk, while the keys stay on the disk of the test world. The locale is read
 * through a function that looks up variables in a map, which leaves the environment of the process
 * alone.
 */
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Services/ICipher.h"
#include "Engine/Services/IKeyStore.h"
#include "Engine/Tasks/Scheduler.h"
#include "Platform/Services/DesktopDevice.h"
#include "Platform/Services/DesktopUrlOpener.h"
#include "support/MemoryFileSystem.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct DeviceServiceTest : testing::Test {
    Testing::TestWorld world;
    Testing::TemporaryFolder folder;
    DiskFileSystem disk;
};

std::string Hex(const std::string& bytes) {
    // The bytes are made unsigned first, since a signed byte above 7f would be printed as a
    // negative number.
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

TEST_F(DeviceServiceTest, TheCipherWritesWhatOpensslReads) {
    ICipher& cipher = world.Resolve<ICipher>();
    const std::string key = cipher.RandomBytes(ICipher::KeySize);
    const std::string iv = cipher.RandomBytes(ICipher::IvSize);
    // Padding always adds 1 to 16 bytes: the empty text encrypts to 16 bytes, the 16 bytes to 32
    // and the 25 bytes of JSON to 32.
    for (const std::string plain : {"", "exactly 16 bytes", R"({"version":3,"coins":100})"}) {
        const std::string encrypted = cipher.Encrypt(plain, key, iv);
        disk.Write(folder.path + "/in", encrypted, IFileSystem::Access::Shared);
        const std::string command = fmt::format("openssl enc -d -aes-256-cbc -K {0} -iv {1} <'{2}/in' >'{2}/out'",
                                                Hex(key), Hex(iv), folder.path);
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(disk.Read(folder.path + "/out"), plain);
        EXPECT_EQ(cipher.Decrypt(encrypted, key, iv), plain);
        // One byte short is no longer a whole number of 16-byte blocks.
        EXPECT_THROW(cipher.Decrypt(encrypted.substr(1), key, iv), Error);
        EXPECT_THROW(cipher.Decrypt(encrypted, key.substr(1), iv), Error);
    }
    // Even an empty text encrypts to one block, so empty input cannot be the result of an
    // encryption.
    EXPECT_THROW(cipher.Decrypt("", key, iv), Error);
}

TEST_F(DeviceServiceTest, KeysAreDurableAndTheirNamesHoldNoPath) {
    IKeyStore& keys = world.Resolve<IKeyStore>();
    keys.Store("save", "old");
    // Setting aside keeps the old key under another name. The name "save" is then free, and
    // storing a new key does not overwrite the old one.
    keys.SetAside("save");
    EXPECT_EQ(keys.Load("save"), std::nullopt);
    keys.Store("save", "new");
    world.Disk().Restart();
    EXPECT_EQ(keys.Load("save"), "new");
    EXPECT_THAT(world.Disk().List(world.Resolve<Folders>().keys), ElementsAre("save.key", "save.key.damaged"));
    EXPECT_THROW(keys.Store("../save", "x"), Error);
}

// The first of the variables that is set and not empty names the locale; the others say nothing of it.
TEST(DeviceInfo, TheLocaleIsThatOfLcAllElseLcMessagesElseLang) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string locale;
        std::string language;
    };
    // An empty variable counts as unset and passes the choice on. In the last case LANGUAGE and
    // LC_CTYPE are not consulted, so the locale falls back to "C" and the language to English.
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "ru_RU.UTF-8", "Russian"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "de_DE", "German"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8", "French"},
        {{{"LANGUAGE", "ru"}, {"LC_CTYPE", "ru_RU.UTF-8"}, {"LANG", ""}}, "C", "English"}};
    for (const Case& each : cases) {
        const DeviceInfo device = ReadDeviceInfo([&](const char* variable) {
            const auto found = each.environment.find(variable);
            return found != each.environment.end() ? found->second : "";
        });
        EXPECT_EQ(device.locale, each.locale);
        EXPECT_EQ(device.language, each.language);
    }
}

TEST_F(DeviceServiceTest, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
    const std::string program = folder.path + "/open";
    // The script logs each argument in its own brackets, so an address split at its space would
    // show as two pairs. It then exits with 1 to provoke the logged failure that the loop below
    // waits for.
    disk.Write(program, "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.log\"\nexit 1\n", IFileSystem::Access::Shared);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(world.Resolve<Scheduler>(), program);
    // The first three must never reach the program: a local file, something that reads as an
    // option, and nothing at all. The last would run a command if a shell saw it.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a.example/$(id); b"})
        opener.Open(url);

    // The script writes its log before it exits, so the log is complete once its failure has been
    // reported.
    while (!world.HasLogged("open failed"))
        world.Step();
    EXPECT_EQ(disk.Read(program + ".log"), "[https://a.example/$(id); b]");
}

}
}
