// How long a screen reader takes to say the game's sentences, as the game
// estimates it, against how long it took: each sentence below was told by the
// game under Orca 43 on its default settings (espeak-ng through
// speech-dispatcher), and timed from speech-dispatcher's stamps of its first
// and last sound. To measure again: run e2e.orca with ORCA_KEEP=DIR and take
// DIR/*/spoken.tsv.
//
// The translations were not timed through the screen reader: each sentence
// was said by espeak-ng itself, the synthesiser the screen reader drives, at
// the rate the speech server gives it, and its time scaled by the factor that
// brings espeak-ng's English to the screen reader's. To measure again: run
// bench/speech_rates.py, which prints the rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <span>
#include <string>

#include "window/Phrases.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

struct Spoken {
  int ms;
  const char* sentence;
};

constexpr Spoken kMeasured[] = {
    {541, R"(Ann's turn.)"},
    {663, R"(2 Werewolf Ridge.)"},
    {725, R"(6 Zombie Inn.)"},
    {826, R"(2 Mimics Mouth.)"},
    {893, R"(Dee 3 Elves Keep.)"},
    {894, R"(3 Unicorn Falls.)"},
    {896, R"(4 Wyvern Woods.)"},
    {896, R"(5 Trolls Tower.)"},
    {897, R"(1 Halfling Holm.)"},
    {897, R"(3 Mages Fire.)"},
    {898, R"(2 Halfling Holm.)"},
    {898, R"(5 Werewolf Ridge.)"},
    {898, R"(Hal 3 Elves Keep.)"},
    {899, R"(2 Warlocks Cove.)"},
    {899, R"(4 Trolls Tower.)"},
    {899, R"(5 Warlocks Cove.)"},
    {899, R"(6 Dwarves Mine.)"},
    {901, R"(1 Vampires Crypt.)"},
    {950, R"(1 Dwarves Mine.)"},
    {1128, R"(4 Skeletons Grave.)"},
    {1142, R"(5 Skeletons Grave.)"},
    {1196, R"(1 Elves Keep for sale.)"},
    {1196, R"(2 Dragons Lair for sale.)"},
    {1196, R"(4 Gnomes Guild for sale.)"},
    {1199, R"(4 Goblin Cave for sale.)"},
    {1200, R"(2 Giants Hill for sale.)"},
    {1200, R"(3 Gnomes Guild for sale.)"},
    {1242, R"(3 Elves Keep for sale.)"},
    {1420, R"(Cid leads with 1000.)"},
    {1427, R"(1 Goblin Cave for sale.)"},
    {1428, R"(1 Giants Hill for sale.)"},
    {1494, R"(3 Hydras Hideout for sale.)"},
    {1497, R"(6 Gnomes Guild for sale.)"},
    {1498, R"(5 Giants Hill for sale.)"},
    {1499, R"(6 Goblin Cave for sale.)"},
    {1499, R"(Cid and Dee lead with 1000.)"},
    {1506, R"(1 Hydras Hideout for sale.)"},
    {1613, R"(5 GO, plus 200.)"},
    {1798, R"(4 Kobolds Stronghold for sale.)"},
    {1846, R"(The game is over, the window closes.)"},
    {2161, R"(6 Dragons Lair, plus 200.)"},
    {2254, R"(2 Druids Camp, plus 200, for sale.)"},
    {2258, R"(5 Elves Keep, plus 200, for sale.)"},
    {2623, R"(1 Lichs Domain, paid Dee 150.)"},
    {2645, R"(5 Fairy Meadow, plus 200, for sale.)"},
    {2656, R"(Ann bought Dragons Lair, has 750.)"},
    {2919, R"(Dee leads with 88325.)"},
    {2951, R"(Ann bought Gnomes Guild, has 625.)"},
    {2996, R"(Dee leads with 90675.)"},
    {3154, R"(2 Kobolds Stronghold, paid Hal 150.)"},
    {3205, R"(3 Kobolds Stronghold, paid Cid 150.)"},
    {3714, R"(Bob 4 Fairy Meadow, Cid 4 Fairy Meadow, Dee 4 Goblin Cave.)"},
    {3777, R"(Bob 3 Zombie Inn, Cid 2 Zombie Inn, Dee 3 Warlocks Cove.)"},
    {3873, R"(Bob 5 Ghouls Gate, Cid 6 Gnomes Guild, Dee 4 Goblin Cave.)"},
    {3948, R"(Bob 1 Halfling Holm, Cid 3 Halfling Holm, Dee 1 Ghouls Gate.)"},
    {3979, R"(Bob 3 Druids Camp, Cid 3 Dragons Lair, Dee 4 Goblin Cave.)"},
    {4085, R"(Bob 6 Warlocks Cove, Cid 1 Halfling Holm, Dee 3 Elves Keep.)"},
    {4217, R"(Bob 6 Goblin Cave, Cid 5 Mimics Mouth, Dee 6 Goblin Cave.)"},
    {4230, R"(Dee gets a fortune of 100000, Bob and Cid are left with 25.)"},
    {4362, R"(Bob 4 Dwarves Mine, Cid 3 Unicorn Falls, Dee 6 Warlocks Cove.)"},
    {4374, R"(Bob paid Dee 175 and is bankrupt, Dee has won the game.)"},
    {4382, R"(Cid paid Dee 175 and is bankrupt, Dee has won the game.)"},
    {4688, R"(Bob 4 Hydras Hideout, Cid 3 Hydras Hideout, Dee 3 Kobolds Stronghold.)"},
    {4817, R"(Bob 1 Kobolds Stronghold, Cid 2 Lichs Domain, Dee buys, 2 Mimics Mouth.)"},
    {4831, R"(Bob paid Dee 25 and is bankrupt, Dee leads with 94800.)"},
    {4916, R"(Bob 2 Unicorn Falls, Cid 6 Warlocks Cove, Dee 2 GO, plus 200.)"},
    {5020, R"(Bob 2 Druids Camp, Cid 3 Dragons Lair, paid Ann 50, Dee 3 Giants Hill.)"},
    {5043, R"(Bob 6 Dwarves Mine, Cid buys, 5 Dwarves Mine, Dee 5 Dwarves Mine.)"},
    {5077, R"(Bob 3 GO, plus 200, Cid 2 Kobolds Stronghold, Dee 5 Ogres Pit.)"},
    {5242, R"(Bob 5 Hydras Hideout, Cid 6 Kobolds Stronghold, Dee 3 Kobolds Stronghold.)"},
    {5244, R"(Bob 3 Warlocks Cove, Cid 1 Werewolf Ridge, Dee 6 Fairy Meadow, plus 200.)"},
    {5587, R"(Bob 1 Lichs Domain, Cid buys Lichs Domain, 3 Skeletons Grave, Dee 5 Unicorn Falls.)"},
    {5796, R"(Cid paid Dee 75 and is bankrupt, Dee leads with 95275.)"},
    {9036,
     R"(Bob 1 Dragons Lair, Cid 4 Gnomes Guild, Dee 1 GO, Eve 3 Druids Camp, Fay 4 Zombie Inn, Gus 3 Halfling Holm, Hal 3 Dragons Lair.)"},
    {9709,
     R"(Bob 5 Ghouls Gate, Cid 2 Dragons Lair, Dee 3 Elves Keep, Eve 6 Gnomes Guild, Fay 2 Dragons Lair, Gus 6 Gnomes Guild, Hal 6 Giants Hill.)"},
    {9726,
     R"(Bob 5 Ghouls Gate, Cid 5 Ghouls Gate, Dee 6 Gnomes Guild, Eve 4 Fairy Meadow, Fay 1 Druids Camp, Gus 3 Elves Keep, Hal 4 Goblin Cave.)"},
    {9755,
     R"(Bob 1 Werewolf Ridge, Cid 6 Werewolf Ridge, Dee 1 Zombie Inn, Eve 1 Zombie Inn, Fay 1 Lichs Domain, Gus 2 Vampires Crypt, Hal 5 Zombie Inn.)"},
    {10047,
     R"(Bob 1 Halfling Holm, Cid 4 Halfling Holm, Dee 3 Druids Camp, Eve 6 Goblin Cave, Fay 1 Halfling Holm, Gus 5 Elves Keep, Hal 2 Fairy Meadow.)"},
    {10206,
     R"(Bob 5 Druids Camp, Cid 6 Dragons Lair, Dee 4 Halfling Holm, Eve 3 Warlocks Cove, Fay 5 Trolls Tower, Gus 3 Werewolf Ridge, Hal 4 Halfling Holm.)"},
    {10513,
     R"(Bob 4 Hydras Hideout, Cid 1 Gnomes Guild, Dee 3 Hydras Hideout, Eve 3 Goblin Cave, Fay 1 Dragons Lair, Gus 4 Goblin Cave, Hal 3 Kobolds Stronghold.)"},
    {10647,
     R"(Bob 2 Goblin Cave, Cid 4 Gnomes Guild, Dee 4 Goblin Cave, Eve 2 Giants Hill, Fay 6 Giants Hill, Gus 4 Kobolds Stronghold, Hal 6 Skeletons Grave.)"},
    {10960,
     R"(Bob 4 Wyvern Woods, Cid 1 Hydras Hideout, Dee buys Lichs Domain, 4 Dwarves Mine, Eve 5 Ogres Pit, Fay 2 Gnomes Guild, Gus 1 Mimics Mouth, Hal 1 Mimics Mouth.)"},
    {11047,
     R"(Bob 1 Zombie Inn, Cid 6 Dwarves Mine, Dee 4 Wyvern Woods, Eve 6 Wyvern Woods, Fay 4 Kobolds Stronghold, Gus buys, 4 Trolls Tower, Hal 3 Dwarves Mine.)"},
    {11135,
     R"(Bob buys, 4 Trolls Tower, Cid 4 Trolls Tower, Dee 3 Mimics Mouth, paid Bob, Eve 5 Wyvern Woods, Fay 6 Trolls Tower, Gus 3 Trolls Tower, Hal 5 Zombie Inn.)"},
    {11165,
     R"(Bob 5 Werewolf Ridge, Cid 1 Unicorn Falls, Dee 5 Unicorn Falls, Eve 6 GO, plus 200, Fay 6 Mages Fire, Gus 2 Vampires Crypt, Hal 4 Halfling Holm.)"},
    {11238,
     R"(Bob 5 Mimics Mouth, Cid 6 Mimics Mouth, Dee 2 Hydras Hideout, Eve 6 Skeletons Grave, Fay 2 Kobolds Stronghold, Gus buys, 3 Ogres Pit, Hal 1 Dwarves Mine.)"},
    {11525,
     R"(Bob 6 Dwarves Mine, Cid 2 Giants Hill, Dee 2 Lichs Domain, Eve 1 Giants Hill, Fay 2 Fairy Meadow, Gus 4 Lichs Domain, Hal buys Kobolds Stronghold, 1 Lichs Domain.)"},
    {11775,
     R"(Bob 2 Warlocks Cove, Cid 3 Zombie Inn, Dee 6 Warlocks Cove, Eve 1 Druids Camp, Fay 1 Warlocks Cove, Gus 5 Warlocks Cove, Hal 3 Dragons Lair, plus 200.)"},
    {15716,
     R"(Last round. Ann rolled 1 to Elves Keep, has 1050. Bob rolled 3 to GO, collected 200 at GO, has 400. Cid rolled 2 to Kobolds Stronghold, has 750. Dee rolled 5 to Ogres Pit, has 400.)"},
    {15850,
     R"(Last round. Ann rolled 6 to Goblin Cave, has 1100. Bob rolled 6 to Goblin Cave, has 250. Cid rolled 5 to Mimics Mouth, has 475. Dee rolled 6 to Goblin Cave, has 650.)"},
};

