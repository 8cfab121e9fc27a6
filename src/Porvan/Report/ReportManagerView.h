/*
 * Declares the report list and its entries. The list holds subscriptions only while it is active,
 * and each entry carries the report that it opens.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Porvan/Report/ReportRecords.h"

namespace Engine {
class Button;
class Template;
class Text;
}

namespace Porvan::Report {

class CloudReportBehaviour;

/// The list of the player's reports.
class ReportManagerView final : public Engine::Component {
public:
    static void Describe(Engine::Type<ReportManagerView>& type);

    void Open() { Owner().SetActive(true); }
    void Close() { Owner().SetActive(false); }
    void NewReport();
    // Replaces all entries, so an empty list clears the view.
    void UpdateList(const ReportList& reports);
    void OnLogin();

private:
    void OnEnable() override;
    // Ends both subscriptions, whose callbacks capture this view; OnEnable adds them again.
    void OnDisable() override { subscriptions.clear(); }

    Engine::Handle<Engine::Text> userIdText;
    Engine::Handle<Engine::Template> reportButtonTemplate;
    Engine::Handle<Engine::SceneObject> reportListParent;
    Engine::Handle<Engine::Button> newReportButton;
    Engine::Handle<CloudReportBehaviour> cloudReportBehaviour;
    Engine::Subscriptions subscriptions;
};

/// One entry of that list.
class ReportButtonView final : public Engine::Component {
public:
    static void Describe(Engine::Type<ReportButtonView>& type);

    void SetData(const ReportHolder& report);
    void OnClick();
    void Show() { Owner().SetActive(true); }

    // Set by the list after it creates the entry; OnClick uses it unchecked.
    Engine::Handle<CloudReportBehaviour> cloudReportBehaviour;

private:
    Engine::Handle<Engine::Text> reportNameText;
    // Holds the chat too, as it stood at the last list update.
    ReportHolder reportHolder;
};

}
