/*
 * Reads links between objects, and handlers that call a method on one, from JSON. ReadLink picks
 * the form by what the node holds: null, "$ref", "$asset", "$guid", or else a description in
 * place. The forms end in Assign, where the link's own shape accepts or refuses the object, though
 * a "$ref" may settle on a relative of its target instead. References and descriptions share the
 * `made` records of a scope, so an object with an "$id" is made once, whether its description or a
 * link to it is met first.
 */
#include "Engine/Serialization/ValueReader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/Serialization/WrittenPlace.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// What a link to a scene object or component may stand for, nearest first.
std::vector<Object*> Relatives(Object& target) {
    const auto* component = dynamic_cast<Component*>(&target);
    SceneObject* owner = component ? &component->Owner() : dynamic_cast<SceneObject*>(&target);
    if (!owner)
        return {};
    std::vector<Object*> relatives{owner, &owner->GetTransform()};
    // Components join only when the target is the scene object itself. A link to one component can
    // therefore reach its owner and the transform, but not the other components beside it.
    if (!component)
        relatives.insert(relatives.end(), owner->Components().begin(), owner->Components().end());
    return relatives;
}

/// Takes the leading "../" off a path, and counts them.
std::size_t TakeOutward(std::string_view& path) {
    // "../../desk" gives 2 and leaves "desk" in the caller's view; a path without the prefix gives
    // 0 and stays as it was.
    std::size_t count = 0;
    for (; path.starts_with(IdScope::Outward); ++count)
        path.remove_prefix(IdScope::Outward.size());
    return count;
}

// Gives null when there are fewer scopes than steps, which NearestId takes as having nothing to
// suggest.
IdScope* Outward(IdScope* scope, std::size_t steps) {
    for (; steps > 0 && scope; --steps)
        scope = scope->outer;
    return scope;
}

/// "; the nearest is "desk/drawer"", of the paths that a link written as `written` in `place` could follow.
std::string NearestId(IdScope* place, std::string_view written) {
    std::string_view path = written;
    IdScope* from = Outward(place, TakeOutward(path));
    if (!from)
        return "";
    const std::vector<std::string> paths = from->Paths();
    const std::vector<std::string_view> known(paths.begin(), paths.end());
    const auto nearest = NearestPath(path, known);
    // The part of `written` that TakeOutward removed is put back before the suggestion, so
    // "../dask" is answered with "../desk" and can be pasted as it stands.
    return nearest ? fmt::format("; the nearest is \"{}{}\"", written.substr(0, written.size() - path.size()), *nearest)
                   : "";
}

// The cast from `void*` adjusts nothing, so the pointer must be that of the SceneObject itself.
// ReadHandler picks this function only for a candidate that is one.
void SetActive(void* object, const HandlerArgument& active) {
    static_cast<SceneObject*>(object)->SetActive(ArgumentAs<bool>(active));
}

}

void ValueReader::ReadLink(const LinkShape& shape, void* link, const Json& node) {
    if (shape.setFieldName && currentField)
        shape.setFieldName(link, currentField->fullName.c_str());

    if (node.is_null()) {
        Assign(shape, link, nullptr, nullptr);
    } else if (FindMember(node, "$ref")) {
        Expect(node.size() == 1, R"(nothing beside "$ref")", node);
        ReadReference(shape, link, node);
    } else if (const Json* path = FindMember(node, "$asset")) {
        Expect(node.size() == 1, R"(nothing beside "$asset")", node);
        const std::string file(ReadText(*path));
        Assets& assets = GetAssets();
        // The link itself is the one test of its class; a missing file leaves it empty.
        const auto fits = [&](Object& candidate) {
            const bool isRight = shape.assign(link, &candidate, nullptr);
            shape.assign(link, nullptr, nullptr);
            return isRight;
        };
        const std::shared_ptr<Asset> asset = Placed([&] { return assets.LoadShared(file, fits); });
        // Assets may link in a circle, and last for the whole run anyway.
        Assign(shape, link, asset.get(), shape.mustOwn ? asset : nullptr);
    } else if (const Json* guid = FindMember(node, "$guid"); guid && node.size() == 1) {
        // Reached only when "$guid" stands alone; beside other members it does not make the node a
        // link, and the node is read in place. Without a resolver, or when the resolver finds
        // nothing, the link is set to null and no error is raised here.
        const auto wanted = Read<Guid>(*guid);
        Assign(shape, link, options.references ? options.references->TryResolveReference(wanted) : nullptr, nullptr);
    } else {
        const std::shared_ptr<Object> object = ReadInPlace(shape, link, node);
        Assign(shape, link, object.get(), object);
    }
}

