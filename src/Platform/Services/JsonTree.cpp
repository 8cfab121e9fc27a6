/*
 * Stores JSON values as rows and puts a subtree together from them again. Write replaces the rows
 * at and below a path by a single one. Read lays the rows above, at and below the path over each
 * other in one document, then cuts out the part that was asked for. Both pass the path through
 * Join, which turns away unfit keys before a statement runs.
 */
#include "Platform/Services/JsonTree.h"

#include "Platform/Services/Database.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace Platform::JsonTree {

using Engine::BackendPath;
using Json = nlohmann::json;

namespace {

// Copying and printing JSON recurse, so the depth of both paths and values is bounded.
constexpr int MostLevels = 32;
constexpr std::size_t LongestKey = 128;

bool IsKey(const std::string& key) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return !key.empty() && key.size() <= LongestKey && key != "." && key != ".." && std::ranges::all_of(key, isPlain);
}

std::optional<Json> Parse(const std::string& text) {
    bool tooDeep = false;
    // The last argument turns a syntax error into a discarded value instead of an exception. The
    // flag stays set once the depth was exceeded, so the result is refused even if the rest is
    // shallow.
    Json json = Json::parse(
        text, [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > MostLevels); }, false);
    if (tooDeep || json.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

// Makes the path as it goes: a missing key starts as null, and a null, number or text in the way
// becomes an object. The keys a and b turn the document 5 into {"a":{"b":null}}.
Json& Descend(Json& root, const std::vector<std::string>& keys) {
    Json* node = &root;
    for (const std::string& key : keys) {
        if (!node->is_object())
            *node = Json::object();
        node = &(*node)[key];
    }
    return *node;
}

/// Null and empty objects stand for nothing at all.
void Prune(Json& node) {
    if (!node.is_object())
        return;
    for (auto child = node.begin(); child != node.end();) {
        // Children go first, so that an object left without any vanishes too: {"a":{"b":null}}
        // ends as null.
        Prune(*child);
        child = child->is_null() ? node.erase(child) : std::next(child);
    }
    if (node.empty())
        node = nullptr;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> keys;
    std::istringstream stream(path);
    for (std::string key; std::getline(stream, key, '/');)
        keys.push_back(key);
    return keys;
}

std::string ToText(const Json& json) {
    // Bytes that are not UTF-8 are replaced, as dump would throw on them by default.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}

std::string Join(const BackendPath& path) {
    if (path.keys.size() > MostLevels || !std::ranges::all_of(path.keys, IsKey))
        throw Engine::Error("InvalidPath");
    return fmt::format("{}", fmt::join(path.keys, "/"));
}

void Write(Connection& sql, const BackendPath& path, const std::string& json) {
    if (!Parse(json))
        throw Engine::Error("InvalidJson");
    const std::string place = Join(path);
    sql.Transaction([&] {
        // The added slash keeps a/b from matching a/bc, while a/b itself and a/b/c match.
        sql.Run("DELETE FROM nodes WHERE instr(path || '/', ?1 || '/') = 1", {place});
        sql.Run("INSERT INTO nodes VALUES (?1, ?2)", {place, json});
    });
}

Engine::DataSnapshot Read(Connection& sql, const BackendPath& path) {
    Json root;
    // Shorter paths come first, so a row is laid over its ancestors and not wiped out by them:
    // {"b":1} at a, then 2 at a/b, gives {"b":2}.
    for (const Connection::Row& row : sql.Run("SELECT path, json FROM nodes WHERE instr(path || '/', ?1 || '/') = 1 "
                                              "OR instr(?1, path || '/') = 1 ORDER BY length(path)",
                                              {Join(path)})) {
        if (const auto keys = Split(row[0].text); keys.size() <= MostLevels)
            Descend(root, keys) = Parse(row[1].text).value_or(Json(row[1].text));
    }
    // Without a value at the path this makes a null node, so the snapshot reads null and has no
    // children.
    Json& node = Descend(root, path.keys);
    Prune(node);

    Engine::DataSnapshot snapshot{ToText(node)};
    if (node.is_object()) {
        for (const auto& [key, child] : node.items())
            snapshot.children.push_back({key, ToText(child)});
    }
    return snapshot;
}

}