constexpr Spoken kGerman[] = {
    {807, R"(Cid am Zug.)"},
    {971, R"(1 Hydraversteck.)"},
    {1096, R"(Ann 3 Zwergenmine.)"},
    {1409, R"(Dee am Zug, käuflich.)"},
    {1653, R"(Ann 4 Halblingsholm käuflich.)"},
    {2019, R"(Ann und Cid führen mit 400.)"},
    {2172, R"(1 Gnomengilde, plus 200.)"},
    {2434, R"(Bob kaufte Drachenhort, hat 1.000.)"},
    {2520, R"(Ann erhält ein Vermögen von 100.000.)"},
    {2746, R"(Bob kaufte Trollturm, hat 75.)"},
    {3596, R"(Cid kaufte Elfenfeste, hat 625.)"},
    {3960, R"(2 Zombieschenke, zahlt Cid 350, käuflich.)"},
    {4436, R"(Dee erhält ein Vermögen von 100.000, Ann behält 25.)"},
    {4535, R"(Bob Los, Cid kauft, dann Skelettgrab, Dee Druidenlager, Ann am Zug.)"},
    {4810, R"(Bob kauft, dann Gnomengilde, Cid Einhornfälle, Dee Hydraversteck, Ann am Zug.)"},
    {5438, R"(Cid erhält ein Vermögen von 100.000, Ann, Bob und Dee behalten 25.)"},
    {6025, R"(Bob Mimikschlund, Cid Ogergrube, Dee Riesenhügel, zahlt Ann 150, Ann am Zug.)"},
    {6549,
     R"(Bob 4 Hexerbucht, Cid 3 Feenwiese, Dee kauft Hydraversteck, 4 Mimikschlund, Ann am Zug, käuflich.)"},
    {7039,
     R"(Bob kauft, 4 Riesenhügel, Cid kauft, 1 Mimikschlund, zahlt Dee, Dee 2 Werwolfgrat, Ann am Zug.)"},
    {7394, R"(Dee zahlte Cid 150 und ist pleite, Cid führt mit 95.275.)"},
    {7572,
     R"(Bob 6 Hexerbucht, Cid 6 Riesenhügel, zahlt Dee 25, Dee 3 Lindwurmwald, Ann am Zug, käuflich.)"},
    {8808,
     R"(Bob 1 Drachenhort, Cid 3 Skelettgrab, zahlt Dee 75, Dee 1 Ogergrube, zahlt Ann 75, Ann am Zug.)"},
    {11016,
     R"(Bob kauft Feenwiese, 5 Werwolfgrat, plus 200, Cid kauft Hexerbucht, 5 Gnomengilde, zahlt Ann 175, Dee 3 Goblinhöhle, Ann am Zug.)"},
    {12630,
     R"(Bob 3 Mimikschlund, Cid kauft Werwolfgrat, 5 Zwergenmine, zahlt Ann 150, Dee 2 Drachenhort, plus 200, zahlt Ann 175, Ann am Zug, käuflich.)"},
};

