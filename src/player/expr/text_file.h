// A text file of the macro language: lines read up to a carriage return (a line feed right after
// it skipped, a Ctrl-Z ending the file), lines written with CR LF, bytes never converted. The
// player keeps the buffers, so a line reaches the file when the buffer fills, at CLOSE, or at
// the player's shutdown, and never in part.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace wrenly::expr {

class TextFile {
 public:
  TextFile(std::unique_ptr<platform::OpenFile> file, platform::FileMode mode, std::string name);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  // A file that was not closed gets what it buffered, as far as the system takes it.
  ~TextFile();

  platform::FileMode mode() const { return mode_; }
  bool ForReading() const { return mode_ == platform::FileMode::Read; }
  // The name as OPEN was given it.
  const std::string& name() const { return name_; }

  // The next line; the empty text at the end. False when the system refused a read.
  bool ReadLine(std::string& line);
  // Is there nothing more to read (the end, or a Ctrl-Z next)? nullopt when a read failed.
  std::optional<bool> AtEnd();
  // Adds the text and CR LF; false when a full buffer could not be written out.
  bool WriteLine(std::string_view text);
  // Writes out the buffer and closes; false when the system refused either.
  bool Close();
  // Why the last call failed, in the system's words.
  const std::string& Error() const { return file_->Error(); }

 private:
  // More bytes into an empty read buffer: false when the system refused; nothing more at the end.
  bool Fill();
  // The next byte that is still to be read, past a line feed that ends the last line; -1 at the
  // end, nullopt on failure.
  std::optional<int> Peek();
  bool Flush();

  std::unique_ptr<platform::OpenFile> file_;
  platform::FileMode mode_;
  std::string name_;
  std::string buffer_;              // read: bytes from the file; write: lines not yet written out
  std::size_t next_ = 0;            // read: the first byte of buffer_ still to be read
  bool atEnd_ = false;              // read: the file has given its last byte, or a Ctrl-Z came
  bool lineFeedMayFollow_ = false;  // read: the last line ended at a carriage return
  bool closed_ = false;
};

}  // namespace wrenly::expr
