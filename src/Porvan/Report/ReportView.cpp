/*
 * Shows one report with its chat and lets the player add to it. Open discards the previous rows,
 * builds one row for each message from the text or image template and then activates the view.
 * While it is active, edits to the input decide whether the send button works. Send posts the text
 * and adds a row of its own without waiting for an answer.
 */
#include "Porvan/Report/ReportView.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/TextInput.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "Porvan/Report/CloudReportBehaviour.h"

namespace Porvan::Report {

using namespace Engine;

namespace {

/// In 16-bit units.
constexpr int ShortestMessage = 4;

// Works on code points, because blanks such as U+3000 take several bytes in UTF-8 and a search by
// bytes could match parts of other characters. Empty text counts as blank.
bool IsBlank(std::string_view text) {
    constexpr std::u32string_view Blanks = U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                           U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    return DecodeUtf8(text).find_first_not_of(Blanks) == std::u32string::npos;
}

}

void ReportView::Describe(Type<ReportView>& type) {
    type.Field("cloudReportBehaviour", &ReportView::cloudReportBehaviour)
        .Field("reportNameText", &ReportView::reportNameText)
        .Field("reportDescriptionText", &ReportView::reportDescriptionText)
        .Field("viewListParent", &ReportView::viewListParent)
        .Field("reportTextTemplate", &ReportView::reportTextTemplate)
        .Field("reportImageTemplate", &ReportView::reportImageTemplate)
        .Field("sendButton", &ReportView::sendButton)
        .Field("inputField", &ReportView::inputField)
        .Method("Close", &ReportView::Close)
        .Method("Send", &ReportView::Send);
}

void ReportView::Open(const ReportHolder& report) {
    // The copy keeps the report id for Send after the caller's report is gone.
    reportHolder = report;
    // Empties viewList while its old rows are destroyed, so no handle to them remains in it.
    for (const Handle<SceneObject>& view : std::exchange(viewList, {}))
        view->DestroyImmediate();
    reportNameText->SetText(report.report.header);
    reportDescriptionText->SetText(report.report.description);
    for (const ReportMessage& message : report.GetChat())
        AddMessage(message);
    Owner().SetActive(true);
}

void ReportView::OnEnable() {
    inputChanged = inputField->OnValueChanged.Subscribe([this](const std::string& text) { SetActiveButton(text); });
    // A draft may still be in the field, so the button is set before any edit.
    SetActiveButton(inputField->GetText());
}

void ReportView::Send() {
    // A copy, since the field is cleared before the text is used for the new row.
    const std::string text = inputField->GetText();
    cloudReportBehaviour->PostChatMessage(reportHolder.GetReportId(), text);
    inputField->SetText("");
    // Only the row is added; the chat in reportHolder does not change.
    AddMessage(ReportMessage::FromUser(text, *clock));
}

void ReportView::SetActiveButton(const std::string& text) {
    // "ok" is too short with 2 units, four spaces are long enough but blank, and two emoji of 2
    // units each just pass.
    sendButton->SetInteractable(!IsBlank(text) && Utf16Length(text) >= ShortestMessage);
}

void ReportView::AddMessage(const ReportMessage& message) {
    const bool isText = message.Type() == ReportMessage::MessageType::Text;
    SceneObject& view = GetScene().Instantiate(isText ? *reportTextTemplate : *reportImageTemplate, &*viewListParent);
    viewList.emplace_back(view);
    // Both templates need a component that implements IReportView, so that either kind of row is
    // filled the same way.
    view.RequireComponent<IReportView>().SetMessage(message);
}

void ReportTextBehaviour::Describe(Type<ReportTextBehaviour>& type) {
    type.Field("text", &ReportTextBehaviour::text).Field("dateText", &ReportTextBehaviour::dateText);
}

void ReportTextBehaviour::SetMessage(const ReportMessage& reportMessage) {
    // The player's messages stand on the right, replies on the left.
    const Alignment side = reportMessage.user ? Alignment::Right : Alignment::Left;
    text->SetText(reportMessage.text);
    text->SetAlign(side);
    dateText->SetText(reportMessage.Date());
    dateText->SetAlign(side);
    Owner().SetActive(true);
}

void ReportImageBehaviour::Describe(Type<ReportImageBehaviour>& type) {
    type.Field("image", &ReportImageBehaviour::image)
        .Field("textFallback", &ReportImageBehaviour::textFallback)
        .Field("dateText", &ReportImageBehaviour::dateText);
}

void ReportImageBehaviour::SetMessage(const ReportMessage& reportMessage) {
    // The image widget is left untouched.
    textFallback->SetText(reportMessage.image);
    dateText->SetText(reportMessage.Date());
    Owner().SetActive(true);
}

}
