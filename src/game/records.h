// Fixed-length records of little-endian 32-bit integers, as the settings and
// statistics files keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quill {

// The little-endian 32-bit integer at `bytes`, and one appended to `out`.
std::int32_t LoadInt32LE(const unsigned char* bytes);
void AppendInt32LE(std::string& out, std::int32_t value);

// Reads the whole file as 32-bit integers (a last partial integer is dropped).
// Empty when the file does not exist or cannot be read.
std::optional<std::vector<std::int32_t>> ReadInt32File(const std::string& path);

// Writes the integers from the start of the file, creating it when missing;
// the bytes of an existing file beyond them stay as they are.
// Returns false, with the reason in `error`, when the file cannot be written.
bool OverwriteInt32File(const std::string& path, std::span<const std::int32_t> values, std::string& error);

}  // namespace quill
