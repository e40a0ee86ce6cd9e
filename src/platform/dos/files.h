// File services of the suite: names looked up case-insensitively in their
// directory (a stored "QD.PRM" is found as "qd.prm"), the search of a file
// along a path variable, and reads of fixed-size blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::dos {

// Turns a stored or typed name (CP437) into a path: a backslash is a
// directory separator, and characters beyond ASCII become their UTF-8 form,
// the encoding of names on disk.
std::filesystem::path NameToPath(std::string_view name);
// A directory as the environment names it (already in the system's
// encoding): only a backslash becomes a directory separator.
std::filesystem::path EnvironmentPath(std::string_view value);

// Finds name (which may hold directories) below dir, matching each part of
// it case-insensitively against what the directory holds. An exact match is
// preferred; nullopt when nothing matches. An empty name finds nothing.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& dir,
                                              std::string_view name);

// Finds name in the current directory, or (a relative name only) in each
// directory of pathValue in order; directories are separated by ';' or ':'.
std::optional<std::filesystem::path> SearchFile(std::string_view name,
                                                std::string_view pathValue);

// The value of an environment variable, empty when unset.
std::string Environment(const char* name);

// I/O status numbers as the programs know them.
inline constexpr int kIoOk = 0;
inline constexpr int kIoFileNotFound = 2;
inline constexpr int kIoReadPastEnd = 100;
inline constexpr int kIoFileNotOpen = 103;

// A file opened read-only for reads of whole blocks.
class BlockFile {
 public:
  BlockFile() = default;
  ~BlockFile();
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;
  BlockFile(BlockFile&& other) noexcept;
  BlockFile& operator=(BlockFile&& other) noexcept;

  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // Reads block `number` (counted from 1) of out.size() bytes into out.
  // kIoOk, kIoFileNotOpen, or kIoReadPastEnd when the block is not there whole.
  int ReadBlock(std::int32_t number, std::span<std::uint8_t> out) const;

 private:
  int fd_ = -1;
};

}  // namespace platform::dos
