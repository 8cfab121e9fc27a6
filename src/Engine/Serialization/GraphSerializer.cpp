/*
 * Writes a value by its shape as JSON or CBOR and reads it back, with a writer or a reader made
 * for the one call.
 */
#include "Engine/Serialization/GraphSerializer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Serialization/ValueReader.h"
#include "Engine/Serialization/ValueWriter.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string GraphSerializer::Write(const Shape& shape, const void* value, const Options& options) const {
    ValueWriter writer(assets.Types(), options.references);
    return options.format == Format::Json ? writer.ToText(shape, value, 2) : writer.ToCbor(shape, value);
}

void GraphSerializer::Read(const Shape& shape, void* value, std::string_view bytes, const Options& options) const {
    const Json root =
        options.format == Format::Json ? ParseJson(bytes, options.source) : ParseCbor(bytes, options.source);
    // Refers to `root`, which is therefore declared first and outlives both scope and reader.
    IdScope scope{root, options.source};
    ValueReader reader(scope, {&assets, options.references, options.ignoreUnknownFields});
    // A record without a "$type" is accepted as it is. One that has it must name this very shape,
    // as the addresses are compared.
    if (shape.kind == Shape::Kind::Record && root.contains("$type") && reader.ReadType(root).shape != &shape)
        reader.Fail(fmt::format("expected {}, found {}", shape.As<RecordShape>().info().name, Describe(root["$type"])));
    reader.Read(shape, value, root);
    reader.Finish();
}

}
