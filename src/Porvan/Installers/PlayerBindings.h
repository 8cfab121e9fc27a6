#pragma once

namespace Engine {
class Container;
}

namespace OstrelScript::Services {
struct AchievementAssets;
}

namespace Porvan {

namespace Energy {
struct EnergySettings;
}

/// What belongs to the player for the whole run: the save with its owners, the cloud save and the settings. The scope
/// must also offer the audio mixer.
void BindPlayerServices(Engine::Container& container, OstrelScript::Services::AchievementAssets& achievementAssets,
                        Energy::EnergySettings& energySettings);

}
