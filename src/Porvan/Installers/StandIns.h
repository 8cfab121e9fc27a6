#pragma once

#include "Engine/Core/Log.h"
#include "OstrelScript/IFloatingText.h"

// The least that lets a level run without floating texts.
namespace OstrelScript::StandIns {

class FloatingText final : public IFloatingText {
public:
    void Show(const std::string& term, Engine::Transform*) override { Engine::Log::Info("{}", term); }
};

}
