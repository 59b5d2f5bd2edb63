// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Marks a text the window shows for the translators' catalogue, under a
// context that tells it apart; the rules keep it, and know it, in English.
#define TRANSLATABLE(context, text) text
