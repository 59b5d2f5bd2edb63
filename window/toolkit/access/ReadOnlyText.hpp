// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAccessibleInterface>
#include <QString>

namespace tollmark::toolkit {

// Readable texts are read whole; a reader asks no more of them than their
// characters.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString plain_text() const = 0;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return plain_text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(plain_text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

}  // namespace tollmark::toolkit