constexpr Spoken kFrench[] = {
    {702, R"(4 Ossuaire.)"},
    {861, R"(1 Grotte gobeline.)"},
    {936, R"(Ann 6 Feu des mages.)"},
    {1305, R"(à Dee de jouer, à vendre.)"},
    {1400, R"(Dee mène avec 12 500.)"},
    {1521, R"(Bob mène avec 75.)"},
    {1611, R"(1 Guilde des gnomes, plus 200.)"},
    {1787, R"(Ann mène avec 100 000.)"},
    {2096, R"(La partie est finie, la fenêtre se ferme.)"},
    {2541, R"(Bob achète Tour des trolls, reste 75.)"},
    {2586, R"(Cid achète Donjon des elfes, reste 625.)"},
    {2831, R"(Cid paie 350 à Ann, ruiné, Ann a gagné.)"},
    {3670, R"(Dee reçoit une fortune de 100 000, il reste 25 à Ann.)"},
    {3959, R"(Ann reçoit une fortune de 100 000, il reste 25 à Cid et Dee.)"},
    {4307,
     R"(Bob 2 Saut de licorne, Cid 2 Grotte gobeline, Dee 1 Butte des géants, à Ann de jouer.)"},
    {4427, R"(Cid reçoit une fortune de 100 000, il reste 25 à Ann, Bob et Dee.)"},
    {4764,
     R"(Bob achète, puis Guilde des gnomes, Cid Saut de licorne, Dee Cache de l'hydre, à Ann de jouer.)"},
    {5182,
     R"(Bob Îlot halfelin, Cid Porte des goules, Dee Saut de licorne, paie 150 à Ann, à Ann de jouer.)"},
    {5622,
     R"(Bob Bois des vouivres, Cid Mine des nains, paie 350 à Bob, Dee Ossuaire, à Ann de jouer, à vendre.)"},
    {6268,
     R"(Bob 6 Anse du sorcier, Cid 6 Butte des géants, paie 25 à Dee, Dee 3 Bois des vouivres, à Ann de jouer, à vendre.)"},
    {6725,
     R"(Bob 2 Feu des mages, Cid 6 Saut de licorne, Dee 4 Porte des goules, plus 200, paie 175 à Ann, à Ann de jouer.)"},
    {7042,
     R"(Bob 2 Fief de la liche, paie 150 à Cid, Cid 2 Auberge zombie, paie Bob, Dee 6 Antre du dragon, paie Ann, à Ann de jouer.)"},
    {9332,
     R"(Bob achète Pré des fées, 5 Crête des garous, plus 200, Cid achète Anse du sorcier, 5 Guilde des gnomes, paie 175 à Ann, Dee 3 Grotte gobeline, à Ann de jouer.)"},
    {9816,
     R"(Bob 3 Gueule du mimique, Cid achète Crête des garous, 5 Mine des nains, paie 150 à Ann, Dee 2 Antre du dragon, plus 200, paie 175 à Ann, à Ann de jouer, à vendre.)"},
};

