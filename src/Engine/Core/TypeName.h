#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Identifies a C++ type. Unlike `typeid` it works on types that are only declared.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        return TypeId(&signatureOf<std::remove_cv_t<T>>);
    }

    /// The name without namespaces, for messages. Never stored: files use registered names.
    std::string Name() const;

    auto operator<=>(const TypeId&) const = default;

private:
    explicit TypeId(const char* const* signature) : signature(signature) {}

    template <class T>
    static constexpr const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class T>
    static constexpr const char* signatureOf = Signature<T>();

    const char* const* signature;
};

/// The name of a run-time type without namespaces, for messages.
std::string TypeName(const std::type_info& type);

}
