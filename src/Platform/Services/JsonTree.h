#pragma once

#include "Engine/Services/IBackend.h"

namespace Platform {

class Connection;

/// The backend's tree of JSON values, as rows of the table `nodes (path, json)`. A row lies over whatever the rows
/// above it say of its place, so that another process adds to the tree with a single INSERT.
namespace JsonTree {

/// The keys joined by '/'. Throws when one of them could be taken for a path.
std::string Join(const Engine::BackendPath& path);

void Write(Connection& sql, const Engine::BackendPath& path, const std::string& json);
/// A row that is not JSON reads as a text.
Engine::DataSnapshot Read(Connection& sql, const Engine::BackendPath& path);

}

}
