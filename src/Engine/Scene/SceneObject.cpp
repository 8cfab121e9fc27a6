/*
 * Maintains the object tree: links between parents and children, ownership of components, searches
 * and the order of destruction. Whether an object is active is cached in `activeInHierarchy`,
 * which combines its own flag, its end and its parent's state. InheritFromParent writes that value
 * down the tree, and ReconcileComponents does so when it is out of date and then makes the
 * callbacks due. Searches hand a picker function down the tree until it returns something other
 * than null.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/ComponentLoop.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

InstanceId NewInstanceId() {
    static InstanceId last = 0;
    // After the largest int the count restarts at 1, which avoids overflow and keeps 0 and
    // negative values out of use.
    return last = last == std::numeric_limits<InstanceId>::max() ? 1 : last + 1;
}

SceneObject::SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)), id(NewInstanceId()) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : children)
        delete child;
    // Components go in the reverse of the order in which they were attached, after the children
    // have gone.
    for (const Component* component : std::views::reverse(components))
        delete component;
}

std::string SceneObject::Path() const {
    if (!name.empty())
        return parent ? parent->Path() + '/' + name : name;
    // As a scene file writes an object without a name.
    const int index = SiblingIndex();
    return parent ? fmt::format("{}.children[{}]", parent->Path(), index) : fmt::format("objects[{}]", index);
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31)
        throw Error("expected a layer from 0 to 31, found {}", newLayer);
    layer = newLayer;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    // Below an inactive parent this changes nothing yet: the flag is stored, and takes effect when
    // the parent becomes active.
    ReconcileComponents();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent || ended)
        return;
    // Refuses a move that would close a loop, including an object placed under itself.
    if (newParent && newParent->IsSelfOrBelow(*this))
        throw Error("{} cannot become a child of {}", Path(), newParent->Path());

    // The world pose is read before the move, while the old parent still determines it.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.Scale();
    MoveTo(newParent ? *newParent->scene : *scene, newParent);
    if (keepWorldPose) {
        transform.SetPositionAndRotation(position, rotation);
        // The local scale is the world scale divided by the new parent's: 6 under a parent of 2
        // becomes 3.
        transform.SetLocalScale(parent ? DivideOrZero(scale, parent->transform.Scale()) : scale);
    }
    // Comes last, so that callbacks see the new parent and the final pose.
    ReconcileComponents();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // The index counts the siblings without this object: in [A, B, C], moving A to 1 gives [B, A,
    // C], and 99 puts it last. An object already taken off the list is not put back.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsSelfOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrBelow(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindAmong(children, path);
}

SceneObject* SceneObject::FindAmong(std::span<SceneObject* const> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->name != path.substr(0, slash))
            continue;
        // For "Desk/Drawer" this looks for "Drawer" below each "Desk" in turn, so a first "Desk"
        // without a drawer does not hide a second one. Without a slash the first match is the
        // answer.
        if (SceneObject* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void SceneObject::Destroy() {
    scene->loop.DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    // Objects below a destroyed one are marked too, so destroying one of them from a callback
    // stops here and its memory gets no second owner.
    if (ended)
        return;
    MarkEnded();
    std::vector<Component*> all;
    CollectComponents(all);
    Component::End(all);
    // The handles are emptied after the callbacks, which can therefore still use them.
    ExpireAll();
    // Unlinking leaves FreeLater as the one owner. The children stay linked to this object and are
    // deleted with it.
    std::erase(Siblings(), this);
    scene->loop.FreeLater(std::unique_ptr<SceneObject>(this));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->componentState.owner = this;
    // From here the object owns the component through a plain pointer, and its destructor deletes
    // it.
    return *components.emplace_back(component.release());
}

// Stops at the first result that is not null. Collect returns null on purpose, so that the walk
// covers the whole list. The result comes from a `T*` and must be cast back to that same type.
void* SceneObject::FindComponent(Picker pick, void* context) const {
    for (Component* component : components) {
        if (void* found = pick(*component, context))
            return found;
    }
    return nullptr;
}

void* SceneObject::FindBelow(Picker pick, Inactive inactive, void* context) const {
    // The whole branch can be skipped, because nothing below an inactive object is active.
    if (inactive == Inactive::Skip && !activeInHierarchy)
        return nullptr;
    void* found = FindComponent(pick, context);
    for (std::size_t i = 0; !found && i < children.size(); ++i)
        found = children[i]->FindBelow(pick, inactive, context);
    return found;
}

void SceneObject::ThrowMissing(TypeId type) const {
    throw Error("{} has no {}", Path(), type.Name());
}

void SceneObject::Admit(Component& component) {
    try {
        scene->Admit({&component});
    } catch (...) {
        // Ends just the component that failed; the object and its other components stay.
        component.DestroyImmediate();
        throw;
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    // The answer depends on the present parent and scene, so a caller that changes either must
    // leave the old list first.
    return parent ? parent->children : scene->roots;
}

// Leaves this object's own `activeInHierarchy` as it was. ReconcileComponents compares that old
// value with the new parent's state, and would miss the change if it were updated here.
void SceneObject::MoveTo(Scene& newScene, SceneObject* newParent) {
    std::erase(Siblings(), this);
    scene = &newScene;
    parent = newParent;
    Siblings().push_back(this);
    transform.MarkStale();
    for (SceneObject* child : children)
        child->InheritFromParent();
}

void SceneObject::InheritFromParent() {
    // A root keeps its scene; a child takes its parent's, so a whole branch changes scene
    // together.
    if (parent)
        scene = parent->scene;
    activeInHierarchy = activeSelf && !ended && (!parent || parent->activeInHierarchy);
    for (SceneObject* child : children)
        child->InheritFromParent();
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const {
    all.insert(all.end(), components.begin(), components.end());
    for (const SceneObject* child : children)
        child->CollectComponents(all);
}

void SceneObject::ReconcileComponents() {
    // When the result is the same as before, no callback is due and the branch is not walked.
    if (activeInHierarchy == (activeSelf && !ended && (!parent || parent->activeInHierarchy)))
        return;
    InheritFromParent();
    std::vector<Component*> all;
    CollectComponents(all);
    Component::Reconcile(all);
}

// Sets flags alone and makes no callbacks; the callers run Component::End afterwards, when the
// whole branch already reads as ended.
void SceneObject::MarkEnded() {
    ended = true;
    activeInHierarchy = false;
    for (SceneObject* child : children)
        child->MarkEnded();
}

void SceneObject::ExpireAll() {
    Expire();
    transform.Expire();
    for (Component* component : components)
        component->Expire();
    for (SceneObject* child : children)
        child->ExpireAll();
}

}
