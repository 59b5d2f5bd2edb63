// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the game's texts are UTF-8 std::strings, Qt's
// are QStrings.

#include <QString>

#include <string>

namespace tollmark::toolkit {

inline QString to_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_std(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace tollmark::toolkit