constexpr Spoken kSpanish[] = {
    {724, R"(Turno de Cid.)"},
    {1089, R"(1 Guarida de hidra.)"},
    {1272, R"(4 Tumba de huesos.)"},
    {1377, R"(Turno de Bob, en venta.)"},
    {1387, R"(Ann 1 Bastión kobold.)"},
    {1972, R"(Dee lidera con 12.500.)"},
    {1988, R"(Ann recibe una fortuna de 100.000.)"},
    {2030, R"(1 Gremio gnomo, más 200.)"},
    {2457, R"(Bob compró Cubil del dragón, tiene 1000.)"},
    {2728, R"(Ann compró Fuego del mago, tiene 200.)"},
    {3288, R"(1 Mina enana, pagó 150 a Bob, en venta.)"},
    {3773, R"(Dee pagó 150 a Cid y quebró, Cid ha ganado la partida.)"},
    {4107, R"(Ann 1 Reino del liche, pagó 175 a Dee, en venta.)"},
    {4577, R"(Bob Salto unicornio, Cid Torre de trols, Dee Colina gigante, turno de Ann.)"},
    {4986, R"(Bob Salida, Cid compra, luego Tumba de huesos, Dee Campo druida, turno de Ann.)"},
    {5523,
     R"(Bob Bastión kobold, Cid compra, luego Foso de ogros, Dee Fuego del mago, turno de Ann.)"},
    {5961, R"(Dee pagó 150 a Cid y quebró, Cid lidera con 95.275.)"},
    {6382,
     R"(Bob Boca del mímico, Cid Foso de ogros, Dee Colina gigante, pagó 150 a Ann, turno de Ann.)"},
    {6971,
     R"(Bob Bosque guiverno, Cid Mina enana, pagó 350 a Bob, Dee Tumba de huesos, turno de Ann, en venta.)"},
    {7540,
     R"(Bob 6 Fortín élfico, Cid 1 Guarida de hidra, Dee 3 Cubil del dragón, pagó 25 a Ann, turno de Ann, en venta.)"},
    {8236,
     R"(Bob 3 Foso de ogros, más 200, Cid 6 Salida, Dee compra Colina gigante, 1 Cubil del dragón, turno de Ann, en venta.)"},
    {8879,
     R"(Bob 2 Reino del liche, pagó 150 a Cid, Cid 2 Posada zombi, pagó a Bob, Dee 6 Cubil del dragón, pagó a Ann, turno de Ann.)"},
    {11398,
     R"(Bob compra Prado de hadas, 5 Risco licántropo, más 200, Cid compra Cala del brujo, 5 Gremio gnomo, pagó 175 a Ann, Dee 3 Cueva goblin, turno de Ann.)"},
    {12586,
     R"(Bob 3 Boca del mímico, Cid compra Risco licántropo, 5 Mina enana, pagó 150 a Ann, Dee 2 Cubil del dragón, más 200, pagó 175 a Ann, turno de Ann, en venta.)"},
};

