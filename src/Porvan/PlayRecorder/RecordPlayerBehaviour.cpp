/*
 * Connects a developer's controls to the live recorder, the stored record and the replay service.
 * LoadCurrent replaces the live record, Play hands that record to the player, and OnUpdate copies
 * the player's progress into public fields. Construct must run before any of them, since they use
 * the pointers it sets.
 */
#include "Porvan/PlayRecorder/RecordPlayerBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"

namespace Porvan::PlayRecorder {

void RecordPlayerBehaviour::Describe(Engine::Type<RecordPlayerBehaviour>& type) {
    type.Method("Play", &RecordPlayerBehaviour::Play)
        .Method("UpdateRecord", &RecordPlayerBehaviour::UpdateRecord)
        .Method("LoadCurrent", &RecordPlayerBehaviour::LoadCurrent);
}

void RecordPlayerBehaviour::Construct(RecordPlayerService& player, OstrelScript::PlayRecorder::IPlayRecorder& recorder,
                                      LevelSave::PlayRecordSaveToFile& file) {
    recordPlayerService = &player;
    playRecorder = &recorder;
    recordSaveToFile = &file;
    // Reads through playRecorder, so it has to come after the assignments.
    UpdateRecord();
}

void RecordPlayerBehaviour::Play() {
    recordPlayerService->PlayRecord(playRecorder->PlayRecord(), true);
}

void RecordPlayerBehaviour::LoadCurrent() {
    if (std::optional<PlayRecordData> record = recordSaveToFile->LoadCurrent())
        playRecorder->LoadRecord(std::move(record->playRecord));
}

void RecordPlayerBehaviour::OnUpdate() {
    // Once a replay has ended the fields are left alone and keep the last values copied.
    if (!recordPlayerService->IsPlaying())
        return;
    recordIndex = recordPlayerService->RecordIndex();
    playTime = recordPlayerService->PlayTime();
    offsetTime = recordPlayerService->TimeOffset();
}

}
