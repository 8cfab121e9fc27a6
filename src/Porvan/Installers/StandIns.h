#pragma once

// The least that lets a level run without floating texts.
namespace OstrelScript::StandIns {}
