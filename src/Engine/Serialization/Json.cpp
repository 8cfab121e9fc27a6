/*
 * Parses JSON text and CBOR into trees and finds the way around them. Each parser first scans its
 * raw input for depth, without recursion, and only then hands it to nlohmann, whose exceptions
 * come out as Error with the source in front. PathTo turns a node's address into steps, and Follow
 * walks such steps down from a root.
 */
#include "Engine/Serialization/Json.h"

#include "Engine/Core/Error.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::size_t MaximumDepth = 128;

bool IsTextTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // An escaped quote never gets here, as the branch below skips whatever follows a
        // backslash. In "a\"[" the bracket therefore still counts as text.
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\';
        else if ((character == '[' || character == '{') && ++depth > MaximumDepth)
            return true;
        else if ((character == ']' || character == '}') && depth > 0)
            --depth;
    }
    return false;
}

/// Also refuses tags and open-ended items, which we never write and the parser follows by recursion.
bool IsCborTooDeep(std::string_view bytes) {
    enum Major { Bytes = 2, Text, Array, Map, Tag };
    // How many items are still to come at each open level, beginning with the one root item. For
    // the bytes 82 01 02, a list of two, it goes from 1 to 0 2, then 0 1, then 0 0, and both are
    // popped.
    std::vector<std::uint64_t> itemsLeft{1};
    std::size_t at = 0;
    while (!itemsLeft.empty() && at < bytes.size()) {
        const auto head = static_cast<unsigned char>(bytes[at++]);
        const int major = head >> 5;
        std::uint64_t count = head & 31;
        if (major == Tag || count > 27)
            return true;
        if (count >= 24) {
            // 24 to 27 mean that the number follows in 1, 2, 4 or 8 bytes, highest first; substr
            // takes fewer when the input ends early.
            const std::string_view argument = bytes.substr(at, std::size_t{1} << (count - 24));
            at += argument.size();
            count = 0;
            for (const char byte : argument)
                count = count << 8 | static_cast<unsigned char>(byte);
        }
        // A larger count could not be met by the input anyway, and the limit keeps the sums below
        // from overflowing.
        count = std::min<std::uint64_t>(count, bytes.size());

        --itemsLeft.back();
        if (major == Bytes || major == Text)
            at += count;
        else if (major == Array || major == Map)
            itemsLeft.push_back(major == Map ? 2 * count : count);
        // The root's entry counts too, so 127 containers may nest and the 128th is refused.
        if (itemsLeft.size() > MaximumDepth)
            return true;
        while (!itemsLeft.empty() && itemsLeft.back() == 0)
            itemsLeft.pop_back();
    }
    return false;
}

template <class Parse>
Json Parsed(std::string_view source, bool isTooDeep, Parse parse) {
    if (isTooDeep)
        throw Error("{}: malformed or nested too deeply", source);
    try {
        return parse();
    } catch (const Json::exception& exception) {
        const std::string_view message = exception.what(); // "[json.exception.kind.number] message"
        throw Error("{}: {}", source, message.substr(message.find(' ') + 1));
    }
}

}

Json ParseJson(std::string_view text, std::string_view source) {
    return Parsed(source, IsTextTooDeep(text), [text] { return Json::parse(text); });
}

Json ParseCbor(std::string_view bytes, std::string_view source) {
    return Parsed(source, IsCborTooDeep(bytes), [bytes] { return Json::from_cbor(bytes); });
}

const Json* FindMember(const Json& node, std::string_view name) {
    const auto found = node.find(name);
    return found == node.end() ? nullptr : &*found;
}

std::optional<JsonPath> PathTo(const Json& root, const Json& node) {
    if (&root == &node)
        return JsonPath();
    const auto within = [&](auto step, const Json& child) -> std::optional<JsonPath> {
        std::optional<JsonPath> path = PathTo(child, node);
        // Steps are put in front as the recursion returns, so the path reads from the root: the 7
        // in {"a": [5, 7]} gives "a", 1.
        if (path)
            path->insert(path->begin(), step);
        return path;
    };
    if (root.is_object()) {
        for (const auto& [name, child] : root.get_ref<const Json::object_t&>()) {
            if (auto path = within(std::string_view(name), child))
                return path;
        }
    } else if (root.is_array()) {
        for (std::size_t i = 0; i < root.size(); ++i) {
            if (auto path = within(i, root[i]))
                return path;
        }
    }
    return std::nullopt;
}

const Json& Follow(const Json& root, const JsonPath& path) {
    const Json* node = &root;
    for (const auto& step : path) {
        if (const auto* name = std::get_if<std::string_view>(&step))
            node = &node->at(*name);
        else
            node = &node->at(std::get<std::size_t>(step));
    }
    return *node;
}

std::string Describe(const Json& node) {
    if (node.is_object())
        return "an object";
    if (node.is_array())
        return fmt::format("a list of {}", node.size());
    // Invalid UTF-8 would make dump throw by default; replacing it lets the real error be
    // reported.
    return node.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 60);
}

}
