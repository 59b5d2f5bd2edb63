<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>could not open a display</source>
        <translation>konnte kein Display öffnen</translation>
    </message>
    <message>
        <source>could not open a display (%1)</source>
        <translation>konnte kein Display öffnen (%1)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: tollmark [OPTION]...
A fantasy property-trading board game for several players sharing one computer.
It opens the game&apos;s window: add players at the bottom right, then roll the dice.

Options:
  -h, --help     show this help and exit
      --version  show the version and exit

The toolkit&apos;s standard options work too, among them:
  -platform NAME     where to show the window, e.g. xcb (X11) or wayland
  -display DISPLAY   the X display to open (instead of $DISPLAY)
  -geometry WxH+X+Y  the window&apos;s size and place on X11
  -style NAME        the look of the buttons, e.g. Fusion

Keys, wherever the keyboard is in the window:
  F2          the last round again; pressed twice, the recent moves
  Ctrl+Plus   zoom the board in
  Ctrl+Minus  zoom the board out
  Ctrl+0      the board back to the size that fits the window
  Ctrl+H      high contrast on or off

The window opens on the display that DISPLAY (X11) or WAYLAND_DISPLAY names;
QT_QPA_PLATFORM chooses the platform. Nothing is saved.
See tollmark(6) for the rules.
</source>
        <extracomment>The answer to --help. Keep the options and the names in capitals as they are; the columns line up in a terminal.</extracomment>
        <translation>Aufruf: tollmark [OPTION]...
Ein Fantasy-Brettspiel um Grundbesitz für mehrere Spieler an einem Computer.
Es öffnet das Spielfenster: unten rechts Spieler hinzufügen, dann würfeln.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Die Standardoptionen des Toolkits gelten auch, darunter:
  -platform NAME     wo das Fenster erscheint, z. B. xcb (X11) oder wayland
  -display DISPLAY   das zu öffnende X-Display (statt $DISPLAY)
  -geometry WxH+X+Y  Größe und Lage des Fensters unter X11
  -style NAME        das Aussehen der Knöpfe, z. B. Fusion

Tasten, egal wo im Fenster der Tastaturfokus liegt:
  F2          die letzte Runde noch einmal ansagen; zweimal: die letzten Züge
  Strg+Plus   das Brett vergrößern
  Strg+Minus  das Brett verkleinern
  Strg+0      das Brett wieder ins Fenster einpassen
  Strg+H      hohen Kontrast ein- oder ausschalten

Das Fenster öffnet sich auf dem Display aus DISPLAY (X11) oder WAYLAND_DISPLAY;
QT_QPA_PLATFORM wählt die Plattform. Es wird nichts gespeichert.
Die Regeln stehen in tollmark(6).
</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>add player</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>ADD PLAYER:</source>
        <translation>NEUER SPIELER:</translation>
    </message>
    <message>
        <source>(Add player&apos;s at the bottom right to begin.)</source>
        <extracomment>The hint above the board before anyone plays.</extracomment>
        <translation>(Zum Start unten rechts Spieler hinzufügen.)</translation>
    </message>
    <message>
        <source>new player name:</source>
        <extracomment>The label left of the name field; the fields&apos; labels share a narrow column.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>new player color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>new player icon:</source>
        <extracomment>The label of the shape toggle (Dragon, Mage, Unicorn, Knight).</extracomment>
        <translation>Figur:</translation>
    </message>
    <message>
        <source>new player type:</source>
        <extracomment>The label of the toggle between a human and a computer player.</extracomment>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>The type toggle, for a player at the keyboard.</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <source> AI </source>
        <extracomment>The type toggle, for a computer player; the spaces keep the short word clear of the button&apos;s edges.</extracomment>
        <translation> KI </translation>
    </message>
    <message>
        <source>Buy Property</source>
        <translation>Feld kaufen</translation>
    </message>
    <message>
        <source>roll dice</source>
        <translation>Würfeln</translation>
    </message>
