// Files and folders as the macro language uses them: files opened for reading, writing or
// appending, the directory search, copies, moves and folders. Names are code page 932; each
// system turns them into its own at its edge, where "\" that is a character of its own (never a
// trail byte) separates folders as the system's own separator does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wrenly::platform {

enum class FileMode {
  Read,    // from the start; the file must exist
  Write,   // created, or emptied when it exists
  Append,  // written at the end; created when it does not exist
};

// A file the system opened: bytes in and out as the system takes them, with no buffer of its own,
// so that the player alone decides when its lines reach the file. Reasons are code page 932.
class OpenFile {
 public:
  virtual ~OpenFile() = default;
  // Up to `size` bytes: how many came, 0 at the end of the file; nullopt when the system
  // refused, or when a stop was requested while the read waited (a pipe, a terminal).
  virtual std::optional<std::size_t> Read(char* buffer, std::size_t size) = 0;
  // Every byte or false: a part is never left unsaid when the system takes more.
  virtual bool Write(std::string_view bytes) = 0;
  // False when the system reports a failure on closing (a write it refused late). Closing twice
  // does nothing more.
  virtual bool Close() = 0;
  // Why the last call failed.
  virtual const std::string& Error() const = 0;
};

struct FileOpening {
  std::unique_ptr<OpenFile> file;  // nullptr when the file could not be opened
  bool missing = false;            // reading: no file of that name (nor a folder on its way)
  std::string error;               // the system's reason when file is nullptr
};

// What a directory search finds first.
struct DirectoryEntry {
  bool folder = false;
  std::uint64_t size = 0;
};

enum class CopyOutcome { Copied, Refused, OntoItself };

class Files {
 public:
  virtual ~Files() = default;
  virtual FileOpening Open(std::string_view path, FileMode mode) = 0;
  // The first entry that a directory search finds for `pattern`, whose last part may hold "*"
  // (any run of characters) and "?" (one character); nullopt when nothing matches.
  virtual std::optional<DirectoryEntry> FindFirst(std::string_view pattern) = 0;
  virtual bool FolderExists(std::string_view path) = 0;
  // A copy never leaves a partial destination: on failure the old one, if any, is untouched.
  // OntoItself when both names reach the same file, which nothing is done to.
  virtual CopyOutcome Copy(std::string_view from, std::string_view to, bool overwrite) = 0;
  // Makes `to` the same whole file as `from`, which stays, replacing what `to` held in one step:
  // `to` is never missing nor partial on the way. A second name of the one file (a hard link)
  // where the file system has them, so it costs nothing however large the file; a copy where it
  // has none. For files that are only ever replaced whole, never written in place, since a
  // write into one name would show in the other.
  virtual bool LinkOver(std::string_view from, std::string_view to) = 0;
  // Fails when `to` exists: a move never replaces a file.
  virtual bool Move(std::string_view from, std::string_view to) = 0;
  // A file; a folder is not deleted.
  virtual bool Delete(std::string_view path) = 0;
  // The parent folder must exist.
  virtual bool CreateFolder(std::string_view path) = 0;
  // The folder must be empty.
  virtual bool RemoveFolder(std::string_view path) = 0;
};

}  // namespace wrenly::platform
