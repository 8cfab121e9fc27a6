/*
 * Coordinates the report screens: the list, a single report and the form for a new one. Open
 * creates the client on first use and starts a routine that takes the screenshot, shows the list
 * and signs in. The views reach the client through the forwarding methods here, which need Open to
 * have run. OnUpdate handles Escape and tells the input devices whether a screen covers the level.
 */
#include "Porvan/Report/CloudReportBehaviour.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Report/NewReportView.h"
#include "Porvan/Report/ReportManagerView.h"
#include "Porvan/Report/ReportView.h"
#include "Porvan/ReportLog/LogReporter.h"

namespace Porvan::Report {

using namespace Engine;

void CloudReportBehaviour::Describe(Type<CloudReportBehaviour>& type) {
    type.Field("newReportView", &CloudReportBehaviour::newReportView)
        .Field("reportManager", &CloudReportBehaviour::reportManager)
        .Field("reportView", &CloudReportBehaviour::reportView)
        .Method("Show", &CloudReportBehaviour::Show)
        .Method("Hide", &CloudReportBehaviour::Hide);
}

void CloudReportBehaviour::Construct(const ReportLog::LogReporter& reporter, Container& container,
                                     InputDevices& devices) {
    logReporter = &reporter;
    scope = &container;
    input = &devices;
}

void CloudReportBehaviour::Open(const std::string& fname) {
    fileName = fname;
    // Created once and kept, so opening the screens again reuses the sign-in, the report list and
    // existing subscriptions.
    if (!cloudReport)
        cloudReport = std::shared_ptr(scope->Instantiate<CloudReport>(*logReporter));
    StartRoutine(Opening());
}

Routine CloudReportBehaviour::Opening() {
    // The menu that opened the screens has to be out of the picture.
    co_await NextFrame{};
    // Taken before Show, so that the list is not in the picture either.
    newReportView->MakeScreenshot();
    co_await NextFrame{};
    Show();
    co_await NextFrame{};
    // SignIn raises OnLogin at once if the player is already signed in. Coming a frame after Show,
    // it also reaches handlers that were registered while the list opened.
    cloudReport->SignIn();
}

void CloudReportBehaviour::Show() {
    reportManager->Open();
}

void CloudReportBehaviour::Hide() {
    reportManager->Close();
}

void CloudReportBehaviour::OpenView(const ReportHolder& reportHolder) {
    Hide();
    reportView->Open(reportHolder);
}

void CloudReportBehaviour::NewReport() {
    Hide();
    newReportView->Open();
}

void CloudReportBehaviour::PostChatMessage(const std::string& reportId, std::string message) {
    cloudReport->PostChatMessage(reportId, std::move(message));
}

Subscription CloudReportBehaviour::RegisterOnLogin(std::function<void()> onLogin) {
    return cloudReport->OnLogin.Subscribe(std::move(onLogin));
}

Subscription CloudReportBehaviour::RegisterReportListUpdate(std::function<void(const ReportList&)> updateList) {
    return cloudReport->UpdateReportList.Subscribe(std::move(updateList));
}

// Escape counts only if a screen was already open at the previous update. Visibility is read after
// GoBack, so a screen closed by the key is noticed in the same frame, and SetCovered is called
// only when the state changes.
void CloudReportBehaviour::OnUpdate() {
    // While the player types, the key only leaves the field.
    if (coversLevel && input->WasPressed(Key::Escape) && !input->WantsText())
        GoBack();
    const bool isShown =
        reportManager->IsActiveAndEnabled() || newReportView->IsActiveAndEnabled() || reportView->IsActiveAndEnabled();
    if (std::exchange(coversLevel, isShown) != isShown)
        input->SetCovered(isShown);
}

// A new report decides for itself how to go back, a single report returns to the list, and from
// the list the screens close.
void CloudReportBehaviour::GoBack() {
    if (newReportView->IsActiveAndEnabled()) {
        newReportView->GoBack();
    } else if (reportView->IsActiveAndEnabled()) {
        reportView->Close();
        Show();
    } else {
        Hide();
    }
}

void RegisterReportTypes(TypeRegistry& types) {
    types.Add<CloudReportBehaviour>("CloudReportBehaviour");
    types.Add<NewReportView>("NewReportView");
    types.Add<ReportManagerView>("ReportManagerView");
    types.Add<ReportButtonView>("ReportButtonView");
    types.Add<ReportView>("ReportView");
    types.Add<ReportTextBehaviour>("ReportTextBehaviour");
    types.Add<ReportImageBehaviour>("ReportImageBehaviour");
}

}
