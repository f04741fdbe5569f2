// Fixed-length records of little-endian 32-bit integers, as the settings and
// statistics files keep them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// The little-endian 32-bit integer at `bytes`, and one appended to `out`.
std::int32_t LoadInt32LE(const unsigned char* bytes);
void AppendInt32LE(std::string& out, std::int32_t value);

// The first `count` integers of `bytes`; bytes missing at the end read as 0.
std::vector<std::int32_t> Int32Values(std::string_view bytes, std::size_t count);

// Writes the integers from the start of the file, creating it when missing;
// the bytes of an existing file beyond them stay as they are. Only a regular
// file is written, and a file created here that cannot be written is removed
// again. Returns false, with the reason in `error`, when the file cannot be
// written.
bool OverwriteInt32File(const std::string& path, std::span<const std::int32_t> values, std::string& error);

}  // namespace quill
