// A window's pixels put straight onto the X server, past Qt's painting.
#pragma once

#include <QRect>
#include <QSize>
#include <memory>

#include "platform/qt/scroll_buffer.h"

namespace wrenly::qt {

// Qt repaints a widget through the whole window's backing store, its region bookkeeping and a
// flush that wakes its event thread: far more than a row of text costs to draw. A surface keeps
// a page of 32-bit pixels and puts parts of it into one window through a connection of its
// own, which one thread at a time may use from any thread. Where the server shares memory with
// the program, the page lies in that memory and a put sends no pixels.
class DirectSurface {
 public:
  // Null where the screen's pixels are not the page's (no 24-bit true colour), or no
  // connection opens.
  static std::unique_ptr<DirectSurface> Open();
  ~DirectSurface();
  DirectSurface(const DirectSurface&) = delete;
  DirectSurface& operator=(const DirectSurface&) = delete;

  // The window that Put draws into, an X window id; 0 before it goes, after which Put draws
  // nothing.
  void Bind(unsigned long window);
  // A new page of `size`, its pixels undefined.
  const PixelRows& Resize(QSize size);
  const PixelRows& Page() const;
  // The page's rows move up by `rows` (0 < rows < its height); those that come in at the bottom
  // are undefined. Nothing is put.
  const PixelRows& Scroll(int rows);
  // Puts `area` of the page at the same place in the window, and sends it.
  void Put(const QRect& area);

 private:
  struct Connection;
  explicit DirectSurface(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace wrenly::qt
