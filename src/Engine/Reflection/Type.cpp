/*
 * Builds and searches the member tables of described classes, and runs the handlers that data
 * attaches to events. Members taken from a base keep their own locating function and gain a step
 * in their path, so an address is found by walking from the object to the declaring class first.
 */
#include "Engine/Reflection/Type.h"

#include "Engine/Core/Error.h"

namespace Engine {
namespace {

// Gives the first match, or null. The pointer is into the vector, so it is good only until a
// member is added.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
void Inherit(std::vector<Member>& members, const std::vector<Member>& inherited, void* (*toBase)(void*)) {
    for (Member member : inherited) {
        // The new step goes in front because it is taken first: for C from B from A, a field of A
        // has the path B to A in B's table, and C to B, B to A in C's.
        member.path.steps.insert(member.path.steps.begin(), toBase);
        members.push_back(std::move(member));
    }
}

}

void* BasePath::Follow(void* object) const {
    for (const auto step : steps)
        object = step(object);
    return object;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    return FindByName(methods, methodName);
}

void ClassInfo::AddField(const char* fieldName, const Shape& shape, void* (*locate)(void*, std::ptrdiff_t),
                         std::ptrdiff_t member) {
    if (FindField(fieldName))
        throw Error("{} lists the field \"{}\" twice", name, fieldName);
    fields.push_back({fieldName, name + "." + fieldName, &shape, locate, member});
}

void ClassInfo::AddBase(const ClassInfo& base, void* (*toBase)(void*)) {
    Inherit(fields, base.fields, toBase);
    Inherit(methods, base.methods, toBase);
    // Errors should name the class being described, so inherited fields get its name in place of
    // the base's.
    for (FieldInfo& field : fields)
        field.fullName = name + "." + field.name;
    // A shorthand that the class chose before this call stays.
    if (shorthand.empty())
        shorthand = base.shorthand;
}

template <class T>
T ArgumentAs(const HandlerArgument& argument) {
    if (const T* value = std::get_if<T>(&argument))
        return *value;
    // Data may write 2 where 2.0 is meant. The other way round, a `float` for an `int`, throws, as
    // does a missing argument.
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&argument))
            return static_cast<float>(*whole);
    }
    throw Error("the handler needs an argument of type {}", TypeId::Of<T>().Name());
}

// The template is defined only in this source file, so a parameter of another type needs its own
// line here to link.
template bool ArgumentAs(const HandlerArgument&);
template int ArgumentAs(const HandlerArgument&);
template float ArgumentAs(const HandlerArgument&);
template std::string ArgumentAs(const HandlerArgument&);

void Handlers::Invoke(const HandlerArgument& value) const {
    for (const Handler& handler : list) {
        const bool hasOwnArgument = !std::holds_alternative<std::monostate>(handler.argument);
        // The call takes a `void*`, so it is given the start of the complete object; the `Object`
        // part may lie at another address.
        if (Object* target = handler.target.Get())
            handler.call(dynamic_cast<void*>(target), hasOwnArgument ? handler.argument : value);
    }
}

void Boxed::ThrowWrongType(TypeId expected) const {
    throw Error("expected {}, found {}", expected.Name(), value.has_value() ? TypeName(value.type()) : "nothing");
}

}
