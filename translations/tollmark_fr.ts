<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>could not open a display</source>
        <translation>impossible d’ouvrir l’affichage</translation>
    </message>
    <message>
        <source>could not open a display (%1)</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>impossible d’ouvrir l’affichage (%1)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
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
        <translation>Utilisation&#xa0;: tollmark [OPTION]...
Jeu de plateau immobilier de fantasy pour plusieurs joueurs sur un même ordinateur.
Ouvre la fenêtre du jeu&#xa0;: ajoutez des joueurs en bas à droite et lancez le dé.

Options&#xa0;:
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options standard de la bibliothèque graphique sont aussi acceptées, dont&#xa0;:
  -platform NAME     où afficher la fenêtre, p.&#xa0;ex. xcb (X11) ou wayland
  -display DISPLAY   l’affichage X à ouvrir (au lieu de $DISPLAY)
  -geometry WxH+X+Y  la taille et la position de la fenêtre sous X11
  -style NAME        l’aspect des boutons, p.&#xa0;ex. Fusion

Touches, où que soit le focus clavier dans la fenêtre&#xa0;:
  F2          redire le dernier tour de table&#x202f;; deux fois&#xa0;: les derniers coups
  Ctrl+Plus   agrandir le plateau
  Ctrl+Moins  réduire le plateau
  Ctrl+0      ramener le plateau à la taille de la fenêtre
  Ctrl+H      activer ou désactiver le contraste élevé

La fenêtre s’ouvre sur l’affichage nommé par DISPLAY (X11) ou WAYLAND_DISPLAY&#x202f;;
QT_QPA_PLATFORM choisit la plateforme. Rien n’est enregistré.
Les règles du jeu sont dans tollmark(6).
</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>add player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>ADD PLAYER:</source>
        <translation>AJOUTER UN JOUEUR&#xa0;:</translation>
    </message>
    <message>
        <source>(Add player&apos;s at the bottom right to begin.)</source>
        <extracomment>The hint above the board before anyone plays.</extracomment>
        <translation>(Ajoutez des joueurs en bas à droite pour commencer.)</translation>
    </message>
    <message>
        <source>new player name:</source>
        <extracomment>The label left of the name field; the fields&apos; labels share a narrow column.</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>new player color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>new player icon:</source>
        <extracomment>The label of the shape toggle (Dragon, Mage, Unicorn, Knight).</extracomment>
        <translation>Pion&#xa0;:</translation>
    </message>
    <message>
        <source>new player type:</source>
        <extracomment>The label of the toggle between a human and a computer player.</extracomment>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>The type toggle, for a player at the keyboard.</extracomment>
        <translation>Humain</translation>
    </message>
    <message>
        <source> AI </source>
        <extracomment>The type toggle, for a computer player; the spaces keep the short word clear of the button&apos;s edges.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Buy Property</source>
        <translation>Acheter la case</translation>
    </message>
    <message>
        <source>roll dice</source>
        <translation>Lancer le dé</translation>
    </message>
