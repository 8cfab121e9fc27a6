#pragma once

#include <string>
#include <string_view>
#include <vector>

// Both make objects and components and read their fields, and no more: injection and callbacks are the scene's part.
namespace Engine {

class Assets;
class Scene;
class SceneObject;
class Template;

/// Reads a scene file. Only a project file lists scenes; they are put in `buildOrder`.
void ReadScene(const std::string& file, Scene& scene, Assets& assets, std::vector<std::string>* buildOrder = nullptr);

/// Whether the description of an object, and so a template, may have this member: "name", "components" and so on.
bool IsObjectMember(std::string_view name);

/// Makes a new, empty object into an instance of a template.
void ReadTemplate(const Template& source, SceneObject& object, Assets& assets);

}
