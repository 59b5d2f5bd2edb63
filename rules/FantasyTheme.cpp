// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/FantasyTheme.hpp"

#include "rules/Translatable.hpp"

namespace tollmark {

/* TRANSLATOR Space

The spaces' names: each is read in full by a screen reader and shown in the
current player's box; its tile on the board has room for about eleven
letters. Where the whole name is longer, give shorter forms (Qt Linguist's
length variants), longest first, that still name the creature: the tile
shows the longest that fits, and never one ending in an article or a
preposition.
*/
std::vector<std::string> fantasy_theme() {
  return {TRANSLATABLE("Space", "Druids Camp"),    TRANSLATABLE("Space", "Dragons Lair"),
          TRANSLATABLE("Space", "Elves Keep"),     TRANSLATABLE("Space", "Fairy Meadow"),
          TRANSLATABLE("Space", "Ghouls Gate"),    TRANSLATABLE("Space", "Gnomes Guild"),
          TRANSLATABLE("Space", "Goblin Cave"),    TRANSLATABLE("Space", "Giants Hill"),
          TRANSLATABLE("Space", "Hydras Hideout"), TRANSLATABLE("Space", "Kobolds Stronghold"),
          TRANSLATABLE("Space", "Lichs Domain"),   TRANSLATABLE("Space", "Mimics Mouth"),
          TRANSLATABLE("Space", "Ogres Pit"),      TRANSLATABLE("Space", "Skeletons Grave"),
          TRANSLATABLE("Space", "Dwarves Mine"),   TRANSLATABLE("Space", "Trolls Tower"),
          TRANSLATABLE("Space", "Unicorn Falls"),  TRANSLATABLE("Space", "Vampires Crypt"),
          TRANSLATABLE("Space", "Wyvern Woods"),   TRANSLATABLE("Space", "Zombie Inn"),
          TRANSLATABLE("Space", "Werewolf Ridge"), TRANSLATABLE("Space", "Mages Fire"),
          TRANSLATABLE("Space", "Warlocks Cove"),  TRANSLATABLE("Space", "Halfling Holm")};
}

}  // namespace tollmark
