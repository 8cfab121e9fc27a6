#pragma once

#include "OstrelScript/LevelSave/ILevelSave.h"

// The names that every saver of this layer needs.
namespace ZView {

using OstrelScript::LevelSave::IBeforeLoad;
using OstrelScript::LevelSave::ILevelSave;
using OstrelScript::LevelSave::LevelData;
using OstrelScript::SceneGuid::IGuidRepository;

}
