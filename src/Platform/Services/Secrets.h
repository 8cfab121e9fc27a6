/*
 * Implements the engine's cipher and key store interfaces, the one with OpenSSL and the other with
 * files. The two do not know each other: the key store writes the bytes it is given, so a caller
 * who wants them encrypted does that first.
 */
#pragma once

#include "Engine/Services/ICipher.h"
#include "Engine/Services/IKeyStore.h"

namespace Engine {
class FileStore;
struct Folders;
}

namespace Platform {

// Keeps no state between calls: the caller brings the key and the initialisation vector each time,
// and must keep both to decrypt later.
class OpenSslCipher final : public Engine::ICipher {
public:
    std::string RandomBytes(std::size_t count) override;
    std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) override;
    std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) override;
};

/// One owner-only file of raw bytes for each entry, in the keys folder.
class FileKeyStore final : public Engine::IKeyStore {
public:
    // Keeps a reference to `files`, which must outlive the store, but its own copy of the folder's
    // path.
    FileKeyStore(Engine::FileStore& files, const Engine::Folders& folders);

    std::optional<std::string> Load(const std::string& name) override;
    void Store(const std::string& name, const std::string& secret) override;
    void Remove(const std::string& name) override;
    void SetAside(const std::string& name) override;

private:
    std::string PathOf(const std::string& name) const;

    Engine::FileStore& files;
    std::string folder;
};

}
