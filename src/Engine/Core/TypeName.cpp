/*
 * Shortens compiler-made type names for messages by cutting the namespace qualifiers out of the
 * text.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

namespace Engine {
namespace {

std::string WithoutNamespaces(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Drops the qualifier just copied, back to the last bracket, comma or space:
        // "std::vector<Engine::Object>" becomes "vector<Object>".
        if (name.substr(i, 2) == "::") {
            if (result.ends_with(')'))
                result.erase(result.rfind('('));
            else
                result.erase(result.find_last_of("<, ") + 1);
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

}

std::string TypeId::Name() const {
    std::string_view text = *signature; // "... [T = Name]"
    text.remove_prefix(text.find("T = ") + 4);
    text.remove_suffix(1);
    return WithoutNamespaces(text);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and then the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

}
