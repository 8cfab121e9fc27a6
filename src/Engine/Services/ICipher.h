#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// AES-256 in CBC mode with PKCS7 padding. Bytes travel as strings; a failure throws.
class ICipher {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;

    virtual ~ICipher() = default;

    /// Fit for keys.
    virtual std::string RandomBytes(std::size_t count) = 0;
    virtual std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) = 0;
    /// A wrong key passes the padding check about 4 times in 1,000: check the plain text too.
    virtual std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) = 0;
};

}
