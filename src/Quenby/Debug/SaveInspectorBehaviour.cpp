/*
 * Writes saved records and chosen log lines into one growing text on screen, and offers buttons
 * for the cloud save. Construct subscribes to both data events and to the log; what they bring
 * ends in Append, records by way of AppendRecord, which turns them into text first. Loading and
 * deleting go straight to the cloud client, while saving goes through the save manager.
 */
#include "Quenby/Debug/SaveInspectorBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/ValueWriter.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"

#include <thread>

namespace Porvan::Menu {

using namespace Engine;
using namespace OstrelScript::CloudSave;

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching resumes behind the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or it would match forever.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}

void SaveInspectorBehaviour::Describe(Type<SaveInspectorBehaviour>& type) {
    type.Field("cloudDataText", &SaveInspectorBehaviour::cloudDataText)
        .Method("Clear", &SaveInspectorBehaviour::Clear)
        .Method("LoadCloud", &SaveInspectorBehaviour::LoadCloud)
        .Method("SaveCloud", &SaveInspectorBehaviour::SaveCloud)
        .Method("DeleteSave", &SaveInspectorBehaviour::DeleteSave);
}

void SaveInspectorBehaviour::Construct(ISaveManager& saveManager, GoogleCloudSave& googleCloudSave,
                                       SceneManager& sceneManager) {
    saves = &saveManager;
    cloud = &googleCloudSave;
    scenes = &sceneManager;
    // Generic, so that one lambda serves both events whatever record type each carries.
    const auto append = [this]<class Record>(const Record& record) { AppendRecord(ShapeOf<Record>(), &record); };
    subscriptions.push_back(saveManager.OnCloudDataChanged.Subscribe(append));
    subscriptions.push_back(saveManager.OnSaveDataChanged.Subscribe(append));
    // The thread that runs Construct counts as the main one. Messages logged from other threads
    // are dropped, since Append changes a UI text.
    listener.emplace([this, mainThread = std::this_thread::get_id()](const LogMessage& message) {
        if (std::this_thread::get_id() == mainThread && message.text.find("GoogleCloud") != message.text.npos)
            Append(message.text);
    });
}

void SaveInspectorBehaviour::OnStart() {
    scenes->KeepAcrossScenes(Owner());
}

void SaveInspectorBehaviour::AppendRecord(const Shape& shape, const void* record) {
    std::string text = ValueWriter().ToText(shape, record, 4);
    // Or the cards would take a line each.
    ReplaceAll(text, "true,\n", "1,");
    // The line break goes with the word, so neighbouring values join on one line. A last value
    // without a comma keeps its word.
    ReplaceAll(text, "false,\n", "0,");
    Append(text);
}

void SaveInspectorBehaviour::Append(std::string_view text) {
    if (cloudDataText)
        cloudDataText->SetText(fmt::format("{}\n{}", cloudDataText->GetText(), text));
}

void SaveInspectorBehaviour::Clear() {
    cloudDataText->SetText("");
}

void SaveInspectorBehaviour::LoadCloud() {
    cloud->Load();
}

void SaveInspectorBehaviour::SaveCloud() {
    saves->Save(true);
}

void SaveInspectorBehaviour::DeleteSave() {
    cloud->DeleteSave();
}

}
