// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Whether the desktop asks programs for high contrast, as the desktops a
// Debian system runs tell programs: GNOME's accessibility setting, read
// through the desktop portal (and the portal's own contrast setting, where
// it has one), or a high-contrast widget style the player chose.

#include <functional>
#include <memory>

namespace tollmark {

class DesktopContrast {
 public:
  // `on_change` hears each change of the desktop's setting while this lives.
  explicit DesktopContrast(std::function<void(bool asked)> on_change);
  ~DesktopContrast();
  DesktopContrast(const DesktopContrast&) = delete;
  DesktopContrast& operator=(const DesktopContrast&) = delete;

  // What the desktop asked for at start; false where it says nothing.
  bool asked() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tollmark
