#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

#include <array>
#include <vector>

namespace Engine {
class Application;
class InputAction;
class InputActionAsset;
}

namespace OstrelScript::Services {

enum class SceneType { Init, MainMenu, Diorama, Level };

/// Something open that going back closes.
class IEscProvider {
public:
    virtual ~IEscProvider() = default;

    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
};

/// A taker of the device's back key.
class IBackConsumer {
public:
    virtual ~IBackConsumer() = default;

    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
};

/// Hands the device's back key to the first consumer that can take it.
class HardwareBackButtonSignal final : public Engine::IDisposable {
public:
    explicit HardwareBackButtonSignal(Engine::InputActionAsset& actions);

    /// Priority 0 is for the menus and 1 for the level's back arrow. The consumer must last as long as the scene.
    void Register(IBackConsumer& consumer, int priority);
    void Dispose() override;

private:
    void OnPressed() const;

    std::array<IBackConsumer*, 2> backConsumers{};
    Engine::InputAction& goBack;
    Engine::Subscription pressed;
};

class IEscService {
public:
    virtual ~IEscService() = default;

    /// The provider must be an `Engine::Object`.
    virtual void Provide(IEscProvider& provider) = 0;
    virtual void GoBack() = 0;
};

/// The open menus and popups, which the back key closes newest first. With none open it quits from the main menu.
class EscService final : public IEscService, public IBackConsumer {
public:
    EscService(HardwareBackButtonSignal& signal, const SceneType& sceneType, Engine::Application& application);

    void Provide(IEscProvider& provider) override;
    /// For a provider that closed by its own means; one that `GoBack` closes is taken off there.
    void Remove(const IEscProvider& provider);
    int OpenCount() const;

    bool CanGoBack() const override;
    void GoBack() override;
    /// For binding straight to an input action.
    void BackInputOnPerformed();

private:
    std::vector<Engine::Handle<IEscProvider>> backStack;
    SceneType sceneType;
    Engine::Application& application;
};

}
