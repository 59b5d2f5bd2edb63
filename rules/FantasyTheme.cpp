#include "rules/FantasyTheme.hpp"

namespace tollmark {

std::vector<std::string> fantasy_theme() {
  return {"Druids Camp",    "Dragons Lair",       "Elves Keep",    "Fairy Meadow",
          "Ghouls Gate",    "Gnomes Guild",       "Goblin Cave",   "Giants Hill",
          "Hydras Hideout", "Kobolds Stronghold", "Lichs Domain",  "Mimics Mouth",
          "Ogres Pit",      "Skeletons Grave",    "Dwarves Mine",  "Trolls Tower",
          "Unicorn Falls",  "Vampires Crypt",     "Wyvern Woods",  "Zombie Inn",
          "Werewolf Ridge", "Mages Fire",         "Warlocks Cove", "Halfling Holm"};
}

}  // namespace tollmark
