#pragma once

namespace Engine {
class Container;
class TypeRegistry;
}

// What tells a level's story: remarks, choices, dialogs and tasks.
namespace OstrelScript {

namespace Tasks {
class RegisterTaskBehaviour;
}

namespace Text {
struct TextSettings;
}

void RegisterStoryTypes(Engine::TypeRegistry& types);

/// Remarks, choices, the dialog and the monolog.
void BindTextServices(Engine::Container& container, Text::TextSettings& settings);
void BindTasks(Engine::Container& container, Tasks::RegisterTaskBehaviour& tasks);

}