void ValueReader::Assign(const LinkShape& shape, void* link, Object* object,
                         const std::shared_ptr<Object>& owner) const {
    // An owning link needs a share in the object, and a bare pointer from a "$ref" or "$guid" has
    // none to give. This is tested first so that the message speaks of the link and not of the
    // class.
    if (object && shape.mustOwn && !owner)
        Fail(fmt::format("expected a {} written in place, found a link", shape.target().Name()));
    if (!shape.assign(link, object, owner))
        Fail(fmt::format("expected {}, found {}", shape.target().Name(), TypeName(typeid(*object))));
}

void ValueReader::ReadReference(const LinkShape& shape, void* link, const Json& node) {
    const Json& mark = *FindMember(node, "$ref");
    const std::string_view id = ReadText(mark);
    const std::optional<IdScope::Entry> entry = scope->Find(id);
    if (!entry) {
        // A link handed to a template was pointed outward once for each instance on the way, so it was written that
        // many scopes out.
        const Json* written = FindMember(*FindWrittenPlace(*scope, node).node, "$ref");
        const std::string_view asWritten = ReadText(written ? *written : mark);
        std::string_view filled = id, unpointed = asWritten;
        const std::size_t outward = TakeOutward(filled), outwardAsWritten = TakeOutward(unpointed);
        // The difference is the number of scopes that the link was handed through. With an id of
        // "../../desk" that was written as "desk", the names to suggest are those seen two scopes
        // out.
        IdScope* place = Outward(scope, outward > outwardAsWritten ? outward - outwardAsWritten : 0);
        Fail(fmt::format("nothing has the $id \"{}\"{}", asWritten, NearestId(place, asWritten)));
    }

    if (entry->written) {
        // The target has a description still to be read or already recorded. Its own ids and links
        // count from the scope that holds it, so that scope is in force while it is read, and the
        // linking one is put back after the step has ended.
        IdScope* const linking = std::exchange(scope, entry->home);
        std::shared_ptr<Object> object;
        {
            const Step step(*this, *entry->written);
            object = ReadInPlace(shape, link, *entry->written);
        }
        scope = linking;
        // An incomplete object is one whose ReadObject is still running further up the stack, so
        // this link lies inside the object it wants to own. A link that does not own may point at
        // such a half-read object.
        if (shape.mustOwn && !entry->home->made[entry->written].isComplete)
            Fail(fmt::format("\"{}\" cannot contain itself", id));
        return Assign(shape, link, object.get(), shape.mustOwn ? object : nullptr);
    }

    // The object itself is tried before its relatives. If none fits, the Assign below fails with
    // the class of the object that was named; an owning link goes straight there and is refused
    // for want of an owner.
    if (!shape.mustOwn && !shape.assign(link, entry->object, nullptr)) {
        for (Object* relative : Relatives(*entry->object)) {
            if (shape.assign(link, relative, nullptr))
                return;
        }
    }
    Assign(shape, link, entry->object, nullptr);
}

