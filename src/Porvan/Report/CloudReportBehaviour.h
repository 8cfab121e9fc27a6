#pragma once

#include "Engine/Scene/Component.h"
#include "Porvan/Report/CloudReport.h"

namespace Engine {
class InputDevices;
class TypeRegistry;
}

namespace Porvan::Report {

class NewReportView;
class ReportManagerView;
class ReportView;

/// The root of the report screens. While one shows, the level hears no swipe and the back key is theirs.
class CloudReportBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CloudReportBehaviour>& type);
    void Construct(const ReportLog::LogReporter& reporter, Engine::Container& container, Engine::InputDevices& devices);

    /// The level save at that path goes with the report, and so does a picture of the next frame.
    void Open(const std::string& fname);
    /// Opens and closes the list.
    void Show();
    void Hide();
    void OpenView(const ReportHolder& reportHolder);
    void NewReport();

    void PostChatMessage(const std::string& reportId, std::string message);
    const std::string& GetUserId() const { return cloudReport->GetUserId(); }
    Engine::Subscription RegisterOnLogin(std::function<void()> onLogin);
    Engine::Subscription RegisterReportListUpdate(std::function<void(const ReportList&)> updateList);

    /// Empty until the screens are first opened.
    Engine::Handle<CloudReport> cloudReport;

private:
    void OnUpdate() override;
    Engine::Routine Opening();
    void GoBack();

    Engine::Handle<NewReportView> newReportView;
    Engine::Handle<ReportManagerView> reportManager;
    Engine::Handle<ReportView> reportView;

    const ReportLog::LogReporter* logReporter = nullptr;
    Engine::Container* scope = nullptr;
    Engine::InputDevices* input = nullptr;
    std::string fileName;
    bool coversLevel = false;
};

void RegisterReportTypes(Engine::TypeRegistry& types);

}
