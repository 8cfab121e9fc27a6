/*
 * Passes a press of the back key to one consumer, and closes open panels newest first.
 * `HardwareBackButtonSignal` asks its consumers in order of priority; `EscService` registers at 0,
 * so open panels come before anything at 1.
 */
#include "OstrelScript/Services/EscService.h"

#include "Engine/App/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputActions.h"

namespace OstrelScript::Services {

HardwareBackButtonSignal::HardwareBackButtonSignal(Engine::InputActionAsset& actions)
    : goBack(actions.GetActionMap("Back").GetAction("GoBack")) {
    actions.GetActionMap("Back").Enable();
    pressed = goBack.performed.Subscribe([this](const Engine::InputContext&) { OnPressed(); });
}

// A later consumer with the same priority replaces the earlier one.
void HardwareBackButtonSignal::Register(IBackConsumer& consumer, int priority) {
    Engine::At(backConsumers, priority, "priority") = &consumer;
}

void HardwareBackButtonSignal::Dispose() {
    pressed.Reset();
    goBack.Disable();
}

void HardwareBackButtonSignal::OnPressed() const {
    for (IBackConsumer* consumer : backConsumers) {
        if (consumer && consumer->CanGoBack()) {
            consumer->GoBack();
            // One press does one thing: lower priorities are not asked once a consumer has taken
            // it.
            return;
        }
    }
}

EscService::EscService(HardwareBackButtonSignal& signal, const SceneType& sceneType, Engine::Application& application)
    : sceneType(sceneType), application(application) {
    signal.Register(*this, 0);
}

void EscService::Provide(IEscProvider& provider) {
    backStack.emplace_back(provider);
}

void EscService::Remove(const IEscProvider& provider) {
    if (const auto found = std::find(backStack.begin(), backStack.end(), &provider); found != backStack.end())
        backStack.erase(found);
}

int EscService::OpenCount() const {
    // Panels that were destroyed without `Remove` leave empty handles, which must not count, or
    // `CanGoBack` would claim the key for nothing.
    return static_cast<int>(std::ranges::count_if(backStack, [](const auto& provider) { return provider.Get(); }));
}

bool EscService::CanGoBack() const {
    return sceneType == SceneType::MainMenu || OpenCount() > 0;
}

void EscService::GoBack() {
    std::erase_if(backStack, [](const auto& provider) { return !provider; });
    if (!backStack.empty()) {
        // Position and handle are taken before the call because `GoBack` may change the stack. If
        // A at 0 closes and opens B, the stack is A, B and only index 0 is erased. If A removed
        // itself, the checks fail and nothing more is erased; if A can still go back, it stays for
        // the next press.
        const std::size_t position = backStack.size() - 1;
        const Engine::Handle<IEscProvider> provider = backStack.back();
        provider->GoBack();
        // Closing may have opened another panel, which has to stay.
        if (provider && !provider->CanGoBack() && position < backStack.size() && backStack[position] == provider)
            backStack.erase(backStack.begin() + static_cast<std::ptrdiff_t>(position));
    } else if (sceneType == SceneType::MainMenu) {
        Engine::Log::Info("Quit");
        application.Quit();
    }
}

void EscService::BackInputOnPerformed() {
    Engine::Log::Info("ESC press");
    GoBack();
}

}