std::shared_ptr<Object> ValueReader::ReadInPlace(const LinkShape& shape, void* link, const Json& node) {
    // The description is copied unread, together with the file it came from, so a Template keeps
    // its own JSON apart from the node being read.
    if (shape.target() == TypeId::Of<Template>()) {
        Expect(node.is_object(), R"(a template or its "$asset")", node);
        return std::make_shared<Template>(std::make_shared<const Json>(node), std::string(scope->file));
    }

    IdScope::Made unnamed;
    // The record is keyed by the node's address, and without an "$id" it is a local one that lasts
    // for this call. The reference is held while ReadObject runs, which can add records to the
    // same scope.
    IdScope::Made& made = node.contains("$id") ? scope->made[&node] : unnamed;
    if (!made.object) {
        const auto [type, object] = Make(shape, link, node);
        // Recorded before the fields are read, so that a link from inside the object back to it
        // finds this one and does not start a second reading.
        made.object = object;
        if (type->Class()->onLoaded)
            kept.push_back(object);
        ReadObject(*type, *object, node);
        made.isComplete = true;
    }
    return made.object;
}

std::pair<const RegisteredType*, std::shared_ptr<Object>> ValueReader::Make(const LinkShape& shape, void* link,
                                                                            const Json& node) {
    const TypeRegistry& types = GetAssets().Types();
    const Json* name = FindMember(node, "$type");
    // A name that is not registered itself is tried as that of a group of instances, and the first
    // whose new object fits the link is taken. The trial leaves the link set, and the caller
    // assigns the same object again.
    if (name && !types.Find(ReadText(*name))) {
        for (const RegisteredType* instance : types.InstancesOf(ReadText(*name))) {
            const std::shared_ptr<Object> object = instance->makeObject ? instance->makeObject() : nullptr;
            if (object && shape.assign(link, object.get(), object))
                return {instance, object};
        }
    }

    const RegisteredType* type =
        name ? &ReadType(node, "a kind of " + shape.target().Name()) : types.DefaultFor(shape.target());
    if (!type || !type->makeObject)
        Fail(fmt::format(R"(expected the "$ref", "$asset" or "$type" of a {}, found {})", shape.target().Name(),
                         name ? type->name + ", which cannot be written in place" : Describe(node)));
    return {type, type->makeObject()};
}

Handler ValueReader::ReadHandler(const Json& node) {
    const auto target = ReadMember<Handle<Object>>(node, "target");
    const auto name = ReadMember<std::string>(node, "method");
    const Json* argument = FindMember(node, "argument");
    // Counting the members also refuses unknown ones: exactly three with an argument, two without.
    if (!target || !*target || !name || node.size() != (argument ? 3 : 2))
        Fail(R"(expected a "target", a "method" and at most an "argument")");

    Handler handler{*target};
    // Integers are asked for before numbers in general, because is_number holds for them too: 3
    // becomes an int and 3.0 a float. What is left is read as text.
    if (argument && argument->is_boolean())
        handler.argument = Read<bool>(*argument);
    else if (argument && argument->is_number_integer())
        handler.argument = Read<int>(*argument);
    else if (argument && argument->is_number())
        handler.argument = Read<float>(*argument);
    else if (argument)
        handler.argument = Read<std::string>(*argument);

    std::vector<Object*> candidates = Relatives(**target);
    // The target goes first, so its own method wins over one of the same name on a relative.
    candidates.insert(candidates.begin(), target->Get());
    for (Object* candidate : candidates) {
        handler.target = candidate;
        // Looked up by the candidate's dynamic type. The handler keeps a pointer to the
        // MethodInfo, so the registry has to outlive it.
        const RegisteredType* type = GetAssets().Types().Find(typeid(*candidate));
        if (const MethodInfo* method = type ? type->Class()->FindMethod(*name) : nullptr)
            handler.call = [method](void* object, const auto& value) {
                method->call(method->path.Follow(object), value);
            };
        else if (*name == "SetActive" && dynamic_cast<SceneObject*>(candidate))
            handler.call = &SetActive;
        if (handler.call)
            return handler;
    }
    Fail(fmt::format("no method \"{}\" in {}", *name, (*target)->DebugName()));
}

}