</context>
<context>
    <name>DisplayAdvice</name>
    <message>
        <source>install qt6-wayland (Qt&apos;s Wayland platform)</source>
        <translation>qt6-wayland installieren (die Wayland-Plattform von Qt)</translation>
    </message>
    <message>
        <source>set %1 or %2</source>
        <extracomment>A way to open the window: give one of two environment variables.</extracomment>
        <translation>%1 oder %2 setzen</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>choose a platform with -platform or QT_QPA_PLATFORM</source>
        <translation>eine Plattform mit -platform oder QT_QPA_PLATFORM wählen</translation>
    </message>
    <message>
        <source>choose another platform than %1</source>
        <translation>eine andere Plattform als %1 wählen</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>a computer turn of &apos;%1&apos; failed</source>
        <translation>ein Computerzug von &apos;%1&apos; ist gescheitert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <extracomment>%1 is the label of the button whose press failed.</extracomment>
        <translation>„%1“ fehlgeschlagen</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>A failure that says nothing of itself.</extracomment>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure report: %1 what failed, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>LTR</source>
        <extracomment>The direction this language is written in: &quot;LTR&quot; (left to right) or &quot;RTL&quot; (right to left, as Arabic).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z</source>
        <extracomment>The marks of the players&apos; spaces, which the money list shows beside their names: one for each player in the order they joined, separated by blanks. Letters that are told apart at a glance, in the order players of the language count in letters.</extracomment>
        <translation>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two clauses of a sentence or two items of a list.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>playing area</source>
        <translation>Spielbereich</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>new player</source>
        <extracomment>The add-player panel, as a screen reader names it.</extracomment>
        <translation>neuer Spieler</translation>
    </message>
    <message>
        <source>new player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>new player color</source>
        <translation>Spielerfarbe</translation>
    </message>
    <message>
        <source>new player type</source>
        <extracomment>Whether the new player is a human or a computer player.</extracomment>
        <translation>Spielertyp</translation>
    </message>
    <message>
        <source>new player icon</source>
        <extracomment>The shape of the new player&apos;s token: a dragon, a mage, a unicorn or a knight.</extracomment>
        <translation>Spielerfigur</translation>
    </message>
    <message>
        <source>%1, collect %2 on passing</source>
        <extracomment>The GO space, read out: %1 is its name, %2 what it pays.</extracomment>
        <translation>%1, %2 beim Passieren</translation>
    </message>
    <message>
        <source>%1, rent %2, price %3</source>
        <extracomment>A space, read out: %1 its name, %2 its rent, %3 its price.</extracomment>
        <translation>%1, Miete %2, Preis %3</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>%1 is a space with its rent and price; no one owns it.</extracomment>
        <translation>%1, frei</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <extracomment>%1 is a space with its rent and price, %2 its owner.</extracomment>
        <translation>%1, gehört %2</translation>
    </message>
    <message>
        <source>%1, on %2, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 the space it stands on.</extracomment>
        <translation>%1, auf %2, pleite</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, auf %2</translation>
    </message>
    <message>
        <source>%1, %2, on %3, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 its shape (Dragon, Mage...), %3 the space it stands on.</extracomment>
        <translation>%1, %2, auf %3, pleite</translation>
    </message>
    <message>
        <source>%1, %2, on %3</source>
        <translation>%1, %2, auf %3</translation>
    </message>
    <message>
        <source>die, %1</source>
        <extracomment>The die, read out with the face it shows.</extracomment>
        <translation>Würfel, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n dollars, on %2</source>
        <extracomment>The current player: %1 the name, %n the money, %2 the space the player stands on, with its rent and price.</extracomment>
        <translation>
            <numerusform>%1, %n Dollar, auf %2</numerusform>
            <numerusform>%1, %n Dollar, auf %2</numerusform>
        </translation>
    </message>
    <message>
        <source>recent moves, newest first</source>
        <translation>letzte Züge, neueste zuerst</translation>
    </message>
    <message>
        <source>%1 joined</source>
        <translation>%1 spielt mit</translation>
    </message>
    <message>
        <source>human</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>%1 has won the game</source>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>%1 paid %2 %3 and is bankrupt</source>
        <extracomment>%1 paid all that was left, %3, to %2.</extracomment>
        <translation>%1 zahlte %2 %3 und ist pleite</translation>
    </message>
    <message>
        <source>%1 bought %2 for %3, has %4</source>
        <extracomment>%1 the buyer, %2 the space, %3 its price, %4 the money the buyer has left.</extracomment>
        <translation>%1 kaufte %2 für %3, hat %4</translation>
    </message>
    <message>
        <source>%1 bought %2, has %3</source>
        <extracomment>%1 the buyer, %2 the space, %3 the money the buyer has left.</extracomment>
        <translation>%1 kaufte %2, hat %3</translation>
    </message>
    <message>
        <source>for sale</source>
        <extracomment>The space the player stands on can be bought.</extracomment>
        <translation>käuflich</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <translation>Noch keine Züge.</translation>
    </message>
    <message>
        <source>Recent moves, newest first.</source>
        <translation>Letzte Züge, neueste zuerst.</translation>
    </message>
    <message>
        <source>Last round.</source>
        <translation>Letzte Runde.</translation>
    </message>
    <message numerus="yes">
        <source>%1 leads with %2</source>
        <extracomment>%1 the leading player, or the players tied in the lead (%n of them), %2 their money.</extracomment>
        <translation>
            <numerusform>%1 führt mit %2</numerusform>
            <numerusform>%1 führen mit %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The game is over, the window closes.</source>
        <translation>Das Spiel ist aus, das Fenster schließt sich.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of names.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>paid %1 %2 and is bankrupt</source>
        <extracomment>Said after a roll: paid %1 all that was left, %2.</extracomment>
        <translation>zahlt %1 %2 und ist pleite</translation>
    </message>
    <message>
        <source>paid %1 and is bankrupt</source>
        <translation>zahlt %1 und ist pleite</translation>
    </message>
    <message>
        <source>paid %1 %2</source>
        <extracomment>Said after a roll: paid %1 the rent %2.</extracomment>
        <translation>zahlt %1 %2</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>zahlt %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A roll, said shortly: %1 the player, %2 the die, %3 where the player landed.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>die, place</comment>
        <extracomment>The listening player&apos;s own roll, said shortly: %1 the die, %2 where the player landed.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>The GO payout of a roll.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>%1 for sale</source>
        <extracomment>%1 is a roll (the die and the place); the place can be bought.</extracomment>
        <translation>%1 käuflich</translation>
    </message>
    <message>
        <source>%1 buys</source>
        <extracomment>A computer player bought %2 where it stood.</extracomment>
        <translation>%1 kauft</translation>
    </message>
    <message>
        <source>%1 buys %2</source>
        <translation>%1 kauft %2</translation>
    </message>
    <message>
        <source>%1 buys, %2 %3</source>
        <extracomment>A computer player bought where it stood, then rolled %2 to %3.</extracomment>
        <translation>%1 kauft, %2 %3</translation>
    </message>
    <message>
        <source>%1 buys %2, %3 %4</source>
        <extracomment>A computer player bought %2, then rolled %3 to %4.</extracomment>
        <translation>%1 kauft %2, %3 %4</translation>
    </message>
    <message>
        <source>%1 buys, then %2</source>
        <extracomment>A computer player bought where it stood, then went to %2.</extracomment>
        <translation>%1 kauft, dann %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>player, place</comment>
        <extracomment>A computer player&apos;s roll, said tightly: %1 the player, %2 where it landed.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 gets a fortune of %2</source>
        <extracomment>The award of the game&apos;s end: %1 the player, %2 the amount.</extracomment>
        <translation>%1 erhält ein Vermögen von %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is left with %2</source>
        <extracomment>%1 the players (%n of them) whose money was cut to %2.</extracomment>
        <translation>
            <numerusform>%1 behält %2</numerusform>
            <numerusform>%1 behalten %2</numerusform>
        </translation>
    </message>
    <message>
        <source>fortunes to %1 in turn, each time all others with money left with %2</source>
        <extracomment>Several awards in one round: %1 the players who got them, one after the other; each time every other player with money was cut to %2.</extracomment>
        <translation>Vermögen reihum an %1, jedes Mal alle anderen mit Geld auf %2</translation>
    </message>
    <message>
        <source>fortune to %1</source>
        <extracomment>The award of the game&apos;s end, said shortly.</extracomment>
        <translation>Vermögen an %1</translation>
    </message>
    <message>
        <source>fortune to %1, %2 left with %3</source>
        <extracomment>The award of the game&apos;s end, said shortly: %1 got it, %2 were cut to %3.</extracomment>
        <translation>Vermögen an %1, %2 auf %3</translation>
    </message>
    <message>
        <source>%1 rolled %2 to %3</source>
        <extracomment>A roll, in the recent moves: %1 the player, %2 the die, %3 where it landed.</extracomment>
        <translation>%1 würfelte %2, nach %3</translation>
    </message>
    <message>
        <source>collected %1 at GO</source>
        <translation>kassierte %1 bei Los</translation>
    </message>
    <message>
        <source>paid %1 rent to %2</source>
        <extracomment>%1 the rent, %2 the player it was paid to.</extracomment>
        <translation>zahlte %1 Miete an %2</translation>
    </message>
    <message>
        <source>%1 and is bankrupt</source>
        <extracomment>%1 is a roll in the recent moves, the player&apos;s whole money paid as rent.</extracomment>
        <translation>%1 und ist pleite</translation>
    </message>
    <message>
        <source>has %1</source>
        <extracomment>Ends a roll in the recent moves: %1 the money the player has after it.</extracomment>
        <translation>hat %1</translation>
    </message>
    <message>
        <source>%1 repeats the last round, %1 again the recent moves, Control plus and Control minus zoom, Control H switches high contrast</source>
        <extracomment>%1 is the key (F2): once for the last round, twice for the recent moves. The other keys are Ctrl with plus and with minus, which zoom the board in and out, and Ctrl with H, which switches high contrast on and off: name them as a screen reader should say them, with the name the language&apos;s keyboards give the Ctrl key.</extracomment>
        <translation>%1 sagt die letzte Runde noch einmal an, zweimal %1 die letzten Züge, Steuerung plus und Steuerung minus vergrößern und verkleinern, Steuerung H schaltet den hohen Kontrast ein oder aus</translation>
    </message>
    <message>
        <source>Zoom %1%.</source>
        <extracomment>The board shown %1 times as large as it first fits the window: %1 a percentage, 100 for the size it first has.</extracomment>
        <translation>Zoom %1&#xa0;%.</translation>
    </message>
    <message>
        <source>High contrast on.</source>
        <translation>Hoher Kontrast an.</translation>
    </message>
    <message>
        <source>High contrast off.</source>
        <translation>Hoher Kontrast aus.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>, </source>
        <extracomment>Joins the lines of a text of several lines when a reader reads it out.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>Druids Camp</source>
        <translation>Druidenlager</translation>
    </message>
    <message>
        <source>Dragons Lair</source>
        <translation>Drachenhort</translation>
    </message>
    <message>
        <source>Elves Keep</source>
        <translation>Elfenfeste</translation>
    </message>
    <message>
        <source>Fairy Meadow</source>
        <translation>Feenwiese</translation>
    </message>
    <message>
        <source>Ghouls Gate</source>
        <translation>Ghultor</translation>
    </message>
    <message>
        <source>Gnomes Guild</source>
        <translation>Gnomengilde</translation>
    </message>
    <message>
        <source>Goblin Cave</source>
        <translation>Goblinhöhle</translation>
    </message>
    <message>
        <source>Giants Hill</source>
        <translation>Riesenhügel</translation>
    </message>
    <message>
        <source>Hydras Hideout</source>
        <translation>Hydraversteck</translation>
    </message>
    <message>
        <source>Kobolds Stronghold</source>
        <translation>Koboldfeste</translation>
    </message>
    <message>
        <source>Lichs Domain</source>
        <translation>Lichreich</translation>
    </message>
    <message>
        <source>Mimics Mouth</source>
        <translation>Mimikschlund</translation>
    </message>
    <message>
        <source>Ogres Pit</source>
        <translation>Ogergrube</translation>
    </message>
    <message>
        <source>Skeletons Grave</source>
        <translation>Skelettgrab</translation>
    </message>
    <message>
        <source>Dwarves Mine</source>
        <translation>Zwergenmine</translation>
    </message>
    <message>
        <source>Trolls Tower</source>
        <translation>Trollturm</translation>
    </message>
    <message>
        <source>Unicorn Falls</source>
        <translation>Einhornfälle</translation>
    </message>
    <message>
        <source>Vampires Crypt</source>
        <translation>Vampirgruft</translation>
    </message>
    <message>
        <source>Wyvern Woods</source>
        <translation>Lindwurmwald</translation>
    </message>
    <message>
        <source>Zombie Inn</source>
        <translation>Zombieschenke</translation>
    </message>
    <message>
        <source>Werewolf Ridge</source>
        <translation>Werwolfgrat</translation>
    </message>
    <message>
        <source>Mages Fire</source>
        <translation>Magierfeuer</translation>
    </message>
    <message>
        <source>Warlocks Cove</source>
        <translation>Hexerbucht</translation>
    </message>
    <message>
        <source>Halfling Holm</source>
        <translation>Halblingsholm</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>Los</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>None</source>
        <extracomment>No amount: GO has neither rent nor price.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>%1: %2$</source>
        <extracomment>A line of the money list: %1 the player, %2 the money.</extracomment>
        <translation>%1: %2$</translation>
    </message>
    <message>
        <source>%1: %2$
Location: %3
-- Rent: %4$ --
-- Buy: %5$ --</source>
        <extracomment>The current player: %1 the name, %2 the money, %3 the space the player stands on, %4 its rent and %5 its price (&quot;None&quot; for GO).</extracomment>
        <translation>%1: %2$
Feld: %3
-- Miete: %4$ --
-- Preis: %5$ --</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>%1
%2
Collect: %3</source>
        <extracomment>The GO tile: %1 its number on the board, %2 its name, %3 what it pays.</extracomment>
        <translation>%1
%2
Bonus: %3</translation>
    </message>
    <message>
        <source>%1
%2
rent:%3
price:%4</source>
        <extracomment>A tile: %1 its number on the board, %2 the first letters of its name, %3 its rent, %4 its price. The tile is small: keep the words short.</extracomment>
        <translation>%1
%2
Miete:%3
Preis:%4</translation>
    </message>
</context>
</TS>
