/*
 * Declares the form that takes a summary, a description and a screenshot and posts them as one
 * report. Open activates its object and OnEnable then starts to watch the summary, until OnDisable
 * stops it. The services come in through Construct and are not owned here.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Porvan/Report/ReportRecords.h"

namespace Engine {
class Button;
class Graphics;
class TextInput;
class Texture;
class UIImage;
}

namespace OstrelScript::LevelSave {
class FileManager;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace ZSystem::GameState {
class IFileLoader;
}

namespace Porvan::Report {

class CloudReportBehaviour;

/// The form for a new report. What is typed stays until it has been sent.
class NewReportView final : public Engine::Component {
public:
    static void Describe(Engine::Type<NewReportView>& type);
    void Construct(const Energy::IEnergyManager& energy, ZSystem::GameState::IFileLoader& loader,
                   const OstrelScript::LevelSave::FileManager& files, Engine::Graphics& engineGraphics,
                   const ReportEnvironment& reportEnvironment);

    void Open() { Owner().SetActive(true); }
    /// Back to the list.
    void Close();
    /// Closes what is on top; nothing while the report is on its way.
    void GoBack();

    // Call this before GenerateReport or PostReport, which encode the picture it stores.
    void MakeScreenshot();
    void ClearFields();
    ReportHolder GenerateReport() const;
    void PostReport();
    void CloseOnSuccess();
    void CloseOnError();

private:
    void OnEnable() override;
    // OnEnable subscribes anew each time the form is shown.
    void OnDisable() override { summaryChanged.Reset(); }
    std::optional<std::string> ReadIfExists(const std::string& path) const;
    void OnSendCompleted(bool success);

    Engine::Handle<CloudReportBehaviour> reportBehaviour;
    Engine::Handle<Engine::TextInput> summaryInput;
    Engine::Handle<Engine::TextInput> descriptionInput;
    Engine::Handle<Engine::UIImage> screenshotImage;
    Engine::Handle<Engine::Button> submitButton;
    // The active flags of these three panels are the only record of how far a send has come;
    // GoBack reads them to choose what to close.
    Engine::Handle<Engine::SceneObject> errorDisplay;
    Engine::Handle<Engine::SceneObject> sucessDisplay;
    Engine::Handle<Engine::SceneObject> progressDisplay;
    Engine::Handle<Engine::UIImage> progressImage;

    // These pointers are null until Construct and are used without a check.
    const Energy::IEnergyManager* energyManager = nullptr;
    ZSystem::GameState::IFileLoader* fileLoader = nullptr;
    const OstrelScript::LevelSave::FileManager* fileManager = nullptr;
    Engine::Graphics* graphics = nullptr;
    const ReportEnvironment* environment = nullptr;
    // Empty until the first MakeScreenshot.
    Engine::Handle<Engine::Texture> screenshotTexture;
    Engine::Subscription summaryChanged;
};

}
