/*
 * Fills the list of reports and keeps it current while it is shown. OnEnable subscribes to logins
 * and list updates, then draws what the client already holds; each later update rebuilds the
 * entries. A click on an entry passes its own copy of the report to the behaviour, which opens it.
 */
#include "Porvan/Report/ReportManagerView.h"

#include "Engine/Assets/Template.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Porvan/Report/CloudReportBehaviour.h"

namespace Porvan::Report {

using namespace Engine;

void ReportManagerView::Describe(Type<ReportManagerView>& type) {
    type.Field("userIdText", &ReportManagerView::userIdText)
        .Field("reportButtonTemplate", &ReportManagerView::reportButtonTemplate)
        .Field("reportListParent", &ReportManagerView::reportListParent)
        .Field("newReportButton", &ReportManagerView::newReportButton)
        .Field("cloudReportBehaviour", &ReportManagerView::cloudReportBehaviour)
        .Method("NewReport", &ReportManagerView::NewReport);
}

void ReportManagerView::OnEnable() {
    Log::Info("ReportManagerView::OnEnable");
    subscriptions.push_back(cloudReportBehaviour->RegisterOnLogin([this] { OnLogin(); }));
    subscriptions.push_back(
        cloudReportBehaviour->RegisterReportListUpdate([this](const ReportList& reports) { UpdateList(reports); }));
    // The client must exist by now, as it is dereferenced unchecked.
    const CloudReport& client = *cloudReportBehaviour->cloudReport;
    UpdateList(client.Reports());
    // Without a sign-in no report can be started; OnLogin enables the button again.
    if (!client.IsSignedIn())
        newReportButton->SetInteractable(false);
}

void ReportManagerView::NewReport() {
    cloudReportBehaviour->NewReport();
}

void ReportManagerView::UpdateList(const ReportList& reports) {
    Log::Info("ReportManagerView::UpdateList");
    // The children are read afresh on each pass, so the loop ends only because DestroyImmediate
    // removes the entry at once.
    while (!reportListParent->Children().empty())
        reportListParent->Children().back()->DestroyImmediate();
    for (const ReportHolder& report : reports) {
        auto& entry =
            GetScene().Instantiate(*reportButtonTemplate, &*reportListParent).RequireComponent<ReportButtonView>();
        entry.SetData(report);
        // The link and the data are set before the entry is shown, since OnClick needs both.
        entry.cloudReportBehaviour = cloudReportBehaviour;
        entry.Show();
    }
}

void ReportManagerView::OnLogin() {
    Log::Info("ReportManagerView::OnLogin");
    userIdText->SetText(cloudReportBehaviour->GetUserId());
    newReportButton->SetInteractable(true);
}

void ReportButtonView::Describe(Type<ReportButtonView>& type) {
    type.Field("reportNameText", &ReportButtonView::reportNameText).Method("OnClick", &ReportButtonView::OnClick);
}

void ReportButtonView::SetData(const ReportHolder& report) {
    // A copy, so the entry does not depend on the list that was passed to UpdateList.
    reportHolder = report;
    reportNameText->SetText(report.report.header);
}

void ReportButtonView::OnClick() {
    cloudReportBehaviour->OpenView(reportHolder);
}

}
