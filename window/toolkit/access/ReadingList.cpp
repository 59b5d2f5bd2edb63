// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/access/ReadingList.hpp"

#include <algorithm>

namespace tollmark::toolkit {

// Keeps a bounded list of lines, newest first, and works out where each would stand if it were
// drawn. The lines are owned by one container, while a vector of plain pointers, rebuilt on each
// addition, serves readers and gives row_of() its index. Lines pushed out are returned still
// alive, so the caller can announce their going before they are destroyed. With `kept` at 0
// nothing is added and nothing leaves.
std::pair<ReadingNode*, std::vector<std::unique_ptr<ReadingNode>>> ReadingList::prepend(
    const QString& line, std::size_t kept) {
  if (kept == 0) {
    return {};
  }
  auto node = std::make_unique<ReadingNode>();
  node->kind = ReadingNode::Kind::line;
  node->name = node->told_name = line;
  ReadingNode* added = node.get();
  _lines.push_front(std::move(node));
  std::vector<std::unique_ptr<ReadingNode>> gone;
  while (_lines.size() > kept) {
    gone.push_back(std::move(_lines.back()));
    _lines.pop_back();
  }
  _newest_first.clear();
  for (const auto& held : _lines) {
    _newest_first.push_back(held.get());
  }
  return {added, std::move(gone)};
}

QRectF ReadingList::row_of(const ReadingNode& line) const {
  const auto found = std::find(_newest_first.begin(), _newest_first.end(), &line);
  if (found == _newest_first.end()) {
    return {};
  }
  const QRectF& area = _list.area;
  // The height is shared by `_rows` rows, or by the lines once they outnumber these: an area 300
  // high with 10 rows gives rows of 30, and with 15 lines rows of 20. A line was found, so the
  // divisor is at least 1.
  const double row = area.height() / static_cast<double>(std::max(_rows, _lines.size()));
  const double top = area.top() + row * static_cast<double>(found - _newest_first.begin());
  return {area.left(), top, area.width(), row};
}

}  // namespace tollmark::toolkit
