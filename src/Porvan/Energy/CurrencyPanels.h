#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Porvan/Energy/ICurrencyUIBehaviour.h"
#include "Porvan/Energy/MyListStack.h"

namespace Engine {
class Button;
class SceneManager;
}

namespace Porvan::Menu {
class IStoreBehaviour;
}

namespace Porvan::Energy {

class CurrencyAnimationBehaviour;
class IEnergyManager;

/// The plus button of a currency panel. It opens the store of whichever scene is on screen.
class OpenStoreBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<OpenStoreBehaviour>& type);

    void Construct(Engine::SceneManager& sceneManager);
    void PlusSetActive(bool isActive);
    /// On its keys panel.
    void OpenStore();
    void OpenStoreCoins();

private:
    Menu::IStoreBehaviour* FindStore();

    bool showPlus = true;
    Engine::Handle<Engine::SceneObject> plusPanel;
    Engine::Handle<Engine::Button> button;

    Engine::SceneManager* scenes = nullptr;
    Engine::Handle<Menu::IStoreBehaviour> storeBehaviour;
};

/// What the coins and keys panels share. A panel starts hidden, and follows the balance only while it shows.
class CurrencyUIBehaviour : public Engine::Component, public ICurrencyUIBehaviour {
public:
    static void Describe(Engine::Type<CurrencyUIBehaviour>& type);

    void Construct(IEnergyManager& energy);

    void PushShow(bool showButton, CurrencyStack stack) override;
    void Pop(CurrencyStack stack) override;
    void Show();
    void Hide();
    void UpdateValue(int priv, int curr);

    bool IsAnimating() const;
    /// Keeps the panel on screen until the running count ends.
    void ShowIfAnimating();
    /// Has the end of the running count withdraw an `Animating` request.
    void HideAfterAnimation();
    void HideIfAnimating();
    void PopAnim();

protected:
    void Follow(int balance, Engine::Event<int, int>& onChanged);

    IEnergyManager* energyManager = nullptr;

private:
    struct Request {
        bool showButton = false;
        CurrencyStack reason = CurrencyStack::Store;
    };

    void OnDisable() override { balanceChanged.Reset(); }
    void OnDestroy() override { isDestroyed = true; }
    void LogStack() const;

    Engine::Handle<OpenStoreBehaviour> openStoreBehaviour;
    Engine::Handle<CurrencyAnimationBehaviour> currencyAnimationBehaviour;

    MyListStack<Request> showStack;
    Engine::Subscription balanceChanged;
    bool isDestroyed = false;
};

class CoinsUiBehaviour final : public CurrencyUIBehaviour {
    void OnEnable() override;
};

class KeysUiBehaviour final : public CurrencyUIBehaviour {
    void OnEnable() override;
};

/// Keeps the coins on screen while it is enabled.
class ShowCoinsBehaviour final : public Engine::Component {
public:
    void Construct(ICurrencyUIBehaviour& coins) { coinsUiBehaviour = &coins; }

private:
    void OnEnable() override { coinsUiBehaviour->PushShow(true, CurrencyStack::ShowCoins); }
    void OnDisable() override { coinsUiBehaviour->Pop(CurrencyStack::ShowCoins); }

    ICurrencyUIBehaviour* coinsUiBehaviour = nullptr;
};

/// The same for a menu, which can let go of them as soon as the next scene starts to load.
class ShowCurrencyBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<ShowCurrencyBehaviour>& type);

    void Construct(ICurrencyUIBehaviour& coins) { coinsUiBehaviour = &coins; }
    void OnStartLoading() { StopShowing(); }

private:
    void OnEnable() override;
    void OnDisable() override { StopShowing(); }
    void StopShowing();

    ICurrencyUIBehaviour* coinsUiBehaviour = nullptr;
    bool isShowing = false;
};

}
