/*
 * Builds scene objects from JSON in two passes. `Fill` walks the descriptions, calling itself for
 * children, templates and overrides. It makes the objects and components, notes their ids in the
 * scope of the file they stand in and queues the components with their nodes. `ReadFields` then
 * reads the queued fields and hands the GUIDs to the hook. Scopes and queues refer into the JSON,
 * so the documents must outlive the reader. The reader also has a current place, which is moved on
 * before each node so that errors name the right one.
 */
#include "Engine/Scene/SceneReader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/TemplateParameters.h"
#include "Engine/Serialization/ValueReader.h"
#include "Engine/Serialization/WrittenPlace.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Templates within templates can multiply a small file beyond any memory or stack.
constexpr int MaximumObjects = 100'000;
// Counts nested calls of `Fill`, not just children: an instance takes one level and the template's
// description within it another.
constexpr int MaximumDepth = 128;

constexpr std::array<std::string_view, 3> SceneMembers{"objects", "scenes", "$comment"};
constexpr std::array<std::string_view, 14> ObjectMembers{"name",       "position", "rotation",  "scale",  "components",
                                                         "children",   "$id",      "$template", "active", "layer",
                                                         "$overrides", "$guid",    "$comment",  "$with"};

/// "; the nearest is "knob"", of the ids that an override of this instance can name.
std::string NearestId(IdScope& inner, std::string_view id) {
    // Kept in a local, since `known` only views these strings.
    const std::vector<std::string> paths = inner.PathsWithin();
    const std::vector<std::string_view> known(paths.begin(), paths.end());
    const auto nearest = NearestPath(id, known);
    return nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "";
}

/// Where the template declares a parameter.
std::string DeclaredPlace(const Template& source, const std::string& parameter) {
    // A fresh scope over the description as the file has it, so that the place is that of the
    // declaration and not one in a filled-in copy. The parameter must be declared, as `at` throws
    // for a missing key.
    IdScope own{source.Root(), source.File()};
    own.holds = IdScope::Holds::AnObject;
    return FindWrittenPlace(own, source.Root().at("$parameters").at(parameter)).text;
}

/// Works in two passes, so that a link can point anywhere: first every object and component is made, then the fields
/// of the components are read.
class SceneReader {
public:
    // Keeps a reference to `root` and a view of `file`; both must outlive this object.
    SceneReader(const Json& root, std::string_view file, Assets& assets)
        : assets(assets), scopes{{root, file}}, reader(scopes.front(), {.assets = &assets}) {}

    void ReadScene(Scene& scene, std::vector<std::string>* buildOrder) {
        const Json& root = scopes.front().root;
        scopes.front().holds = IdScope::Holds::Objects;
        reader.Expect(root.is_object(), R"(an object with "objects")", root);
        for (const auto& [name, member] : root.items()) {
            // Without a `buildOrder`, "scenes" falls through to the next branch and is refused
            // like an unknown field.
            if (name == "scenes" && buildOrder)
                *buildOrder = reader.Read<std::vector<std::string>>(member);
            else if (name != "objects" && name != "$comment")
                reader.FailUnknown("field", name, "a scene", SceneMembers);
        }
        for (const Json& node : List(root, "objects"))
            Fill(scene.CreateObject(""), node, scopes.front());
        // Must come after the loop: a field of the first object may link to the last one.
        ReadFields();
    }

    void ReadTemplate(const Template& source, SceneObject& object) {
        IdScope& scope = scopes.front();
        scope.holds = IdScope::Holds::AnObject;
        // Another address than the template's own root means that parameters were filled in. The
        // scope then keeps the description as written beside the filled one.
        if (&scope.root != &source.Root())
            scope.unfilled = &source.Root();
        // Marks this template as open, so that one which includes it again, directly or through
        // others, is refused by `LoadTemplate`.
        openTemplates.push_back(&source);
        // Set before `Fill`, so that a "name" in the description can still replace it.
        object.SetName(source.Name());
        Fill(object, scopes.front().root, scopes.front());
        ReadFields();
    }

private:
    // A component waiting for the second pass, with the node to read and the scope in which its
    // links are looked up. An overridden component is queued more than once.
    struct Unread {
        Component& component;
        const RegisteredType& type;
        const Json& node;
        IdScope& scope;
    };

    // The GUID for one object or component. Each target has a single entry, whose GUID a later
    // mark replaces.
    struct Identity {
        SceneObject* owner;
        Object* target;
        Guid guid;
    };

