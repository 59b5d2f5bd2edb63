#include "window/toolkit/access/ReadingList.hpp"

#include <algorithm>

namespace tollmark::toolkit {

std::pair<ReadingNode*, std::unique_ptr<ReadingNode>> ReadingList::prepend(const QString& line) {
  if (_kept == 0) {
    return {};
  }
  auto node = std::make_unique<ReadingNode>();
  node->kind = ReadingNode::Kind::line;
  node->name = node->told_name = line;
  ReadingNode* added = node.get();
  _lines.push_front(std::move(node));
  std::unique_ptr<ReadingNode> oldest;
  if (_lines.size() > _kept) {
    oldest = std::move(_lines.back());
    _lines.pop_back();
  }
  _newest_first.clear();
  for (const auto& held : _lines) {
    _newest_first.push_back(held.get());
  }
  return {added, std::move(oldest)};
}

QRectF ReadingList::row_of(const ReadingNode& line) const {
  const auto found = std::find(_newest_first.begin(), _newest_first.end(), &line);
  if (found == _newest_first.end()) {
    return {};
  }
  const QRectF& area = _list.area;
  const double row = area.height() / static_cast<double>(_kept);
  const double top = area.top() + row * static_cast<double>(found - _newest_first.begin());
  return {area.left(), top, area.width(), row};
}

}  // namespace tollmark::toolkit
