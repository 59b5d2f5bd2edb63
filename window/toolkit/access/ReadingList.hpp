// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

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

// The lines of one list node, newest first, read as if shown one below the
// other in the list's area, in rows of at most a `rows`th of its height.
class ReadingList {
 public:
  ReadingList(ReadingNode& list, std::size_t rows) : _list(list), _rows(rows) {}

  ReadingNode& node() const { return _list; }
  // Adds a line at the top, unless none are kept; the oldest beyond the
  // newest `kept` then leave, and are handed back.
  std::pair<ReadingNode*, std::vector<std::unique_ptr<ReadingNode>>> prepend(const QString& line,
                                                                             std::size_t kept);
  const std::vector<ReadingNode*>& lines() const { return _newest_first; }
  // The line's row of the list's area, on the canvas; empty when it is not one of them.
  QRectF row_of(const ReadingNode& line) const;

 private:
  ReadingNode& _list;
  std::size_t _rows;
  std::deque<std::unique_ptr<ReadingNode>> _lines;  // newest first
  std::vector<ReadingNode*> _newest_first;
};

}  // namespace tollmark::toolkit