    /// Applies a description to an object: a new one, or one of a template that is being overridden.
    void Fill(SceneObject& object, const Json& node, IdScope& scope) {
        reader.MoveTo(scope, node);
        reader.Expect(node.is_object(), "an object", node);
        // Counts calls, not distinct objects: an instance with one overridden child object counts
        // three times, for itself, for its template and for the override.
        if (++objectCount > MaximumObjects || ++depth > MaximumDepth)
            reader.Fail("too many objects, or nested too deeply");

        // Named before the template is read, so that errors in there can say which instance it is.
        if (auto name = reader.ReadMember<std::string>(node, "name"); name && !std::ranges::count(named, &object))
            object.SetName(std::move(*name));
        for (const auto& [name, member] : node.get_ref<const Json::object_t&>()) {
            if (std::ranges::find(ObjectMembers, name) == ObjectMembers.end())
                reader.FailUnknown("field", name, "a scene object", ObjectMembers);
        }

        // The order decides which value holds: first the template, then the overrides, then the
        // members of this node. A template with layer 2 in an instance with layer 3 ends up in
        // layer 3.
        IdScope* inner = node.contains("$template") ? &FillFromTemplate(object, node, scope) : nullptr;
        if (!inner && node.contains("$with"))
            reader.Fail(R"("$with" needs a "$template")");
        if (const Json* overrides = FindMember(node, "$overrides")) {
            if (!inner)
                reader.Fail(R"("$overrides" needs a "$template")");
            Override(*overrides, scope, *inner);
        }

        // The template and the overrides have moved the reader elsewhere, so it is brought back
        // before this node's own members are read.
        reader.MoveTo(scope, node);
        ReadOwnFields(object, node);
        ReadMarks(object, object, node, scope, inner);
        // Adds to the components that the template has already made; to change one of those takes
        // an override.
        for (const Json& component : List(node, "components"))
            AddComponent(object, component, scope);
        reader.MoveTo(scope, node);
        // Children share the scope of their parent, so an `$id` must be unique in the whole file
        // and not just among siblings.
        for (const Json& child : List(node, "children"))
            Fill(object.GetScene().CreateObject("", &object), child, scope);
        --depth;
    }

    IdScope& FillFromTemplate(SceneObject& object, const Json& node, IdScope& scope) {
        const Template& source = LoadTemplate(*FindMember(node, "$template"));
        // Asked before the template's name is set, since afterwards every instance would seem to
        // have a name of its own.
        const bool hasName = !object.Name().empty();
        if (!hasName)
            object.SetName(source.Name());

        const Json* description = &source.Root();
        const Json* arguments = FindMember(node, "$with");
        // A "$with" goes through `FillIn` even when the template declares no parameters, because
        // that is where unknown names are refused.
        if (arguments || description->contains("$parameters"))
            description = &FillIn(source, arguments);

        // The using scope becomes `outer`, so a link in the template that finds nothing there is
        // looked up in the file around it.
        IdScope& inner = scopes.emplace_back(*description, source.File(), &scope);
        inner.holds = IdScope::Holds::AnObject;
        if (description != &source.Root()) {
            inner.unfilled = &source.Root();
            inner.arguments = arguments;
        }
        inner.guidPrefix = scope.guidPrefix;
        // When the whole file is an instance, its template's ids count as the file's own through
        // `base`, and the prefix stays. Otherwise the prefix grows by the `$id`, or by the name if
        // there is none: "desk/" and the id "drawer" give "desk/drawer/".
        if (&node == &scope.root)
            scope.base = &inner;
        else
            inner.guidPrefix += reader.ReadMember<std::string>(node, "$id").value_or(object.Name()) + '/';

        openTemplates.push_back(&source);
        // Null keeps the pushes and pops in step for an instance without a name of its own; it
        // matches no object.
        named.push_back(hasName ? &object : nullptr);
        Fill(object, *description, inner);
        named.pop_back();
        openTemplates.pop_back();
        return inner;
    }

    const Template& LoadTemplate(const Json& mark) {
        const ValueReader::Step step(reader, mark);
        const std::string path(reader.ReadText(mark));
        const Template& source = reader.Placed([&]() -> Template& { return assets.Load<Template>(path); });
        // Holds just the chain of templates being applied now. One template may thus be used by
        // two siblings, but A within B within A fails.
        if (std::ranges::count(openTemplates, &source) > 0)
            reader.Fail(fmt::format("the template \"{}\" includes itself", path));
        return source;
    }

