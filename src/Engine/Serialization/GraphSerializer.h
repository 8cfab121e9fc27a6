#pragma once

#include "Engine/Reflection/Type.h"

namespace Engine {

class Assets;

/// Stands between stored GUIDs and live objects.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;

    /// The GUID to write in place of the object, if it has one.
    virtual std::optional<Guid> CanReference(const Object& object) const = 0;
    /// Null for an unknown GUID, which leaves the link empty.
    virtual Object* TryResolveReference(const Guid& guid) const = 0;
};

/// Writes and reads described records with their type names, as indented JSON or as CBOR. Floats, NaN and 64-bit
/// integers come back exactly. A link is stored as a GUID, else as an asset path, else by value.
class GraphSerializer {
public:
    enum class Format { Json, Binary };

    struct Options {
        Format format = Format::Json;
        const IReferenceResolver* references = nullptr;
        /// For files that a later version may have written.
        bool ignoreUnknownFields = false;
        /// What errors call the input.
        std::string source = "data";
    };

    explicit GraphSerializer(Assets& assets) : assets(assets) {}

    template <class T>
    std::string Write(const T& value, const Options& options) const {
        return Write(ShapeOf<T>(), &value, options);
    }

    /// Throws an error that names the source and the place in it when the bytes do not hold a `T`.
    template <class T>
    T Read(std::string_view bytes, const Options& options) const {
        T value{};
        Read(ShapeOf<T>(), &value, bytes, options);
        return value;
    }

private:
    std::string Write(const Shape& shape, const void* value, const Options& options) const;
    void Read(const Shape& shape, void* value, std::string_view bytes, const Options& options) const;

    Assets& assets;
};

}
