/*
 * Declares the view of a single report and the two kinds of row in its chat. ReportView creates
 * the rows and fills them through IReportView, so it needs to know the kind of message only when
 * it picks a template.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Porvan/Report/ReportRecords.h"

namespace Engine {
class Button;
class Template;
class Text;
class TextInput;
class UIImage;
}

namespace Porvan::Report {

class CloudReportBehaviour;

/// One report with its chat, as it stood when it was opened.
class ReportView final : public Engine::Component {
public:
    static void Describe(Engine::Type<ReportView>& type);
    // Needed before Send, which reads the clock for the time of the new message.
    void Construct(const Engine::IWallClock& wallClock) { clock = &wallClock; }

    void Open(const ReportHolder& report);
    void Close() { Owner().SetActive(false); }
    /// The message shows at once, whether or not it arrives.
    void Send();
    // Enables sending only for text that is long enough and not blank; Send itself does not check.
    void SetActiveButton(const std::string& text);

private:
    void OnEnable() override;
    // Stops listening while hidden; the text in the field is not cleared.
    void OnDisable() override { inputChanged.Reset(); }
    void AddMessage(const ReportMessage& message);

    Engine::Handle<CloudReportBehaviour> cloudReportBehaviour;
    Engine::Handle<Engine::Text> reportNameText;
    Engine::Handle<Engine::Text> reportDescriptionText;
    Engine::Handle<Engine::SceneObject> viewListParent;
    Engine::Handle<Engine::Template> reportTextTemplate;
    Engine::Handle<Engine::Template> reportImageTemplate;
    Engine::Handle<Engine::Button> sendButton;
    Engine::Handle<Engine::TextInput> inputField;

    const Engine::IWallClock* clock = nullptr;
    // The rows now on show, including those that Send added; Open destroys them before it builds
    // new ones.
    std::vector<Engine::Handle<Engine::SceneObject>> viewList;
    // Supplies the id under which Send posts.
    ReportHolder reportHolder;
    Engine::Subscription inputChanged;
};

/// The view of one chat message.
class IReportView {
public:
    virtual ~IReportView() = default;

    // Implementations also activate their object, so a row appears once it has its content.
    virtual void SetMessage(const ReportMessage& reportMessage) = 0;
};

class ReportTextBehaviour final : public Engine::Component, public IReportView {
public:
    static void Describe(Engine::Type<ReportTextBehaviour>& type);

    void SetMessage(const ReportMessage& reportMessage) override;

private:
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Text> dateText;
};

/// Shows the name of the image; the picture is not fetched.
class ReportImageBehaviour final : public Engine::Component, public IReportView {
public:
    static void Describe(Engine::Type<ReportImageBehaviour>& type);

    void SetMessage(const ReportMessage& reportMessage) override;

private:
    Engine::Handle<Engine::UIImage> image;
    Engine::Handle<Engine::Text> textFallback;
    Engine::Handle<Engine::Text> dateText;
};

}
