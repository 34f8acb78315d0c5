// Player secrets: the key the server hands out when it creates a record, and how it is kept (only
// its SHA-256 hash is stored; a request's key is checked by comparing hashes in constant time).
#pragma once
#include <string>
#include <string_view>

namespace qs {

// A fresh key: 32 lowercase hexadecimal characters (128 bits) from the kernel's CSPRNG.
// Throws std::runtime_error when the kernel gives no random bytes.
std::string new_key();
// SHA-256 of the bytes, as 64 lowercase hexadecimal characters.
std::string sha256_hex(std::string_view bytes);
// Whether two strings are equal, taking the same time wherever they differ.
bool equal_constant_time(std::string_view a, std::string_view b);

}  // namespace qs
