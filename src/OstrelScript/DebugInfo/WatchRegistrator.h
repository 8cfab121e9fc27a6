#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"
#include "OstrelScript/DebugInfo/IDebugInfoProvider.h"

namespace OstrelScript::DebugInfo {

/// Hands objects to a debugging view, and keeps them for it while none is listening.
class WatchRegistrator {
public:
    static void Register(IDebugInfoProvider& provider) {
        if (OnRegistration.HasSubscribers())
            OnRegistration.Raise(provider);
        else
            list.emplace_back(provider);
    }

    /// The handle of an object that is gone is empty.
    static const std::vector<Engine::Handle<IDebugInfoProvider>>& List() { return list; }
    static void ClearList() { list.clear(); }

    static inline Engine::Event<IDebugInfoProvider&> OnRegistration;

private:
    static inline std::vector<Engine::Handle<IDebugInfoProvider>> list;
};

}
