/*
 * Runs AES-256 in CBC mode through OpenSSL, and keeps named secrets as files. Both cipher
 * directions share one helper, which checks the lengths, runs OpenSSL's init, update and final
 * steps in that order and turns a failure into an Error. The key store holds no secrets in memory:
 * each call makes a checked path out of the name and hands the work to the FileStore.
 */
#include "Platform/Services/Secrets.h"

#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace Platform {

using Engine::Error;
using Engine::ICipher;

namespace {

constexpr std::size_t BlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Padding fills the last block and is added even to a full one, so 20 bytes encrypt to 32, and 16
// bytes also to 32. Decrypting strips it again.
std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != ICipher::KeySize || iv.size() != ICipher::IvSize)
        throw Error("The key or the initialisation vector has the wrong length");
    // OpenSSL counts in int. The block held back here keeps the padded length within int too.
    if (input.size() > INT_MAX - BlockSize)
        throw Error("The data is too long for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Room for the input and one block of padding, the most that either direction writes; cut to
    // the real length below.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int last = 0;
    // The calls must run in this order, and the first failure skips the rest. When decrypting, the
    // final step checks the padding, so cut or damaged data can fail there.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &last) != 1)
        throw Error(encrypt ? "The data cannot be encrypted" : "The data is damaged or has another key");
    // For 20 bytes the update writes 16 and the final step 16 more. Decrypting those 32 gives 16
    // and then 4.
    output.resize(body + last);
    return output;
}

}

std::string OpenSslCipher::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The null context and the strength 0 select OpenSSL's defaults. This variant takes the count
    // as a size_t, so it needs no narrowing to int.
    if (RAND_bytes_ex(nullptr, Out(bytes), count, 0) != 1)
        throw Error("No random bytes are to be had");
    return bytes;
}

std::string OpenSslCipher::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true);
}

std::string OpenSslCipher::Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return RunAes(encrypted, key, iv, false);
}

FileKeyStore::FileKeyStore(Engine::FileStore& files, const Engine::Folders& folders)
    : files(files), folder(folders.keys) {}

std::optional<std::string> FileKeyStore::Load(const std::string& name) {
    return files.Read(PathOf(name));
}

void FileKeyStore::Store(const std::string& name, const std::string& secret) {
    files.Write(PathOf(name), secret, Engine::FileStore::Access::OwnerOnly);
}

void FileKeyStore::Remove(const std::string& name) {
    files.Remove(PathOf(name));
}

void FileKeyStore::SetAside(const std::string& name) {
    files.SetAside(PathOf(name));
}

// Without a slash among the allowed characters, a name cannot lead out of the folder. Even ".."
// becomes the plain file name "...key".
std::string FileKeyStore::PathOf(const std::string& name) const {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, isAllowed))
        throw Error("\"{}\" cannot name a key", name);
    return fmt::format("{}/{}.key", folder, name);
}

}
