#pragma once

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Serialization/IdScope.h"

#include <span>

namespace Engine {

class IReferenceResolver;

/// Reads JSON into anything that has a shape, and keeps track of where it is for its errors. Scenes, assets, saves and
/// plain JSON all go through it. ValueReader.cpp holds the values and ValueReaderLinks.cpp the links.
class ValueReader {
public:
    struct Options {
        /// Null when the input can hold no links and no boxed values.
        Assets* assets = nullptr;
        const IReferenceResolver* references = nullptr;
        bool ignoreUnknownFields = false;
    };

    /// Makes a member or element of the node being read the place of errors while it lives.
    class Step {
    public:
        Step(ValueReader& reader, const Json& node);
        Step(const Step&) = delete;
        ~Step() { reader.steps.pop_back(); }

    private:
        ValueReader& reader;
    };

    ValueReader(IdScope& scope, const Options& options) : scope(&scope), at(&scope.root), options(options) {}

    /// Goes on at another node, in this file or another or an instance of a template. No `Step` may be alive.
    void MoveTo(IdScope& newScope, const Json& node);

    void Read(const Shape& shape, void* value, const Json& node);

    template <class T>
    T Read(const Json& node) {
        T value{};
        Read(ShapeOf<T>(), &value, node);
        return value;
    }

    /// Reads a member of `node` if it is there.
    template <class T>
    std::optional<T> ReadMember(const Json& node, std::string_view name) {
        const Json* member = FindMember(node, name);
        if (!member)
            return std::nullopt;
        const Step step(*this, *member);
        return Read<T>(*member);
    }

    /// Reads the fields of an object that stays where it is, and has `Finish` call its `OnLoaded`. The member
    /// `ownMember` is left to the caller.
    void ReadObject(const RegisteredType& type, Object& object, const Json& node, std::string_view ownMember = {});
    void Finish();

    /// The class that `$type` names. `expected`, "a component" say, is what an unknown name is told it should have
    /// been.
    const RegisteredType& ReadType(const Json& node, std::string_view expected = {});
    /// The text stays valid as long as the node.
    std::string_view ReadText(const Json& node);
    void Expect(bool isRight, std::string_view expected, const Json& found) const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails for a name that is not among `known`: "no field "sise" in Box; the nearest is "size"", or, when none is
    /// near, the names there are.
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name, std::string_view owner,
                                  std::span<const std::string_view> known) const;

    /// Runs something whose errors know nothing of the place.
    template <class Action>
    decltype(auto) Placed(Action action) const {
        try {
            return action();
        } catch (const std::exception& exception) {
            Fail(exception.what());
        }
    }

private:
    struct Place {
        const IdScope* scope;
        const Json* node;
    };

    struct Loaded {
        void* object;
        void (*onLoaded)(void*);
        Place place;
    };

    /// Where the innermost node being read was written.
    std::string PlaceText() const;
    Assets& GetAssets() const;

    void ReadInteger(const IntegerShape& shape, void* value, const Json& node);
    void ReadEnum(const IntegerShape& shape, void* value, const Json& node);
    double ReadDouble(const Json& node);
    float ReadFloat(const Json& node);
    Vector4 ReadParts(const Json& node, std::string_view names, Vector4 parts = {});
    Color ReadColor(const Json& node);
    void ReadCollection(const CollectionShape& shape, void* value, const Json& node);
    void ReadKey(const Shape& shape, void* key, const std::string& text);
    void ReadRecord(const ClassInfo& info, void* object, const Json& node, std::string_view ownMember = {});
    void ReadField(const FieldInfo& field, void* object, const Json& node);
    void ReadBoxed(Boxed& box, const Json& node);

    void ReadLink(const LinkShape& shape, void* link, const Json& node);
    void ReadReference(const LinkShape& shape, void* link, const Json& node);
    std::shared_ptr<Object> ReadInPlace(const LinkShape& shape, void* link, const Json& node);
    std::pair<const RegisteredType*, std::shared_ptr<Object>> Make(const LinkShape& shape, void* link,
                                                                   const Json& node);
    void Assign(const LinkShape& shape, void* link, Object* object, const std::shared_ptr<Object>& owner) const;
    Handler ReadHandler(const Json& node);

    IdScope* scope;
    /// The object, component or value that `MoveTo` went to, which is the place when there are no steps.
    const Json* at;
    Options options;
    std::vector<Place> steps;
    /// The field being read, which names the handles in a list.
    const FieldInfo* currentField = nullptr;
    std::vector<Loaded> loaded;
    /// Keeps what `loaded` points to, also when an override replaces it.
    std::vector<std::shared_ptr<Object>> kept;
};

}
