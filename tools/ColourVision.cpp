// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "tools/ColourVision.hpp"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace tollmark {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
// Each row sums to 1 within rounding (0.367322 + 0.860646 - 0.227968 = 1), which is what leaves
// white and greys unchanged.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};
// Every channel the luminance.
constexpr Matrix kGreyscale = {
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

double to_linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double to_srgb(double c) {
  // The matrices have negative weights and weights above 1, so a sum can leave 0..1: pure red
  // under tritanopia gives 1.255528 for red and -0.078411 for green. Unclamped, such a value would
  // overflow its byte in qRgb.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

const Matrix& matrix_of(Vision vision) {
  switch (vision) {
    case Vision::kProtanopia:
      return kProtanopia;
    case Vision::kDeuteranopia:
      return kDeuteranopia;
    case Vision::kTritanopia:
      return kTritanopia;
    // Leaves the switch for the return below it, so every path returns a matrix without a default
    // label that would hide a newly added Vision from compiler warnings.
    case Vision::kGreyscale:
      break;
  }
  return kGreyscale;
}

}  // namespace

std::optional<Vision> vision_named(std::string_view name) {
  if (name == "protanopia") {
    return Vision::kProtanopia;
  }
  if (name == "deuteranopia") {
    return Vision::kDeuteranopia;
  }
  if (name == "tritanopia") {
    return Vision::kTritanopia;
  }
  if (name == "greyscale") {
    return Vision::kGreyscale;
  }
  return std::nullopt;
}

QImage as_seen_with(const QImage& image, Vision vision) {
  const Matrix& m = matrix_of(vision);
  // The loop casts each scan line to QRgb, which needs this 32-bit format. Alpha is dropped, and
  // the caller's image stays as it was.
  QImage seen = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < seen.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
    for (int x = 0; x < seen.width(); ++x) {
      // The weights apply to linear light, so the sRGB curve is undone first. All three channels
      // are read before the pixel is overwritten.
      const std::array<double, 3> in = {to_linear(qRed(line[x]) / 255.0),
                                        to_linear(qGreen(line[x]) / 255.0),
                                        to_linear(qBlue(line[x]) / 255.0)};
      std::array<int, 3> out{};
      for (std::size_t row = 0; row < 3; ++row) {
        // Pure red under deuteranopia: in is (1, 0, 0), the rows give 0.367322, 0.280085 and
        // -0.01182, and the pixel becomes (163, 144, 0).
        const double value = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
        out[row] = static_cast<int>(std::lround(to_srgb(value) * 255));
      }
      line[x] = qRgb(out[0], out[1], out[2]);
    }
  }
  return seen;
}

}  // namespace tollmark
