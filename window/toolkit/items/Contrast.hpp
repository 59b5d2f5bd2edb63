// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: how readable one colour is on another, as the
// contrast of text with its background is measured (relative luminance, 1:1
// to 21:1), and the colours the canvas draws to keep text readable.

#include <QColor>

namespace tollmark::toolkit {

double luminance(QColor colour);
// From 1 (the same luminance) to 21 (black on white).
double contrast(QColor a, QColor b);

// Text on `backdrop`: black where black has at least `at_least` against it,
// otherwise white. Of the two, one has at least 4.58:1 on any colour.
QColor ink_on(QColor backdrop, double at_least);
// Of black and white, the one that contrasts more with `backdrop`.
QColor strongest_ink_on(QColor backdrop);

// `colour` as high contrast draws it: unchanged where black or white text
// reads on it at `at_least`, otherwise made lighter or darker, whichever
// changes it less, just far enough that one of them does. Its hue stays, so
// a player's colour is still theirs.
QColor with_readable_lightness(QColor colour, double at_least);

}  // namespace tollmark::toolkit
