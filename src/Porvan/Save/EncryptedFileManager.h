#pragma once

#include <optional>
#include <string>

namespace Engine {
class FileStore;
struct Folders;
class ICipher;
class IKeyStore;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Save {

/// Texts in the persistent data folder, each as its initialisation vector and its cipher text, under a new key at
/// every write. Failures are logged, never thrown.
///
/// A file and its key cannot be replaced in one step. So the key store's entry, named like the file, is a run of keys,
/// newest first: the new key joins it before the file is replaced, and the others leave once the file is durable.
class EncryptedFileManager {
public:
    EncryptedFileManager(const Engine::Folders& folders, Engine::FileStore& files, Engine::ICipher& cipher,
                         Engine::IKeyStore& keyStore, LocalStorage& storage)
        : folders(folders), files(files), cipher(cipher), keyStore(keyStore), storage(storage) {}

    /// After a failure or a crash the file reads as before, or as `contents`.
    bool WriteToFile(const std::string& fileName, std::string_view contents);
    std::optional<std::string> LoadFromFile(const std::string& fileName);
    /// Moves the file and its keys out of the way of the next write, and keeps them. May be repeated after a failure.
    bool SetAside(const std::string& fileName);

private:
    std::string KeysToKeep(const std::string& fileName);
    std::string Decrypt(std::string_view bytes, std::string_view keys);

    const Engine::Folders& folders;
    Engine::FileStore& files;
    Engine::ICipher& cipher;
    Engine::IKeyStore& keyStore;
    LocalStorage& storage;
};

/// The same without encryption.
class FileManager {
public:
    FileManager(const Engine::Folders& folders, Engine::FileStore& files) : folders(folders), files(files) {}

    bool WriteToFile(const std::string& fileName, std::string_view contents);
    std::optional<std::string> LoadFromFile(const std::string& fileName);

private:
    const Engine::Folders& folders;
    Engine::FileStore& files;
};

}
