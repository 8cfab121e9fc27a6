#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace Porvan::LevelSave {
class PlayRecordSaveToFile;
}

namespace Porvan::PlayRecorder {

class RecordPlayerService;

/// For a developer's buttons: loads the level's stored record and replays it.
class RecordPlayerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<RecordPlayerBehaviour>& type);
    void Construct(RecordPlayerService& player, OstrelScript::PlayRecorder::IPlayRecorder& recorder,
                   LevelSave::PlayRecordSaveToFile& file);

    /// The live record, with long waits shortened.
    void Play();
    void UpdateRecord() { recordEvents = &playRecorder->PlayRecord(); }
    /// Makes the level's stored record the live one, if it can be read.
    void LoadCurrent();

    // For a debugger: the live record, and where the replay stands.
    const OstrelScript::PlayRecorder::Record* recordEvents = nullptr;
    int recordIndex = 0;
    float playTime = 0;
    float offsetTime = 0;

private:
    void OnUpdate() override;

    RecordPlayerService* recordPlayerService = nullptr;
    OstrelScript::PlayRecorder::IPlayRecorder* playRecorder = nullptr;
    LevelSave::PlayRecordSaveToFile* recordSaveToFile = nullptr;
};

}
