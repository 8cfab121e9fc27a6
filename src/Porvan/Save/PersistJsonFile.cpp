/*
 * Turns the save record into JSON and back, and sees to it that an unreadable save is moved away
 * before anything is written in its place. Load sets mustSetAside when it gets no record and then
 * saves the default one; Save clears the flag once the old file is out of the way. Load hands out
 * the default record even if writing it failed.
 */
#include "Porvan/Save/PersistJsonFile.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Serialization/PlainJson.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Save/EncryptedFileManager.h"

namespace Porvan::Save {

namespace ZLog = OstrelScript::ZLog;
using OstrelScript::CloudSave::SaveData;

void PersistJsonFile::Save(SaveData& saveData) {
    saveData.extraValue = random.Value();
    // If the move fails, the flag stays set, and the next Save tries it again before writing.
    if (mustSetAside && !files.SetAside(fname))
        return;
    mustSetAside = false;
    const std::string text = Engine::PlainJson::Write(saveData);
    if (!files.WriteToFile(fname, text))
        return;
    Engine::Log::Info("Persist:: Save successful");
    ZLog::LogEvent("saveSuccess", "saveLen", std::to_string(Engine::Utf16Length(text)));
}

std::optional<SaveData> PersistJsonFile::Load() {
    if (const std::optional<std::string> text = files.LoadFromFile(fname)) {
        try {
            SaveData saveData = Engine::PlainJson::Read<SaveData>(*text);
            Engine::Log::Info("Persist:: Load successful");
            mustSetAside = false;
            return saveData;
        } catch (const Engine::Error& error) {
            Engine::Log::Warning("{} holds no save: {}", fname, error.what());
        }
    }
    Engine::Log::Info("Persist:: Nothing to load");
    ZLog::LogEvent("SaveManager_load_fail_saveDefault");
    // Also without a file: a run that ended halfway through setting one aside has left its key.
    mustSetAside = true;
    SaveData saveData = SaveData::Default();
    Save(saveData);
    return saveData;
}

}
