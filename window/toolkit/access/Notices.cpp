// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/access/Notices.hpp"

#include "window/toolkit/QtText.hpp"
#include "window/toolkit/access/NodeAccessible.hpp"

namespace tollmark::toolkit {

namespace {
// Enough that a reader a few sentences behind still finds each of them.
constexpr std::size_t kKept = 24;
const std::vector<ReadingNode*> kNoChildren;
}  // namespace

Notices::Notices(QWidget& host) : _host(host) {
  _bar.kind = ReadingNode::Kind::notice_bar;
}

void Notices::tell(const std::string& sentence) {
  // Room is made before the new notice goes in, so at most 24 are held: the 25th sentence drops
  // the first. Dropping a Notice destroys its two nodes, and each node's destructor deletes the
  // interface a reader was given for it.
  while (_notices.size() >= kKept) {
    _notices.pop_front();
  }
  auto notice = std::make_unique<Notice>();
  notice->notice.kind = ReadingNode::Kind::notice;
  notice->words.kind = ReadingNode::Kind::notice_text;
  notice->words.name = to_qstring(sentence);
  // Points at a member of the same Notice. It stays valid because the Notice lives on the heap,
  // and the deque moves only the pointer to it.
  notice->children.push_back(&notice->words);
  _notices.push_back(std::move(notice));
  // Cleared before the event goes out: a reader that asks for the words while the event is handled
  // sets it through name_of(), and clearing it later would lose that.
  _latest_taken = false;
  if (QAccessible::isActive()) {  // else nobody listens: not even the interfaces are made
    QAccessibleEvent shown(interface_of(_notices.back()->notice), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

QString Notices::name_of(const ReadingNode& node) const {
  // Nodes are told apart by address, so an older notice with the same words does not count as the
  // latest.
  if (!_notices.empty() && &node == &_notices.back()->words) {
    _latest_taken = true;
  }
  return node.name;
}

std::vector<std::string> Notices::told() const {
  std::vector<std::string> sentences;
  for (const auto& held : _notices) {
    sentences.push_back(to_std(held->words.name));
  }
  return sentences;
}

// The chain upwards runs from the words to their notice, from there to the bar, and from the bar
// to the host widget.
QAccessibleInterface* Notices::parent_of(const ReadingNode& node) {
  switch (node.kind) {
    case ReadingNode::Kind::notice:
      return interface_of(_bar);
    case ReadingNode::Kind::notice_text:
      for (const auto& held : _notices) {
        if (&held->words == &node) {
          return interface_of(held->notice);
        }
      }
      return nullptr;
    default:
      return QAccessible::queryAccessibleInterface(&_host);
  }
}

const std::vector<ReadingNode*>& Notices::children_of(const ReadingNode& node) const {
  for (const auto& held : _notices) {
    if (&held->notice == &node) {
      return held->children;
    }
  }
  // The bar and the words end here too, since the loop matches notices only.
  return kNoChildren;
}

QAccessibleInterface* Notices::interface_of(ReadingNode& node) {
  return node_interface(*this, node);
}

}  // namespace tollmark::toolkit