constexpr Spoken kArabic[] = {
    {551, R"(دور Cid.)"},
    {1313, R"(دور Bob، للبيع.)"},
    {1590, R"(٤ مقبرة الهياكل.)"},
    {1823, R"(١ كهف العفاريت.)"},
    {2094, R"(٢ قبو مصاص الدماء.)"},
    {2168, R"(Ann وCid يتصدران بـ٤٠٠.)"},
    {2403, R"(انتهت اللعبة، ستُغلق النافذة.)"},
    {2712, R"(Dee يتصدر بـ١٢٥٠٠.)"},
    {3113, R"(١ نقابة الغنوم، زائد ٢٠٠.)"},
    {3341, R"(Bob وDee يتصدران بـ٦٢٥.)"},
    {4054, R"(٣ نقابة الغنوم، دفع ١٧٥ لـBob.)"},
    {4563, R"(ينال Dee ثروة قدرها ١٠٠٠٠٠، Ann بقي لديه ٢٥.)"},
    {4831, R"(Ann ١ مملكة الليتش، دفع ١٧٥ لـDee، للبيع.)"},
    {5351, R"(Bob البداية، Dee جزيرة الهافلينغ، دفع ٢٥ لـCid، دور Ann.)"},
    {5934, R"(Bob البداية، يشتري Cid، ثم مقبرة الهياكل، Dee مخيم الدرويد، دور Ann.)"},
    {6543, R"(دفع Dee ١٥٠ لـCid وأفلس، Cid يتصدر بـ٩٥٢٧٥.)"},
    {7009, R"(يشتري Bob، ثم نقابة الغنوم، Cid شلال وحيد القرن، Dee مخبأ الهيدرا، دور Ann.)"},
    {7884, R"(Bob ١ قبو مصاص الدماء، يشتري Cid، يشتري Dee، ٦ مقبرة الهياكل، دور Ann، للبيع.)"},
    {9101,
     R"(يشتري Bob غابة الوايفرن، Cid ٢ البداية، زائد ٢٠٠، Dee ٢ نقابة الغنوم، زائد ٢٠٠، دور Ann.)"},
    {9458,
     R"(Bob ٦ خليج المشعوذ، Cid ٦ تل العمالقة، دفع ٢٥ لـDee، Dee ٣ غابة الوايفرن، دور Ann، للبيع.)"},
    {10240,
     R"(Bob ٣ حفرة الأوغر، زائد ٢٠٠، Cid ٦ البداية، يشتري Dee تل العمالقة، ١ عرين التنين، دور Ann، للبيع.)"},
    {10764,
     R"(Bob ٢ نار الساحر، Cid ٦ شلال وحيد القرن، Dee ٤ بوابة الغيلان، زائد ٢٠٠، دفع ١٧٥ لـAnn، دور Ann.)"},
    {14279,
     R"(يشتري Bob مرج الجنيات، ٥ جرف المستذئب، زائد ٢٠٠، يشتري Cid خليج المشعوذ، ٥ نقابة الغنوم، دفع ١٧٥ لـAnn، Dee ٣ كهف العفاريت، دور Ann.)"},
    {14932,
     R"(يشتري Bob خليج المشعوذ، ٢ تل العمالقة، زائد ٢٠٠، دفع ٥٠ لـAnn، Cid ٥ جرف المستذئب، زائد ٢٠٠، دفع ٧٥ لـBob، يشتري Dee مخيم الدرويد، دور Ann.)"},
};

