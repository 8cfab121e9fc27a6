#pragma once

#include "Engine/Core/Handle.h"

namespace Engine {
class Container;
class Template;
}

namespace OstrelScript {
struct UiSettings;
}

namespace Porvan {

/// The coins panel that floats over every scene or, with `hideCoins`, one that shows nothing.
void BindCurrencyDisplay(Engine::Container& container, const Engine::Handle<Engine::Template>& coinsDisplay,
                         bool hideCoins);
/// Every scene that shows the coins has a store for their plus button to open.
void BindStore(Engine::Container& container, const OstrelScript::UiSettings& uiSettings);
/// A level's menu with what it opens, its coins and its black screen.
void BindLevelMenus(Engine::Container& container, const OstrelScript::UiSettings& uiSettings);

}