    /// The template's description with the instance's arguments, or its defaults, in place of its parameters. A
    /// value that does not fit is reported where it was written.
    const Json& FillIn(const Template& source, const Json* arguments) {
        const Json* declared = FindMember(source.Root(), "$parameters");
        if (arguments) {
            const ValueReader::Step step(reader, *arguments);
            reader.Expect(arguments->is_object(), "values by the names of parameters", *arguments);
            // If "$parameters" is not an object, nothing counts as declared and each argument is
            // refused.
            const bool declares = declared && declared->is_object();
            for (const auto& [name, value] : arguments->get_ref<const Json::object_t&>()) {
                if (declares && declared->contains(name))
                    continue;
                // Gathered only once an unknown name is found, for the error message.
                std::vector<std::string_view> known;
                if (declares) {
                    for (const auto& [parameter, unused] : declared->get_ref<const Json::object_t&>())
                        known.push_back(parameter);
                }
                const ValueReader::Step at(reader, value);
                reader.FailUnknown("parameter", name, source.File(), known);
            }
        }
        try {
            return source.WithArguments(arguments);
        } catch (const ParameterError& error) {
            // The fault lies in the instance's value if it gave one, and is reported there.
            // Otherwise it concerns the declaration, so the place in the template is named.
            if (const Json* given = arguments ? FindMember(*arguments, error.parameter) : nullptr) {
                const ValueReader::Step step(reader, *given);
                reader.Fail(error.what());
            }
            throw Error("{}: {}", DeclaredPlace(source, error.parameter), error.what());
        } catch (const std::exception& exception) {
            reader.Fail(exception.what());
        }
    }

    void Override(const Json& overrides, IdScope& scope, IdScope& inner) {
        reader.MoveTo(scope, overrides);
        reader.Expect(overrides.is_object(), "overrides by $id", overrides);
        for (const auto& [id, node] : overrides.get_ref<const Json::object_t&>()) {
            reader.MoveTo(scope, node);
            // An id that is not found and one of something written in place both give null here,
            // and so end in the error below. The id may be a path into nested instances, such as
            // "drawer/knob".
            Object* target = inner.FindWithin(id).value_or(IdScope::Entry()).object;
            // An override is applied like any description, but in the scope of the overriding
            // file, where its ids and links belong.
            if (auto* object = dynamic_cast<SceneObject*>(target))
                Fill(*object, node, scope);
            else if (auto* component = dynamic_cast<Component*>(target))
                Describe(*component, *assets.Types().Find(typeid(*component)), node, scope);
            else
                reader.Fail(fmt::format("the template has no object or component with the $id \"{}\"{}", id,
                                        NearestId(inner, id)));
        }
    }

    // Members that are absent leave the object as it is, which lets an override change one value
    // and keep the template's others.
    void ReadOwnFields(SceneObject& object, const Json& node) {
        Transform& transform = object.GetTransform();
        if (const auto position = reader.ReadMember<Vector3>(node, "position"))
            transform.SetLocalPosition(*position);
        if (const auto rotation = reader.ReadMember<Quaternion>(node, "rotation"))
            transform.SetLocalRotation(*rotation);
        if (const auto scale = reader.ReadMember<Vector3>(node, "scale"))
            transform.SetLocalScale(*scale);
        if (const auto active = reader.ReadMember<bool>(node, "active"))
            object.SetActive(*active);
        if (const auto layer = reader.ReadMember<int>(node, "layer"))
            reader.Placed([&] { object.SetLayer(*layer); });
    }

    void AddComponent(SceneObject& object, const Json& node, IdScope& scope) {
        reader.MoveTo(scope, node);
        const RegisteredType& type = reader.ReadType(node, "a component");
        if (!type.makeComponent)
            reader.Fail(type.name + " is not a component");
        // Attached first, because `Describe` asks the component for its owner.
        Describe(object.Attach(type.makeComponent()), type, node, scope);
    }

    // Serves new and overridden components alike. A template's entry is queued before that of its
    // override, so the override's fields are read later, over the template's.
    void Describe(Component& component, const RegisteredType& type, const Json& node, IdScope& scope) {
        reader.MoveTo(scope, node);
        reader.Expect(node.is_object(), "an object", node);
        ReadMarks(component.Owner(), component, node, scope, nullptr);
        if (const auto enabled = reader.ReadMember<bool>(node, "enabled"))
            component.SetEnabled(*enabled);
        unread.push_back({component, type, node, scope});
    }

