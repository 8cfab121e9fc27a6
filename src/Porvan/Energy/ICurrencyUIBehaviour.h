#pragma once

#include "Engine/Core/Log.h"

namespace Porvan::Energy {

/// Why the balance is on screen.
enum class CurrencyStack { Store, Animating, ShowBehaviour, ShowCoins, Daily };

/// A balance that shows for as long as anything asks for it.
class ICurrencyUIBehaviour {
public:
    virtual ~ICurrencyUIBehaviour() = default;

    /// The newest request decides whether the plus button is offered.
    virtual void PushShow(bool showButton, CurrencyStack stack) = 0;
    /// Withdraws the oldest request of that reason.
    virtual void Pop(CurrencyStack stack) = 0;
};

class EmptyCurrencyUI final : public ICurrencyUIBehaviour {
public:
    void PushShow(bool, CurrencyStack) override { Engine::Log::Info("EmptyCurrencyUI PUSH"); }
    void Pop(CurrencyStack) override { Engine::Log::Info("EmptyCurrencyUI POP"); }
};

}
