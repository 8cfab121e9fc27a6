/*
 * Writes and reads encrypted texts so that an interrupted write still leaves a key that fits the
 * file. WriteToFile stores the new key in front of the older ones, replaces the file and then
 * drops the older keys; LoadFromFile tries the stored keys in that order. A key held by
 * LocalStorage is used for reading only while the key store has no entry for the file. The plain
 * FileManager shares the path rule, but has neither keys nor retries.
 */
#include "Porvan/Save/EncryptedFileManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Engine/Services/ICipher.h"
#include "Engine/Services/IKeyStore.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Save {

namespace ZLog = OstrelScript::ZLog;
using Engine::Error;
using Engine::ICipher;
using OstrelScript::LogSys;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string PathOf(const Engine::Folders& folders, const std::string& fileName) {
    return folders.player + '/' + fileName;
}

/// Whether the work ran to its end; what stopped it is reported.
template <class Work>
bool Attempt(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        ZLog::Log(LogSys::Encrypt, exception.what());
        ZLog::LogException(exception);
        return false;
    }
}

/// A read that fails costs the player the save, so one hiccup of the disk is not believed.
template <class Read>
std::optional<std::string> ReadTwice(Read read) {
    try {
        // An empty result is an answer, not a failure, and is not retried. A second failure goes
        // to the caller.
        return read();
    } catch (const Error&) {
        return read();
    }
}

/// What a wrong key makes of a file is not UTF-8.
bool IsText(std::string_view bytes) {
    // No text encodes to a byte such as FF, so bytes that contain one cannot survive the round
    // trip.
    return Engine::EncodeUtf8(Engine::DecodeUtf8(bytes)) == bytes;
}

}

bool EncryptedFileManager::WriteToFile(const std::string& fileName, std::string_view contents) {
    std::string key;
    const bool isWritten = Attempt([&] {
        key = cipher.RandomBytes(ICipher::KeySize);
        const std::string iv = cipher.RandomBytes(ICipher::IvSize);
        const std::string bytes = iv + cipher.Encrypt(contents, key, iv);
        // With K1 in the store, the entry becomes K2 K1 before the file changes. If the run ends
        // before the file is replaced, Decrypt fails with K2 and goes on to K1. The reverse order
        // could leave a file whose key was never stored.
        keyStore.Store(fileName, key + KeysToKeep(fileName));
        files.Write(PathOf(folders, fileName), bytes);
    });
    if (isWritten) {
        // Should this fail, the next write drops the older keys.
        Attempt([&] { keyStore.Store(fileName, key); });
        // By now the store has an entry for the file, so LoadFromFile no longer asks for this key.
        storage.DeleteKey();
    }
    return isWritten;
}

// All of them: after a failed write there is no telling which version of the file would outlast a power cut.
std::string EncryptedFileManager::KeysToKeep(const std::string& fileName) {
    // An exception from the store passes through this method and stops the write before the entry
    // is overwritten.
    if (std::optional<std::string> keys = keyStore.Load(fileName))
        return *std::move(keys);
    try {
        return storage.Key();
    } catch (const Error&) {
        return {};
    }
}

std::optional<std::string> EncryptedFileManager::LoadFromFile(const std::string& fileName) {
    std::optional<std::string> text;
    Attempt([&] {
        const auto bytes = ReadTwice([&] { return files.Read(PathOf(folders, fileName)); });
        if (!bytes)
            return ZLog::Log(LogSys::Encrypt, "File not found");
        const auto keys = ReadTwice([&] { return keyStore.Load(fileName); });
        if (!keys && !storage.HasKey())
            return ZLog::Log(LogSys::Encrypt, "Key not found");
        text = Decrypt(*bytes, keys ? *keys : storage.Key());
    });
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

std::string EncryptedFileManager::Decrypt(std::string_view bytes, std::string_view keys) {
    if (bytes.size() <= ICipher::IvSize)
        throw Error("The file is too short");
    for (;; keys.remove_prefix(ICipher::KeySize)) {
        try {
            std::string text = cipher.Decrypt(bytes.substr(ICipher::IvSize), keys.substr(0, ICipher::KeySize),
                                              bytes.substr(0, ICipher::IvSize));
            if (!IsText(text))
                throw Error("The decrypted data is not text");
            return text;
        } catch (const Error&) {
            // The prefix is removed only while more than one key's length is left, so the cut
            // never passes the end. The last key's error is the one reported.
            if (keys.size() <= ICipher::KeySize)
                throw;
        }
    }
}

bool EncryptedFileManager::SetAside(const std::string& fileName) {
    return Attempt([&] {
        // The storage key is copied, not removed, so a repeat after a failure finds it again.
        if (storage.HasKey()) {
            const std::string former = fileName + ".former";
            keyStore.Store(former, storage.KeyText());
            keyStore.SetAside(former);
        }
        files.SetAside(PathOf(folders, fileName));
        keyStore.SetAside(fileName);
    });
}

bool FileManager::WriteToFile(const std::string& fileName, std::string_view contents) {
    const std::string path = PathOf(folders, fileName);
    try {
        files.Write(path, contents);
        return true;
    } catch (const Error& error) {
        Engine::Log::Error("Failed to write to {} with exception {}", path, error.what());
        return false;
    }
}

std::optional<std::string> FileManager::LoadFromFile(const std::string& fileName) {
    const std::string path = PathOf(folders, fileName);
    try {
        if (std::optional<std::string> text = files.Read(path))
            return text;
        throw Error("No such file");
    } catch (const Error& error) {
        Engine::Log::Error("Failed to read from {} with exception {}", path, error.what());
        return std::nullopt;
    }
}

}
