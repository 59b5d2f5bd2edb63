// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

#include <string>
#include <vector>

#include "tools/QtAccess.hpp"

namespace tollmark {

// What a reader is sent while it listens: each event's type and what it is about.
class Listening {
 public:
  Listening() {
    _heard = &_events;
    _previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      QAccessibleInterface* about = event->accessibleInterface();
      _heard->push_back({event->type(), about ? about->text(QAccessible::Name).toStdString() : ""});
    });
  }
  ~Listening() {
    QAccessible::installUpdateHandler(_previous);
    _heard = nullptr;
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  struct Event {
    QAccessible::Event type;
    std::string about;
  };
  const std::vector<Event>& events() const { return _events; }
  // Whom the focus events were about, in order.
  std::vector<std::string> focused() const {
    std::vector<std::string> names;
    for (const Event& event : _events) {
      if (event.type == QAccessible::Focus) {
        names.push_back(event.about);
      }
    }
    return names;
  }

 private:
  static inline std::vector<Event>* _heard = nullptr;
  std::vector<Event> _events;
  QAccessible::UpdateHandler _previous = nullptr;
  ReaderListening _listening;
};

}  // namespace tollmark
