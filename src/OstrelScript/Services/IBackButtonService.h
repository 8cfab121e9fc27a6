#pragma once

#include "OstrelScript/Services/EscService.h"

namespace OstrelScript::Services {

enum class BackButtonType { Custom = 10, ViewState = 20, Dialog = 30, Item3d = 40 };

/// Something in a level that the back arrow undoes. It takes its own entry off the stack when it has gone back.
class IBackButton : public IEscProvider {
public:
    virtual bool ShowBackButton() const = 0;

    /// While true, a press that reaches it does nothing: it is busy going back already.
    virtual bool SwallowsBack() const { return false; }
    /// Called for a sender whose entry came back with a level save.
    virtual void OnEntryRestored() {}
};

/// The stack of what going back would undo in a level, newest first.
class IBackButtonService {
public:
    virtual ~IBackButtonService() = default;

    /// The sender must last as long as the level. It replaces an earlier one of that type.
    virtual void Register(IBackButton& sender, BackButtonType type) = 0;
    virtual void Provide(BackButtonType type) = 0;
    virtual void Remove(BackButtonType type) = 0;
    virtual void GoBack() = 0;

    /// Whether the back arrow should show.
    Engine::Event<bool> OnBackButtonStatus;
};

/// The back arrow that a script shows and then waits for.
class CustomBackButton final : public IBackButton {
public:
    explicit CustomBackButton(IBackButtonService& backButtonService);

    void Show();

    bool CanGoBack() const override { return showingCustomButton; }
    bool ShowBackButton() const override { return showingCustomButton; }
    void GoBack() override;
    void OnEntryRestored() override { showingCustomButton = true; }

    Engine::Event<> OnCustomButtonClick;

private:
    IBackButtonService& backButtonService;
    bool showingCustomButton = false;
};

}
