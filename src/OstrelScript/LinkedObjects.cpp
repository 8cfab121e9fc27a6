/*
 * Collects scene objects by walking reflected fields. Records and collections are descended into
 * recursively, while a link ends the descent: its target is turned into scene objects, but the
 * target's own fields are not walked, so objects that link to each other cause no endless loop.
 */
#include "OstrelScript/LinkedObjects.h"

#include "Engine/Scene/Component.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"

namespace OstrelScript {

using namespace Engine;

namespace {

struct LinkFinder {
    void VisitFields(const ClassInfo& type, void* object) {
        for (const FieldInfo& field : type.fields)
            Visit(*field.shape, field.In(object));
    }

    // A value of any other kind holds no link that is looked for, and is skipped.
    void Visit(const Shape& shape, void* value) {
        using enum Shape::Kind;
        if (shape.kind == Record) {
            VisitFields(shape.As<RecordShape>().info(), value);
        } else if (shape.kind == Link) {
            VisitTarget(shape.As<LinkShape>().get(value));
        } else if (shape.kind == List || shape.kind == Map || shape.kind == Optional) {
            const auto& collection = shape.As<CollectionShape>();
            collection.forEach(value, [&](void*, void* element) { Visit(*collection.element, element); });
        }
    }

    // A component counts as its owner, and a condition is asked for its own objects. A null link
    // fails every cast and adds nothing.
    void VisitTarget(const Object* target) {
        if (const auto* component = dynamic_cast<const Component*>(target)) {
            Add(&component->Owner());
        } else if (const auto* object = dynamic_cast<const SceneObject*>(target)) {
            Add(const_cast<SceneObject*>(object));
        } else if (const auto* condition = dynamic_cast<const ICondition*>(target)) {
            for (SceneObject* linked : condition->GetLinkedObjects())
                Add(linked);
        }
    }

    // Two links to components of one object give one entry; the order is that of first discovery.
    void Add(SceneObject* object) {
        if (std::ranges::find(found, object) == found.end())
            found.push_back(object);
    }

    LinkedObjects found;
};

}

LinkedObjects FindLinkedObjects(const ClassInfo& type, const void* object) {
    LinkFinder finder;
    // The shape accessors take a mutable pointer; the finder itself only reads through it.
    finder.VisitFields(type, const_cast<void*>(object));
    // A member is not moved implicitly on return, so without `std::move` the list would be copied.
    return std::move(finder.found);
}

}