    void ReadMarks(SceneObject& owner, Object& target, const Json& node, IdScope& scope, IdScope* inner) {
        if (const Json* id = FindMember(node, "$id")) {
            // The lookup adds an empty entry for a new id, so an object already in it means a
            // second use in this scope. Two instances of one template may repeat an id, as each
            // has a scope of its own.
            IdScope::Entry& entry = scope.ids[reader.ReadText(*id)];
            if (entry.object)
                reader.Fail(fmt::format("the $id {} is used twice", Engine::Describe(*id)));
            entry = {.object = &target, .home = &scope, .inner = inner};
        }
        if (const Json* mark = FindMember(node, "$guid")) {
            if (!assets.Types().GetGuidHook())
                reader.Fail("nothing here keeps GUIDs");
            // The index is that of the entry about to be added: the first target gets 0, the
            // second 1. A further mark on the first finds 0 again and replaces its GUID, so an
            // instance's mark holds over its template's.
            const auto [place, isNew] = identityIndex.try_emplace(&target, identities.size());
            if (isNew)
                identities.push_back({&owner, &target});
            identities[place->second].guid = ReadGuid(*mark, scope);
        }
    }

    /// Null, which says that the target is meant to have none, is the empty GUID.
    Guid ReadGuid(const Json& mark, const IdScope& scope) {
        if (mark.is_null())
            return {};
        // Within an instance the prefix goes in front, so "knob" becomes "desk/knob" in one and
        // "shelf/knob" in another, and the two do not share a name. Text that does not parse as a
        // GUID is turned into one by name.
        const std::string name = scope.guidPrefix + std::string(reader.ReadText(mark));
        return Guid::TryParse(name).value_or(Guid::FromName(name));
    }

    // A missing list is an empty one. The span points into the node's own array.
    std::span<const Json> List(const Json& node, std::string_view name) {
        const Json* list = FindMember(node, name);
        if (!list)
            return {};
        const ValueReader::Step step(reader, *list);
        reader.Expect(list->is_array(), "a list", *list);
        return list->get_ref<const Json::array_t&>();
    }

    void ReadFields() {
        // Goes in the order of queueing, on which overrides rely. Nothing may be added to `unread`
        // meanwhile, as growth would invalidate the loop.
        for (const auto& [component, type, node, scope] : unread) {
            reader.MoveTo(scope, node);
            reader.ReadObject(type, component, node, "enabled");
        }
        // The hook is set if there is any entry, since `ReadMarks` refuses a "$guid" without one.
        for (const auto& [owner, target, guid] : identities)
            assets.Types().GetGuidHook()(*owner, *target, guid);
        reader.Finish();
    }

    Assets& assets;
    // A deque, because scopes, entries and `unread` keep addresses of its elements, which adding
    // at the end leaves valid. Declared before `reader`, which is initialised with the first
    // scope.
    std::deque<IdScope> scopes;
    ValueReader reader;
    std::vector<const Template*> openTemplates;
    /// The open instances whose own name holds over their template's.
    std::vector<const SceneObject*> named;
    std::vector<Unread> unread;
    std::vector<Identity> identities;
    // Holds positions in `identities`, which stay right when that vector grows.
    std::unordered_map<const Object*, std::size_t> identityIndex;
    // Goes up with each `Fill` and not down again, unlike `depth`.
    int objectCount = 0;
    int depth = 0;
};

}

// Also accepts "$parameters", which `Fill` itself refuses: a template's description has had its
// parameters filled in by then.
bool IsObjectMember(std::string_view name) {
    return name == "$parameters" || std::ranges::find(ObjectMembers, name) != ObjectMembers.end();
}

void ReadScene(const std::string& file, Scene& scene, Assets& assets, std::vector<std::string>* buildOrder) {
    // Must outlive the reader below, whose scopes and queues refer into it.
    const Json root = ParseJson(assets.ReadFile(file), file);
    SceneReader(root, file, assets).ReadScene(scene, buildOrder);
}

void ReadTemplate(const Template& source, SceneObject& object, Assets& assets) {
    const Json* description = &source.Root();
    try {
        // No instance gives arguments here, so the parameters take their defaults.
        if (description->contains("$parameters"))
            description = &source.WithArguments(nullptr);
    } catch (const ParameterError& error) {
        // There is no reader yet to add the place to an error, so it is put in front by hand.
        throw Error("{}: {}", DeclaredPlace(source, error.parameter), error.what());
    } catch (const std::exception& exception) {
        throw Error("{}: {}", source.File(), exception.what());
    }
    SceneReader(*description, source.File(), assets).ReadTemplate(source, object);
}

}