// The estimate counts the silence before the next sentence too.
int estimate_of_sound(const std::string& sentence) {
  return phrases::speech_ms(sentence) - phrases::speech_ms("");
}

// Within `most_ms` each, and on the whole neither fast nor slow: a rate 5% off
// would put the mean error past 0.15 s.
void expect_close(std::span<const Spoken> measured, int most_ms) {
  long long total_error = 0;
  for (const Spoken& spoken : measured) {
    SCOPED_TRACE(spoken.sentence);
    const int error = estimate_of_sound(spoken.sentence) - spoken.ms;
    EXPECT_LE(std::abs(error), most_ms);
    total_error += error;
  }
  const auto count = static_cast<long long>(measured.size());
  EXPECT_LE(std::abs(total_error / count), 150) << "mean error " << total_error / count << " ms";
}

TEST(SpeechEstimateTest, KeepsToMeasuredSpeech) {
  expect_close(kMeasured, 600);
}

// A language for one test: the others in this program expect English.
class Speaking {
 public:
  explicit Speaking(const std::string& code) : _chosen(language::choose(code)) {}
  ~Speaking() { language::choose("en"); }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;

  bool chosen() const { return _chosen; }

 private:
  bool _chosen;
};

struct Translation {
  const char* code;
  std::span<const Spoken> measured;
  int most_ms;
};

void PrintTo(const Translation& translation, std::ostream* out) {
  *out << translation.code;
}

class SpeechEstimateInTranslationTest : public testing::TestWithParam<Translation> {};

TEST_P(SpeechEstimateInTranslationTest, KeepsToMeasuredSpeech) {
  const Translation& translation = GetParam();
  const Speaking speaking(translation.code);
  ASSERT_TRUE(speaking.chosen());
  expect_close(translation.measured, translation.most_ms);
}

// French, Spanish and Arabic keep to English's 0.6 s. One number factor fits
// German's numbers loosely ("fünfundzwanzig" is slow, 95.275 slower still).
INSTANTIATE_TEST_SUITE_P(
    Catalogues, SpeechEstimateInTranslationTest,
    testing::Values(Translation{"de", kGerman, 900}, Translation{"fr", kFrench, 600},
                    Translation{"es", kSpanish, 600}, Translation{"ar", kArabic, 600}),
    [](const testing::TestParamInfo<Translation>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace tollmark
