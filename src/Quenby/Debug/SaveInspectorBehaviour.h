/*
 * Declares the on-screen log of saves: its buttons, the text it writes to, and the subscriptions
 * and log listener that feed it.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class SceneManager;
struct Shape;
class Text;
}

namespace OstrelScript::CloudSave {
class GoogleCloudSave;
class ISaveManager;
}

namespace Porvan::Menu {

/// Lists, over every scene, each record that is saved and what the cloud's client logs.
class SaveInspectorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<SaveInspectorBehaviour>& type);
    void Construct(OstrelScript::CloudSave::ISaveManager& saveManager,
                   OstrelScript::CloudSave::GoogleCloudSave& googleCloudSave, Engine::SceneManager& sceneManager);

    void Clear();
    void LoadCloud();
    void SaveCloud();
    void DeleteSave();

private:
    void OnStart() override;
    // The record must be an object of the type that the shape describes, as a void pointer carries
    // no type itself.
    void AppendRecord(const Engine::Shape& shape, const void* record);
    void Append(std::string_view text);

    Engine::Handle<Engine::Text> cloudDataText;

    OstrelScript::CloudSave::ISaveManager* saves = nullptr;
    OstrelScript::CloudSave::GoogleCloudSave* cloud = nullptr;
    Engine::SceneManager* scenes = nullptr;
    Engine::Subscriptions subscriptions;
    // Empty until Construct, because the callback needs this object and the main thread's id.
    std::optional<Engine::LogListener> listener;
};

}
