/*
 * Keeps a stack of back-button types and sends a back request to the newest one whose sender can
 * take it. Senders are registered per type, and the stack holds only types, which is why it can be
 * saved as plain numbers. `Provide` and `Remove` change the stack and announce whether the arrow
 * shows; loading replaces the stack and leaves that announcement to `AfterLoad`.
 */
#include "OstrelScript/Services/BackButtonService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace OstrelScript::Services {

namespace {

constexpr const char* SaveKey = "BackButtonService";

}

CustomBackButton::CustomBackButton(IBackButtonService& backButtonService) : backButtonService(backButtonService) {
    backButtonService.Register(*this, BackButtonType::Custom);
}

void CustomBackButton::Show() {
    showingCustomButton = true;
    backButtonService.Provide(BackButtonType::Custom);
}

void CustomBackButton::GoBack() {
    // The entry goes before the event is raised, so a listener may call `Show` again. In the other
    // order `Provide` would ignore the type as already present, and `Remove` would then take it
    // away.
    backButtonService.Remove(BackButtonType::Custom);
    showingCustomButton = false;
    OnCustomButtonClick.Raise();
}

BackButtonService::BackButtonService(SceneGuid::IGuidRepository& guids, PlayRecorder::IPlayRecorder& playRecorder)
    : playRecorder(playRecorder) {
    guids.Add(Engine::Guid::Parse("596cc7e6-1565-4fdc-ba22-01e507187716"), *this);
}

// A type is on the stack at most once, and providing it again does not move it to the top.
void BackButtonService::Provide(BackButtonType type) {
    if (std::ranges::find(backStack, type) != backStack.end())
        return;
    backStack.push_back(type);
    if (ShowsButton()) {
        OnBackButtonStatus.Raise(true);
        OnStartTransition.Raise(*this);
    }
}

void BackButtonService::Remove(BackButtonType type) {
    std::erase(backStack, type);
    if (!ShowsButton()) {
        OnBackButtonStatus.Raise(false);
        OnEndTransition.Raise(*this);
    }
}

// Only entries without a usable sender are popped here. The sender that goes back takes its own
// entry off through `Remove`, as `CustomBackButton` does, and one that swallows the request keeps
// its entry. The request is recorded before the walk, whatever comes of it.
void BackButtonService::GoBack() {
    if (!backStack.empty())
        playRecorder.RecordBack();
    for (; !backStack.empty(); backStack.pop_back()) {
        IBackButton* sender = SenderOf(backStack.back());
        if (!sender)
            continue;
        if (sender->SwallowsBack())
            return;
        if (sender->CanGoBack()) {
            sender->GoBack();
            return;
        }
    }
}

// The numeric values of `BackButtonType` become part of the save, so renumbering them would change
// what old saves mean.
void BackButtonService::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    std::vector<int> values;
    for (const BackButtonType type : backStack)
        values.push_back(static_cast<int>(type));
    levelData.SetByType(SaveKey, std::move(values));
}

void BackButtonService::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    const auto entry = levelData.TypeObjects.find(SaveKey);
    if (entry == levelData.TypeObjects.end()) {
        Engine::Log::Info("No BackButtonService: {}", levelData.TypeNames());
        return;
    }
    const auto* values = entry->second.TryAs<std::vector<int>>();
    if (!values) {
        Engine::Log::Info("No BackButtonService Data");
        return;
    }

    // Converted into a separate list first, so an unknown number throws while the present stack is
    // still whole. Senders are told only once the full stack is in place.
    std::vector<BackButtonType> loaded;
    for (const int value : *values) {
        const auto type = Engine::ToEnum<BackButtonType>(value);
        if (!type)
            throw Engine::Error("BackButtonService: {} is no back-button type", value);
        loaded.push_back(*type);
    }
    backStack = std::move(loaded);
    for (const BackButtonType type : backStack) {
        if (IBackButton* sender = SenderOf(type))
            sender->OnEntryRestored();
    }
}

void BackButtonService::AfterLoad() {
    OnBackButtonStatus.Raise(ShowsButton());
}

IBackButton* BackButtonService::SenderOf(BackButtonType type) const {
    const auto found = indexToSender.find(type);
    return found == indexToSender.end() ? nullptr : found->second;
}

bool BackButtonService::ShowsButton() const {
    return std::ranges::any_of(backStack, [this](BackButtonType type) {
        const IBackButton* sender = SenderOf(type);
        return sender && sender->ShowBackButton();
    });
}

}
