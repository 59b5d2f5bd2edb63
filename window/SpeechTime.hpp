// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How long a screen reader takes to say what the game tells it: the model
// the narration paces a round by, apart from the words it paces.

#include <string>

namespace tollmark {

// About how long a screen reader takes to say `text`, in the chosen
// language, at its everyday rate, with the pause before whatever it says
// next: within half a second either way for the sentences of a round
// (measured, with speech-dispatcher's stamps of each sentence's start and
// end).
int speech_ms(const std::string& text);

}  // namespace tollmark
