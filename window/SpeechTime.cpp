// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/SpeechTime.hpp"

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "window/toolkit/Language.hpp"

namespace tollmark {

using language::translated;

namespace {

// The letters a number is spoken with: 375 is "three hundred seventy five".
std::size_t spoken_length(long long number) {
  static constexpr std::size_t kOnes[] = {0, 3, 3, 5, 4, 4, 3, 5, 5, 4,
                                          3, 6, 6, 8, 8, 7, 7, 9, 8, 8};
  static constexpr std::size_t kTens[] = {0, 0, 6, 6, 5, 5, 5, 7, 6, 6};
  if (number == 0) {
    return 4;
  }
  std::size_t length = 0;
  const auto below_thousand = [&](long long part) {
    if (part >= 100) {
      length += kOnes[part / 100] + 8;  // " hundred"
      part %= 100;
    }
    if (part >= 20) {
      length += kTens[part / 10] + 1;
      part %= 10;
    }
    length += kOnes[part] + 1;
  };
  static constexpr long long kScales[] = {1'000'000'000, 1'000'000, 1'000};
  static constexpr std::size_t kScaleWords[] = {8, 8, 9};  // " billion", " million", " thousand"
  for (std::size_t i = 0; i < 3; ++i) {
    if (number >= kScales[i]) {
      below_thousand(number / kScales[i] % 1000);
      length += kScaleWords[i];
      number %= kScales[i];
    }
  }
  below_thousand(number);
  return length;
}

// How a screen reader's default voice speaks a language, fitted to what it
// said of the game's own sentences, timed from the first sound to the last:
// the time per letter, numbers by the letters of their English words scaled
// to the language's, and a pause at each comma and full stop but the last.
// Between two sentences it is silent a little over half a second.
struct Voice {
  int ms_per_100_letters;
  int comma_ms;
  int stop_ms;
  int gap_ms;
  // A number's spoken letters, against its English words.
  int number_percent;
};

Voice voice_of_language() {
  // English was timed through the screen reader and its speech server. The
  // others were measured with espeak-ng itself, at the rate the speech server
  // gives it, saying the catalogues' sentences of a round, and scaled by the
  // one factor (0.98) that brings espeak-ng's English to the screen reader's
  // timing. French leaves many written letters unsaid, Arabic writes few of
  // its vowels; Arabic's numbers are as espeak-ng reads them.
  //: How the screen reader's voice says this language, which
  //: bench/speech_rates.py measures and writes here: milliseconds for 100
  //: letters, at a comma, at a full stop but the last, between two
  //: sentences, and a number's spoken letters for 100 of its English words'.
  //: Not to be translated by hand.
  const std::string figures = translated("Speech", "5350 270 325 530 100");
  std::istringstream in(figures);
  Voice voice{};
  if (!(in >> voice.ms_per_100_letters >> voice.comma_ms >> voice.stop_ms >> voice.gap_ms >>
        voice.number_percent)) {
    throw std::runtime_error("the catalogue's voice figures are not five numbers: " + figures);
  }
  return voice;
}

// The value of the digit that starts `text` at `i`, and its length in bytes:
// ASCII digits and the Arabic ones.
std::pair<int, std::size_t> digit_at(const std::string& text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c >= '0' && c <= '9') {
    return {c - '0', 1};
  }
  if (c == 0xD9 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0xA0 && next <= 0xA9) {
      return {next - 0xA0, 2};
    }
  }
  return {-1, 0};
}

// The length of a thousands separator at `i` ("1.000", "1 000", "١٬٠٠٠").
std::size_t separator_at(const std::string& text, std::size_t i) {
  for (const std::string_view separator : {".", ",", "\u00A0", "\u202F", "\u066C"}) {
    if (std::string_view(text).substr(i).starts_with(separator)) {
      return separator.size();
    }
  }
  return 0;
}

}  // namespace

int speech_ms(const std::string& text) {
  const Voice voice = voice_of_language();
  std::size_t letters = 0;
  std::size_t number_letters = 0;
  int pauses_ms = voice.gap_ms;
  for (std::size_t i = 0; i < text.size();) {
    if (digit_at(text, i).second > 0) {
      long long number = 0;
      while (i < text.size() && number < 1'000'000'000'000) {
        if (const auto [digit, length] = digit_at(text, i); length > 0) {
          number = number * 10 + digit;
          i += length;
        } else if (const std::size_t length = separator_at(text, i);
                   length > 0 && i + length < text.size() && digit_at(text, i + length).second) {
          i += length;
        } else {
          break;
        }
      }
      number_letters += spoken_length(number);
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ',' || text.compare(i, 2, "\u060C") == 0) {  // Arabic writes its own comma
      pauses_ms += voice.comma_ms;
    } else if (c == '.') {
      pauses_ms += i + 1 < text.size() ? voice.stop_ms : 0;
    } else if ((c & 0xC0) != 0x80) {  // a letter's first byte
      ++letters;
    }
    ++i;
  }
  letters += number_letters * static_cast<std::size_t>(voice.number_percent) / 100;
  return static_cast<int>(letters * static_cast<std::size_t>(voice.ms_per_100_letters) / 100) +
         pauses_ms;
}

}  // namespace tollmark
