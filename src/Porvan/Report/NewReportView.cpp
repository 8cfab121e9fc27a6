/*
 * Turns the form's contents into a report and sends it. A screenshot must have been taken with
 * MakeScreenshot before PostReport runs. PostReport collects the typed text, the coin and key
 * counts and whichever level files exist in a ReportHolder, gives it to the behaviour's
 * cloudReport and shows progress until OnSendCompleted picks the success or the error panel.
 * Closing the success panel also closes the form, while closing the error panel returns to it.
 */
#include "Porvan/Report/NewReportView.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/TextInput.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/LevelSave/FileManager.h"
#include "Porvan/GameState/FileLoader.h"
#include "Porvan/Report/CloudReportBehaviour.h"

namespace Porvan::Report {

using namespace Engine;

void NewReportView::Describe(Type<NewReportView>& type) {
    type.Field("reportBehaviour", &NewReportView::reportBehaviour)
        .Field("summaryInput", &NewReportView::summaryInput)
        .Field("descriptionInput", &NewReportView::descriptionInput)
        .Field("screenshotImage", &NewReportView::screenshotImage)
        .Field("submitButton", &NewReportView::submitButton)
        .Field("errorDisplay", &NewReportView::errorDisplay)
        .Field("sucessDisplay", &NewReportView::sucessDisplay)
        .Field("progressDisplay", &NewReportView::progressDisplay)
        .Field("progressImage", &NewReportView::progressImage)
        .Method("Close", &NewReportView::Close)
        .Method("PostReport", &NewReportView::PostReport)
        .Method("CloseOnSuccess", &NewReportView::CloseOnSuccess)
        .Method("CloseOnError", &NewReportView::CloseOnError);
}

void NewReportView::Construct(const Energy::IEnergyManager& energy, ZSystem::GameState::IFileLoader& loader,
                              const OstrelScript::LevelSave::FileManager& files, Graphics& engineGraphics,
                              const ReportEnvironment& reportEnvironment) {
    energyManager = &energy;
    fileLoader = &loader;
    fileManager = &files;
    graphics = &engineGraphics;
    environment = &reportEnvironment;
}

void NewReportView::OnEnable() {
    // A report needs a summary, but its description may be empty.
    const auto allowSubmit = [this](const std::string& summary) { submitButton->SetInteractable(!summary.empty()); };
    summaryChanged = summaryInput->OnValueChanged.Subscribe(allowSubmit);
    // Sets the button for text already in the field, without waiting for the first edit.
    allowSubmit(summaryInput->GetText());
}

void NewReportView::Close() {
    Owner().SetActive(false);
    reportBehaviour->Show();
}

void NewReportView::GoBack() {
    // The result panels lie over the form, so they are tested first: after a failed send, going
    // back once removes the error and going back again closes the form.
    if (sucessDisplay->IsActiveSelf())
        CloseOnSuccess();
    else if (errorDisplay->IsActiveSelf())
        CloseOnError();
    else if (!progressDisplay->IsActiveSelf())
        Close();
}

void NewReportView::MakeScreenshot() {
    // Stays a texture until GenerateReport encodes it; a later capture replaces it.
    screenshotTexture = graphics->CaptureScreen();
    screenshotImage->SetSprite(screenshotTexture);
}

void NewReportView::ClearFields() {
    summaryInput->SetText("");
    descriptionInput->SetText("");
}

std::optional<std::string> NewReportView::ReadIfExists(const std::string& path) const {
    // A missing file gives no value rather than an error, so a level without a record can still be
    // reported.
    return fileManager->IsFileExists(path) ? fileLoader->LoadFromFile(path) : std::nullopt;
}

ReportHolder NewReportView::GenerateReport() const {
    // Dereferences the texture unchecked, so a capture must already exist.
    ReportHolder holder(graphics->EncodePng(*screenshotTexture), ReadIfExists(fileManager->GetCurrentFilePath()),
                        ReadIfExists(fileManager->GetCurrentRecordFilePath()));
    // The holder is built first because loadedFromSave is true exactly when it received a level
    // save.
    holder.report = ReportPost(summaryInput->GetText(), descriptionInput->GetText(), energyManager->Coins(),
                               energyManager->Keys(), holder.GetSceneSaveData().has_value(), *environment);
    holder.status = "new";
    holder.scene = fileManager->SceneName();
    return holder;
}

void NewReportView::PostReport() {
    ReportHolder report = GenerateReport();
    progressDisplay->SetActive(true);
    // A second attempt would otherwise start with the bar where the last one left it.
    progressImage->SetFillAmount(0);
    const Handle<NewReportView> self = *this;
    reportBehaviour->cloudReport->PostReport(
        std::move(report), [image = progressImage](float sent) { image->SetFillAmount(sent); },
        [self](bool success) { self->OnSendCompleted(success); });
}

void NewReportView::OnSendCompleted(bool success) {
    progressDisplay->SetActive(false);
    Log::Info("Report send completed, result: {}", success ? "True" : "False");
    if (success) {
        sucessDisplay->SetActive(true);
        // Only success clears the text; after a failure it stays for another try.
        ClearFields();
        Log::Info("Report send success");
    } else {
        Log::Error("Report send failed");
        errorDisplay->SetActive(true);
    }
}

void NewReportView::CloseOnSuccess() {
    sucessDisplay->SetActive(false);
    // Close calls Show on the behaviour, so Hide has to follow it or the list would stay open.
    Close();
    reportBehaviour->Hide();
}

void NewReportView::CloseOnError() {
    errorDisplay->SetActive(false);
}

}
