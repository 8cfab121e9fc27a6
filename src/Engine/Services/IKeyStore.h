#pragma once

#include <optional>
#include <string>

namespace Engine {

/// Secrets by name (letters, digits, '.', '-' and '_'). A change is atomic, and durable when the call returns; after
/// one that throws, the entry is as before or as asked.
class IKeyStore {
public:
    virtual ~IKeyStore() = default;

    virtual std::optional<std::string> Load(const std::string& name) = 0;
    virtual void Store(const std::string& name, const std::string& secret) = 0;
    /// These two do nothing when there is no such entry.
    virtual void Remove(const std::string& name) = 0;
    /// Frees the name but keeps the secret, so that what it locks may still be recovered.
    virtual void SetAside(const std::string& name) = 0;
};

}
