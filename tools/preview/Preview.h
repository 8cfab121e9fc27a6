#pragma once

#include "Engine/App/Application.h"
#include "Engine/Container/Container.h"
#include "Engine/Input/InputDevices.h"
#include "Platform/Window/Window.h"

namespace Engine {
class Camera;
class SceneObject;
}

/// The whole game offscreen, on a fixed time step. Points are pixels of a screenshot, from its top left.
class Preview {
public:
    /// Saves and preferences go under `dataFolder`.
    Preview(glm::ivec2 size, const std::string& dataFolder);

    template <class T>
    T& Service() {
        return application.Scope().Resolve<T>();
    }

    /// "game", the name of a scene, or the path of a file that holds a scene or a template.
    void Open(const std::string& target);
    void LoadScene(const std::string& name);

    void Step(int frames);
    void Wait(float seconds);
    void Press(Engine::Vector2 point);
    void Move(Engine::Vector2 point);
    void Release();
    void Type(const std::string& text);
    void Strike(Engine::Key key);

    /// The first object whose path ends so, an active one if there is any.
    Engine::SceneObject& Find(const std::string& path);
    /// As `Find`, and the objects that hold it are active, so that what is done to it shows.
    Engine::SceneObject& FindHeld(const std::string& path);
    /// As `FindHeld`, and the object is active itself.
    Engine::SceneObject& FindShown(const std::string& path);
    /// Where the middle of an object that shows is.
    Engine::Vector2 PointOf(const std::string& path);

    /// Turns the camera about the shapes of the scene until they just fit.
    void Orbit(float yaw, float pitch);
    void Look(const Engine::Vector3& from, const Engine::Vector3& at);

    void Shoot(const std::string& file);
    /// What the camera sees, on a transparent background.
    void ShootIcon(const std::string& file, int side);

private:
    void OpenFile(const std::string& path);
    Engine::Camera& MainCamera();
    Engine::Vector2 ToScreen(Engine::Vector2 point);

    Platform::Window window;
    Engine::Application application;
    bool hasProject = false;
};