</context>
<context>
    <name>DisplayAdvice</name>
    <message>
        <source>install qt6-wayland (Qt&apos;s Wayland platform)</source>
        <translation>installez qt6-wayland (la plateforme Wayland de Qt)</translation>
    </message>
    <message>
        <source>set %1 or %2</source>
        <extracomment>A way to open the window: give one of two environment variables.</extracomment>
        <translation>définissez %1 ou %2</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>définissez %1</translation>
    </message>
    <message>
        <source>choose a platform with -platform or QT_QPA_PLATFORM</source>
        <translation>choisissez une plateforme avec -platform ou QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>choose another platform than %1</source>
        <translation>choisissez une autre plateforme que %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, ou %2</translation>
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
        <translation>le tour du joueur ordinateur «&#xa0;%1&#xa0;» a échoué</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <extracomment>%1 is the label of the button whose press failed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a échoué</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>A failure that says nothing of itself.</extracomment>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A failure report: %1 what failed, %2 why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
    <name>Names</name>
    <message>
        <source></source>
        <comment>The names a player gets who types none, drawn at random. A name stays a name; where one holds a word of English (&quot;gnome&quot;, &quot;the&quot;, &quot;Agent&quot;, &quot;Uncle&quot;), give it in the language&apos;s own words, or a name of the same kind that reads as a name in the language. Keep each short, and every one different.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Forgle gnome</source>
        <translation>Gnome Forgle</translation>
    </message>
    <message>
        <source>Drax vampire</source>
        <translation>Vampire Drax</translation>
    </message>
    <message>
        <source>Spoon goblin</source>
        <translation>Gobelin Louche</translation>
    </message>
    <message>
        <source>Vroll the gnoll</source>
        <translation>Vroll le gnoll</translation>
    </message>
    <message>
        <source>Quillon</source>
        <translation>Quillon</translation>
    </message>
    <message>
        <source>Varnoth lich</source>
        <translation>Liche Varnoth</translation>
    </message>
    <message>
        <source>Lenore</source>
        <translation>Lenore</translation>
    </message>
    <message>
        <source>D.M.onster</source>
        <translation>Démonstre</translation>
    </message>
    <message>
        <source>Agent Ethel</source>
        <translation>Agente Ethel</translation>
    </message>
    <message>
        <source>P.I. Mildred</source>
        <translation>Flic Mildred</translation>
    </message>
    <message>
        <source>Bonk</source>
        <translation>Bonk</translation>
    </message>
    <message>
        <source>Grunx</source>
        <translation>Grunx</translation>
    </message>
    <message>
        <source>bard Brhudvi</source>
        <translation>Barde Brhudvi</translation>
    </message>
    <message>
        <source>Grunkle</source>
        <translation>Grunkle</translation>
    </message>
    <message>
        <source>Finn</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Jake</source>
        <translation>Jake</translation>
    </message>
    <message>
        <source>Dax</source>
        <translation>Dax</translation>
    </message>
    <message>
        <source>Kellanved</source>
        <translation>Kellanved</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>Haricot</translation>
    </message>
    <message>
        <source>Roo</source>
        <translation>Roo</translation>
    </message>
    <message>
        <source>Alton</source>
        <translation>Alton</translation>
    </message>
    <message>
        <source>Rue</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Fenna</source>
        <translation>Fenna</translation>
    </message>
    <message>
        <source>Uncle Bob</source>
        <translation>Tonton Bob</translation>
    </message>
    <message>
        <source>Frank Dopple</source>
        <translation>Frank Dopple</translation>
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
        <translation>aire de jeu</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>new player</source>
        <extracomment>The add-player panel, as a screen reader names it.</extracomment>
        <translation>nouveau joueur</translation>
    </message>
    <message>
        <source>new player name</source>
        <translation>nom du joueur</translation>
    </message>
    <message>
        <source>new player color</source>
        <translation>couleur du joueur</translation>
    </message>
    <message>
        <source>new player type</source>
        <extracomment>Whether the new player is a human or a computer player.</extracomment>
        <translation>type de joueur</translation>
    </message>
    <message>
        <source>new player icon</source>
        <extracomment>The shape of the new player&apos;s token: a dragon, a mage, a unicorn or a knight.</extracomment>
        <translation>pion du joueur</translation>
    </message>
    <message>
        <source>%1, collect %2 on passing</source>
        <extracomment>The GO space, read out: %1 is its name, %2 what it pays.</extracomment>
        <translation>%1, touchez %2 au passage</translation>
    </message>
    <message>
        <source>%1, rent %2, price %3</source>
        <extracomment>A space, read out: %1 its name, %2 its rent, %3 its price.</extracomment>
        <translation>%1, loyer %2, prix %3</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>%1 is a space with its rent and price; no one owns it.</extracomment>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <extracomment>%1 is a space with its rent and price, %2 its owner.</extracomment>
        <translation>%1, appartient à %2</translation>
    </message>
    <message>
        <source>%1, on %2, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 the space it stands on.</extracomment>
        <translation>%1, sur %2, en faillite</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, sur %2</translation>
    </message>
    <message>
        <source>%1, %2, on %3, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 its shape (Dragon, Mage...), %3 the space it stands on.</extracomment>
        <translation>%1, %2, sur %3, en faillite</translation>
    </message>
    <message>
        <source>%1, %2, on %3</source>
        <translation>%1, %2, sur %3</translation>
    </message>
    <message>
        <source>die, %1</source>
        <extracomment>The die, read out with the face it shows.</extracomment>
        <translation>dé, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n dollars, on %2</source>
        <extracomment>The current player: %1 the name, %n the money, %2 the space the player stands on, with its rent and price.</extracomment>
        <translation>
            <numerusform>%1, %n dollar, sur %2</numerusform>
            <numerusform>%1, %n dollars, sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>recent moves, newest first</source>
        <translation>derniers coups, le plus récent d’abord</translation>
    </message>
    <message>
        <source>%1 joined</source>
        <translation>%1 a rejoint la partie</translation>
    </message>
    <message>
        <source>human</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>type humain</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>type ordinateur</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>à %1 de jouer</translation>
    </message>
    <message>
        <source>%1 has won the game</source>
        <translation>%1 a gagné la partie</translation>
    </message>
    <message>
        <source>%1 paid %2 %3 and is bankrupt</source>
        <extracomment>%1 paid all that was left, %3, to %2.</extracomment>
        <translation>%1 a payé %3 à %2 et fait faillite</translation>
    </message>
    <message>
        <source>%1 bought %2 for %3, has %4</source>
        <extracomment>%1 the buyer, %2 the space, %3 its price, %4 the money the buyer has left.</extracomment>
        <translation>%1 a acheté %2 pour %3, il lui reste %4</translation>
    </message>
    <message>
        <source>%1 bought %2, has %3</source>
        <extracomment>%1 the buyer, %2 the space, %3 the money the buyer has left.</extracomment>
        <translation>%1 a acheté %2, il lui reste %3</translation>
    </message>
    <message>
        <source>for sale</source>
        <extracomment>The space the player stands on can be bought.</extracomment>
        <translation>case à vendre</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <translation>Aucun coup pour l’instant.</translation>
    </message>
    <message>
        <source>Recent moves, newest first.</source>
        <translation>Derniers coups, le plus récent d’abord.</translation>
    </message>
    <message>
        <source>Last round.</source>
        <translation>Dernier tour de table.</translation>
    </message>
    <message numerus="yes">
        <source>%1 leads with %2</source>
        <extracomment>%1 the leading player, or the players tied in the lead (%n of them), %2 their money.</extracomment>
        <translation>
            <numerusform>%1 est en tête avec %2</numerusform>
            <numerusform>%1 sont en tête avec %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The game is over, the window closes.</source>
        <translation>La partie est terminée, la fenêtre se ferme.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of names.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>paid %1 %2 and is bankrupt</source>
        <extracomment>Said after a roll: paid %1 all that was left, %2.</extracomment>
        <translation>a payé %2 à %1 et fait faillite</translation>
    </message>
    <message>
        <source>paid %1 and is bankrupt</source>
        <translation>a payé %1 et fait faillite</translation>
    </message>
    <message>
        <source>paid %1 %2</source>
        <extracomment>Said after a roll: paid %1 the rent %2.</extracomment>
        <translation>a payé %2 à %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>a payé %1</translation>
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
        <translation>%1 à vendre</translation>
    </message>
    <message>
        <source>%1 buys</source>
        <extracomment>A computer player bought %2 where it stood.</extracomment>
        <translation>%1 achète</translation>
    </message>
    <message>
        <source>%1 buys %2</source>
        <translation>%1 achète %2</translation>
    </message>
    <message>
        <source>%1 buys, %2 %3</source>
        <extracomment>A computer player bought where it stood, then rolled %2 to %3.</extracomment>
        <translation>%1 achète, %2 %3</translation>
    </message>
    <message>
        <source>%1 buys %2, %3 %4</source>
        <extracomment>A computer player bought %2, then rolled %3 to %4.</extracomment>
        <translation>%1 achète %2, %3 %4</translation>
    </message>
    <message>
        <source>%1 buys, then %2</source>
        <extracomment>A computer player bought where it stood, then went to %2.</extracomment>
        <translation>%1 achète, puis %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>player, place</comment>
        <extracomment>A computer player&apos;s roll, said tightly: %1 the player, %2 where it landed.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 gets a fortune of %2</source>
        <extracomment>The award of the game&apos;s end: %1 the player, %2 the amount.</extracomment>
        <translation>%1 reçoit une fortune de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is left with %2</source>
        <extracomment>%1 the players (%n of them) whose money was cut to %2.</extracomment>
        <translation>
            <numerusform>il ne reste que %2 à %1</numerusform>
            <numerusform>il ne reste que %2 à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>fortunes to %1 in turn, each time all others with money left with %2</source>
        <extracomment>Several awards in one round: %1 the players who got them, one after the other; each time every other player with money was cut to %2.</extracomment>
        <translation>fortunes à %1 tour à tour, chaque fois il ne reste que %2 aux autres en jeu</translation>
    </message>
    <message>
        <source>fortune to %1</source>
        <extracomment>The award of the game&apos;s end, said shortly.</extracomment>
        <translation>fortune à %1</translation>
    </message>
    <message>
        <source>fortune to %1, %2 left with %3</source>
        <extracomment>The award of the game&apos;s end, said shortly: %1 got it, %2 were cut to %3.</extracomment>
        <translation>fortune à %1, il ne reste que %3 à %2</translation>
    </message>
    <message>
        <source>%1 rolled %2 to %3</source>
        <extracomment>A roll, in the recent moves: %1 the player, %2 the die, %3 where it landed.</extracomment>
        <translation>%1 a avancé de %2 jusqu’à %3</translation>
    </message>
    <message>
        <source>collected %1 at GO</source>
        <translation>a touché %1 au Départ</translation>
    </message>
    <message>
        <source>paid %1 rent to %2</source>
        <extracomment>%1 the rent, %2 the player it was paid to.</extracomment>
        <translation>a payé %1 de loyer à %2</translation>
    </message>
    <message>
        <source>%1 and is bankrupt</source>
        <extracomment>%1 is a roll in the recent moves, the player&apos;s whole money paid as rent.</extracomment>
        <translation>%1 et fait faillite</translation>
    </message>
    <message>
        <source>has %1</source>
        <extracomment>Ends a roll in the recent moves: %1 the money the player has after it.</extracomment>
        <translation>il lui reste %1</translation>
    </message>
    <message>
        <source>%1 repeats the last round, %1 again the recent moves, Control plus and Control minus zoom, Control H switches high contrast</source>
        <extracomment>%1 is the key (F2): once for the last round, twice for the recent moves. The other keys are Ctrl with plus and with minus, which zoom the board in and out, and Ctrl with H, which switches high contrast on and off: name them as a screen reader should say them, with the name the language&apos;s keyboards give the Ctrl key.</extracomment>
        <translation>%1 redit le dernier tour de table, %1 deux fois les derniers coups, Contrôle plus et Contrôle moins agrandissent et réduisent le plateau, Contrôle H active ou désactive le contraste élevé</translation>
    </message>
    <message>
        <source>Zoom %1%.</source>
        <extracomment>The board shown %1 times as large as it first fits the window: %1 a percentage, 100 for the size it first has.</extracomment>
        <translation>Zoom %1&#xa0;%.</translation>
    </message>
    <message>
        <source>High contrast on.</source>
        <translation>Contraste élevé activé.</translation>
    </message>
    <message>
        <source>High contrast off.</source>
        <translation>Contraste élevé désactivé.</translation>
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
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Mage</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Licorne</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>Druids Camp</source>
        <translation variants="yes">
            <lengthvariant>Camp des druides</lengthvariant>
            <lengthvariant>Druides</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Dragons Lair</source>
        <translation variants="yes">
            <lengthvariant>Antre des dragons</lengthvariant>
            <lengthvariant>Dragons</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Elves Keep</source>
        <translation variants="yes">
            <lengthvariant>Donjon des elfes</lengthvariant>
            <lengthvariant>Elfes</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Fairy Meadow</source>
        <translation variants="yes">
            <lengthvariant>Pré des fées</lengthvariant>
            <lengthvariant>Fées</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Ghouls Gate</source>
        <translation variants="yes">
            <lengthvariant>Porte des goules</lengthvariant>
            <lengthvariant>Goules</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Gnomes Guild</source>
        <translation variants="yes">
            <lengthvariant>Guilde des gnomes</lengthvariant>
            <lengthvariant>Gnomes</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Goblin Cave</source>
        <translation variants="yes">
            <lengthvariant>Grotte des gobelins</lengthvariant>
            <lengthvariant>Gobelins</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Giants Hill</source>
        <translation variants="yes">
            <lengthvariant>Colline des géants</lengthvariant>
            <lengthvariant>Géants</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Hydras Hideout</source>
        <translation variants="yes">
            <lengthvariant>Repaire de l’hydre</lengthvariant>
            <lengthvariant>Hydre</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Kobolds Stronghold</source>
        <translation variants="yes">
            <lengthvariant>Fort des kobolds</lengthvariant>
            <lengthvariant>Kobolds</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Lichs Domain</source>
        <translation variants="yes">
            <lengthvariant>Fief de la liche</lengthvariant>
            <lengthvariant>Liche</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Mimics Mouth</source>
        <translation variants="yes">
            <lengthvariant>Gueule de la mimique</lengthvariant>
            <lengthvariant>Mimique</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Ogres Pit</source>
        <translation variants="yes">
            <lengthvariant>Fosse aux ogres</lengthvariant>
            <lengthvariant>Ogres</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Skeletons Grave</source>
        <translation variants="yes">
            <lengthvariant>Tombe des squelettes</lengthvariant>
            <lengthvariant>Squelettes</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Dwarves Mine</source>
        <translation variants="yes">
            <lengthvariant>Mine des nains</lengthvariant>
            <lengthvariant>Nains</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Trolls Tower</source>
        <translation variants="yes">
            <lengthvariant>Tour des trolls</lengthvariant>
            <lengthvariant>Trolls</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Unicorn Falls</source>
        <translation variants="yes">
            <lengthvariant>Chutes de la licorne</lengthvariant>
            <lengthvariant>Licorne</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Vampires Crypt</source>
        <translation variants="yes">
            <lengthvariant>Crypte des vampires</lengthvariant>
            <lengthvariant>Vampires</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Wyvern Woods</source>
        <translation variants="yes">
            <lengthvariant>Bois des vouivres</lengthvariant>
            <lengthvariant>Vouivres</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Zombie Inn</source>
        <translation variants="yes">
            <lengthvariant>Auberge des zombies</lengthvariant>
            <lengthvariant>Zombies</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Werewolf Ridge</source>
        <translation variants="yes">
            <lengthvariant>Crête du loup-garou</lengthvariant>
            <lengthvariant>Loup-garou</lengthvariant>
            <lengthvariant>Garou</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Mages Fire</source>
        <translation variants="yes">
            <lengthvariant>Feu des mages</lengthvariant>
            <lengthvariant>Mages</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Warlocks Cove</source>
        <translation variants="yes">
            <lengthvariant>Crique des sorciers</lengthvariant>
            <lengthvariant>Sorciers</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Halfling Holm</source>
        <translation variants="yes">
            <lengthvariant>Îlot des halfelins</lengthvariant>
            <lengthvariant>Halfelins</lengthvariant>
        </translation>
    </message>
    <message>
        <source>GO</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source></source>
        <comment>The spaces&apos; names: each is read in full by a screen reader and shown in the current player&apos;s box; its tile on the board has room for about eleven letters. Where the whole name is longer, give shorter forms (Qt Linguist&apos;s length variants), longest first, that still name the creature: the tile shows the longest that fits, and never one ending in an article or a preposition.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>5350 270 325 530 100</source>
        <extracomment>How the screen reader&apos;s voice says this language, which bench/speech_rates.py measures and writes here: milliseconds for 100 letters, at a comma, at a full stop but the last, between two sentences, and a number&apos;s spoken letters for 100 of its English words&apos;. Not to be translated by hand.</extracomment>
        <translation>4275 270 325 530 82</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Current Player:</source>
        <translation>Joueur actuel&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2$</source>
        <extracomment>A line of the money list: %1 the player, %2 the money.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;$</translation>
    </message>
    <message>
        <source>%1$</source>
        <extracomment>An amount in dollars in the current player&apos;s box, %1 the number.</extracomment>
        <translation>%1&#xa0;$</translation>
    </message>
    <message>
        <source>None$</source>
        <extracomment>No amount: GO has neither rent nor price. In English the dollar sign follows as it follows an amount; a language may leave it out.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1: %2$
Location: %3
-- Rent: %4 --
-- Buy: %5 --</source>
        <extracomment>The current player: %1 the name, %2 the money, %3 the space the player stands on, %4 its rent and %5 its price, each with its dollar sign (&quot;None$&quot; for GO).</extracomment>
        <translation>%1&#xa0;: %2&#xa0;$
Case&#xa0;: %3
-- Loyer&#xa0;: %4 --
-- Prix&#xa0;: %5 --</translation>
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
Prime %3</translation>
    </message>
    <message>
        <source>%1
%2
rent:%3
price:%4</source>
        <extracomment>A tile: %1 its number on the board, %2 its name as the tile shows it (the space names&apos; shorter forms, see the context Space), %3 its rent, %4 its price. The tile is small: keep the words short.</extracomment>
        <translation>%1
%2
loyer %3
prix %4</translation>
    </message>
</context>
</TS>
