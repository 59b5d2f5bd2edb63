// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How a picture looks to a player who sees colour differently: the
// simulations of Machado, Oliveira and Fernandes (2009) at full severity,
// and greyscale by luminance. For looking at the window, not for the game.

#include <QImage>

#include <optional>
#include <string_view>

namespace tollmark {

enum class Vision { kProtanopia, kDeuteranopia, kTritanopia, kGreyscale };

// "protanopia", "deuteranopia", "tritanopia" or "greyscale".
std::optional<Vision> vision_named(std::string_view name);
QImage as_seen_with(const QImage& image, Vision vision);

}  // namespace tollmark
