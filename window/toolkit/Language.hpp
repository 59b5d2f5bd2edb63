// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The language the game speaks: every text a player reads or hears goes
// through here. The catalogues are built into the program; English is the
// texts as written in the code, with its plural forms from a catalogue of
// its own. The language is the process's, chosen once at start as the
// desktop asks, like the locale itself.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tollmark::language {

// The first of the desktop's languages that the game has (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as Qt reads them), else English. A C or POSIX
// LC_ALL means English, as it does for every program on the system.
void choose_from_environment();
// A language by its code ("de", "ar", "en"); false, and English chosen,
// when the game has no catalogue for it.
bool choose(const std::string& code);
// A catalogue from a file, as a language of its own (the translators' tests).
bool choose_catalogue(const std::string& path);

// "en", "de", ...
std::string code();
// English is the language the window was laid out in: its texts keep their
// places exactly as written. Others are fitted into the room English left.
bool is_english();
bool right_to_left();

// `source` in the chosen language; `disambiguation` tells two uses of one
// English text apart; with `n` >= 0 the plural form for n, with %n as n.
// Marked for the catalogues by its name: the context and source must be
// literal strings where it is called. Where a translator gave shorter
// forms (Qt Linguist's length variants), this is the whole one.
std::string translated(const char* context, const char* source,
                       const char* disambiguation = nullptr, int n = -1);
// Every form a translator gave of `source`, the whole first, then ever
// shorter ones for where room is short, as Qt keeps them: separated by
// kVariantSeparator.
std::string translated_variants(const char* context, const char* source);
inline constexpr char16_t kVariantSeparator = u'\x9C';

// `pattern` with %1 ... %9 replaced by `args` in one pass, so that a player's
// name holding "%2" stays as typed.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The first `count` characters of `text`, as a reader counts them: a letter
// with its accents is one.
std::string first_characters(const std::string& text, std::size_t count);

// `text` with its first letter a capital, as a sentence starts ("à Ann de
// jouer" becomes "À Ann de jouer").
std::string capitalised(const std::string& text);

// A whole number as the language writes it: English as plain digits, German
// with its grouping (1.000), Arabic in its own digits.
std::string number(long long value);

}  // namespace tollmark::language
