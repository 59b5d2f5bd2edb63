// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer's accessibility bridge: the sentences a reader
// is told unasked.

#include <QWidget>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "window/toolkit/access/ReadingNode.hpp"

namespace tollmark::toolkit {

// Each sentence is a notification of its own, shown once, holding its words
// as a label: a reader speaks it wherever the keyboard is, and keeps the
// label's words to present again when asked for its past notifications. The
// notifications stand in a status bar, whose notifications a reader names by
// their words alone, without the word "notification" before each; that bar
// is no part of the window's reading order, so nothing reads them twice.
class Notices final : public NodeTree {
 public:
  explicit Notices(QWidget& host);
  Notices(const Notices&) = delete;
  Notices& operator=(const Notices&) = delete;

  void tell(const std::string& sentence);
  // The latest sentences told, oldest first.
  std::vector<std::string> told() const;
  // Whether a reader has asked for the words of the latest.
  bool latest_taken() const { return _latest_taken; }

  QAccessibleInterface* parent_of(const ReadingNode& node) override;
  const std::vector<ReadingNode*>& children_of(const ReadingNode& node) const override;
  QAccessibleInterface* interface_of(ReadingNode& node) override;
  QString name_of(const ReadingNode& node) const override;
  QRect screen_rect(const ReadingNode&) const override { return {}; }
  QWidget& host_widget() const override { return _host; }

 private:
  struct Notice {
    ReadingNode notice;
    ReadingNode words;
    std::vector<ReadingNode*> children;  // the words
  };

  QWidget& _host;
  ReadingNode _bar;
  // The latest, oldest first: a reader busy with earlier ones may ask for
  // these a while after they were told, and each keeps its own words.
  std::deque<std::unique_ptr<Notice>> _notices;
  mutable bool _latest_taken = false;
};

}  // namespace tollmark::toolkit
