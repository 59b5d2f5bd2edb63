// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Plays Ann, a human player, against three computer players, Bob, Cid and
// Dee, through the real window on the offscreen platform, with seeded chance
// and instant pauses, in one language, and prints what a screen reader was
// told: after each of Ann's rolls a line "said", then the sentences, her own
// move first, each after a tab; after each purchase of hers a line "bought"
// the same way. Ann buys the first three spaces she is offered, so that rents
// come her way. The rules' own record goes where TOLLMARK_RECORD says, as in
// the game: tests/languages/heard_for_meaning.py holds the two together.
//
//   told_game LANGUAGE [ROLLS] [SEED]
//
// Exits with 0 once Ann has rolled ROLLS times (30 unless given) or the game
// has ended, 1 if the window could not be played.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenGame.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/Language.hpp"

namespace {

using namespace tollmark;

void print(const char* what, const std::vector<std::string>& sentences) {
  std::string line = what;
  for (const std::string& sentence : sentences) {
    line += "\t" + sentence;
  }
  std::puts(line.c_str());
}

// The button a control's English label names, as the language shows it.
QAbstractButton* button(OffscreenGame& offscreen, const char* label) {
  return find_button(offscreen.canvas(), language::translated("Controls", label));
}

bool add_player(OffscreenGame& offscreen, const char* name, bool computer) {
  entries_top_down(offscreen.canvas()).at(0)->setText(name);
  // The toggle's label names the type the next player will have.
  if (QAbstractButton* toggle = button(offscreen, computer ? "Human" : " AI ")) {
    toggle->click();
  }
  QAbstractButton* add = button(offscreen, "add player");
  if (!add || !button(offscreen, computer ? " AI " : "Human")) {
    std::fprintf(stderr, "cannot add %s: the panel's buttons are missing\n", name);
    return false;
  }
  add->click();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s LANGUAGE [ROLLS] [SEED]\n", argv[0]);
    return 2;
  }
  const int rolls = argc > 2 ? std::atoi(argv[2]) : 30;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 7;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  if (!language::choose(argv[1])) {
    std::fprintf(stderr, "%s: no catalogue for '%s'\n", argv[0], argv[1]);
    return 2;
  }
  OffscreenGame offscreen(seed);
  GuiGameLogic& logic = offscreen.hub().get_logic();
  if (!add_player(offscreen, "Ann", false)) {
    return 1;
  }
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    if (!add_player(offscreen, name, true)) {
      return 1;
    }
  }
  QAbstractButton* roll = button(offscreen, "roll dice");
  if (!roll) {
    std::fprintf(stderr, "the panel has no die\n");
    return 1;
  }
  // Dee, added last, rolls first; then the turn comes round to Ann.
  NewlyTold told;
  roll->click();
  told.since_last(offscreen.canvas());
  int bought = 0;
  for (int rolled = 0; rolled < rolls; ++rolled) {
    if (offscreen.window().top_level().is_closed() || logic.get_cur_player_name() != "Ann") {
      break;
    }
    roll->click();
    print("said", told.since_last(offscreen.canvas()));
    if (offscreen.window().top_level().is_closed()) {
      break;
    }
    QAbstractButton* buy = button(offscreen, "Buy Property");
    if (bought < 3 && buy && on_canvas(*buy)) {
      buy->click();
      ++bought;
      print("bought", told.since_last(offscreen.canvas()));
    }
  }
  return 0;
}
