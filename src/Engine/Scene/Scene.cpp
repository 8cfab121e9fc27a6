/*
 * Takes objects from construction through injection to their first callbacks, with `stage`
 * deciding how far they may go. An instantiated template passes through Build, Admit and Release
 * in one call. Objects read from the scene file wait for Compose, which runs the installers first
 * and then injects and releases the whole scene together. End closes the scene once, and the
 * destructor relies on it before it deletes the objects.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/SceneReader.h"

namespace Engine {

Scene::Scene(std::string name, Container& parentScope, Assets& assets, ComponentLoop& loop)
    : name(std::move(name)), assets(assets), loop(loop), scope(std::make_unique<Container>(&parentScope, this)) {}

Scene::~Scene() {
    End();
    // Handles are emptied across all roots before the first delete, so none still points into a
    // root that has already gone.
    for (SceneObject* root : roots)
        root->ExpireAll();
    for (const SceneObject* root : std::exchange(roots, {}))
        delete root;
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    // The parent's scene takes precedence over the one that the call was made on.
    auto* object = new SceneObject(parent ? parent->GetScene() : *this, std::move(objectName));
    object->parent = parent;
    object->Siblings().push_back(object);
    object->InheritFromParent();
    return *object;
}

SceneObject& Scene::Instantiate(const Template& source, SceneObject* parent) {
    return Admit(Build(source, parent));
}

SceneObject& Scene::Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                                SceneObject* parent) {
    SceneObject& object = Build(source, parent);
    // The pose is set before Admit, so `Construct` and the first callbacks already see it.
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return Admit(object);
}

SceneObject* Scene::Find(std::string_view path) const {
    return SceneObject::FindAmong(roots, path);
}

void Scene::Compose(const std::function<void(Container&)>& install) {
    for (Installer* installer : FindComponents<Installer>(Inactive::Include))
        installer->InstallBindings(*scope);
    if (install)
        install(*scope);

    // From here Admit injects while Release still returns early. A component added by another's
    // `Construct` is thus injected at once, but gets its callbacks with the rest.
    stage = Stage::Injecting;
    scope->MakeEager();
    Admit(AllComponents());
    stage = Stage::Live;
    // The components are collected afresh, since injection may have added some.
    Release(AllComponents());
    scope->Initialize();
}

void Scene::End() {
    // The stage changes before any hook runs, so a nested call, or the destructor's call after an
    // explicit End, returns here.
    if (std::exchange(stage, Stage::Ended) == Stage::Ended)
        return;
    scope->Dispose();
    // Marking comes before the callbacks: objects already count as inactive in them, and SetActive
    // cannot wake one again.
    for (SceneObject* root : roots)
        root->MarkEnded();
    Component::End(AllComponents());
}

SceneObject& Scene::Build(const Template& source, SceneObject* parent) {
    SceneObject& object = CreateObject("", parent);
    Stage& objectStage = object.GetScene().stage;
    // Holds back injection in the object's scene while the template is half read. The former stage
    // is put back afterwards, so a template built during Injecting returns to Injecting and not to
    // Live.
    const Stage before = std::exchange(objectStage, Stage::Reading);
    try {
        ReadTemplate(source, object, assets);
    } catch (...) {
        objectStage = before;
        object.DestroyImmediate();
        throw;
    }
    objectStage = before;
    return object;
}

SceneObject& Scene::Admit(SceneObject& object) {
    std::vector<Component*> components;
    object.CollectComponents(components);
    try {
        Admit(components);
    } catch (...) {
        object.DestroyImmediate();
        throw;
    }
    return object;
}

void Scene::Admit(const std::vector<Component*>& components) {
    // Nothing is lost by returning: Compose, or the Admit that follows Build, collects these
    // components again.
    if (stage == Stage::Reading)
        return;
    for (Component* component : components)
        scope->InjectComponent(*component);
    Release(components);
}

void Scene::Release(const std::vector<Component*>& components) {
    if (stage != Stage::Live)
        return;
    // One whose injection was put off is released after it.
    for (Component* component : components)
        component->componentState.released = component->componentState.injected;
    Component::Reconcile(components);
}

std::vector<Component*> Scene::AllComponents() const {
    std::vector<Component*> all;
    // Depth first, an object's own components ahead of its children's.
    for (const SceneObject* root : roots)
        root->CollectComponents(all);
    return all;
}

}
