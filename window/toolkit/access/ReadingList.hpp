#pragma once

// Private to the toolkit layer's accessibility bridge: the log of what was
// told, as lines that nothing draws but a reader finds in a list.

#include <QRectF>
#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "window/toolkit/access/ReadingNode.hpp"

namespace tollmark::toolkit {

// The lines of one list node, newest first, at most `kept` of them, read as
// if shown one below the other in the list's area.
class ReadingList {
 public:
  ReadingList(ReadingNode& list, std::size_t kept) : _list(list), _kept(kept) {}

  ReadingNode& node() const { return _list; }
  // Adds a line at the top, unless none are kept; the oldest beyond the kept
  // number then leaves, and is handed back (null when none did).
  std::pair<ReadingNode*, std::unique_ptr<ReadingNode>> prepend(const QString& line);
  const std::vector<ReadingNode*>& lines() const { return _newest_first; }
  // The line's row of the list's area, on the canvas; empty when it is not one of them.
  QRectF row_of(const ReadingNode& line) const;

 private:
  ReadingNode& _list;
  std::size_t _kept;
  std::deque<std::unique_ptr<ReadingNode>> _lines;  // newest first
  std::vector<ReadingNode*> _newest_first;
};

}  // namespace tollmark::toolkit
