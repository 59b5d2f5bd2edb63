<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>could not open a display</source>
        <translation>no se ha podido abrir ninguna pantalla</translation>
    </message>
    <message>
        <source>could not open a display (%1)</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>no se ha podido abrir ninguna pantalla (%1)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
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
        <translation>Uso: tollmark [OPCIÓN]...
Juego de mesa inmobiliario de fantasía para varios jugadores en un ordenador.
Abre la ventana del juego: añade jugadores abajo a la derecha y tira el dado.

Opciones:
  -h, --help     muestra esta ayuda y termina
      --version  muestra la versión y termina

También sirven las opciones estándar de la biblioteca gráfica, entre ellas:
  -platform NOMBRE   dónde mostrar la ventana, p. ej. xcb (X11) o wayland
  -display PANTALLA  la pantalla X que se abre (en lugar de $DISPLAY)
  -geometry WxH+X+Y  tamaño y posición de la ventana en X11
  -style NOMBRE      aspecto de los botones, p. ej. Fusion

Teclas, esté donde esté el foco del teclado en la ventana:
  F2          repite la última ronda; pulsada dos veces, las jugadas recientes
  Ctrl+Más    amplía el tablero
  Ctrl+Menos  reduce el tablero
  Ctrl+0      devuelve el tablero al tamaño ajustado a la ventana
  Ctrl+H      activa o desactiva el alto contraste

La ventana se abre en la pantalla que indique DISPLAY (X11) o WAYLAND_DISPLAY;
QT_QPA_PLATFORM elige la plataforma. No se guarda nada.
Consulta las reglas en tollmark(6).
</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>add player</source>
        <translation>Añadir jugador</translation>
    </message>
    <message>
        <source>ADD PLAYER:</source>
        <translation>AÑADIR JUGADOR:</translation>
    </message>
    <message>
        <source>(Add player&apos;s at the bottom right to begin.)</source>
        <extracomment>The hint above the board before anyone plays.</extracomment>
        <translation>(Añade jugadores abajo a la derecha para empezar.)</translation>
    </message>
    <message>
        <source>new player name:</source>
        <extracomment>The label left of the name field; the fields&apos; labels share a narrow column.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>new player color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>new player icon:</source>
        <extracomment>The label of the shape toggle (Dragon, Mage, Unicorn, Knight).</extracomment>
        <translation>Ficha:</translation>
    </message>
    <message>
        <source>new player type:</source>
        <extracomment>The label of the toggle between a human and a computer player.</extracomment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>The type toggle, for a player at the keyboard.</extracomment>
        <translation>Persona</translation>
    </message>
    <message>
        <source> AI </source>
        <extracomment>The type toggle, for a computer player; the spaces keep the short word clear of the button&apos;s edges.</extracomment>
        <translation> IA </translation>
    </message>
    <message>
        <source>Buy Property</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>roll dice</source>
        <translation>Tirar el dado</translation>
    </message>
</context>
<context>
    <name>DisplayAdvice</name>
    <message>
        <source>install qt6-wayland (Qt&apos;s Wayland platform)</source>
        <translation>instala qt6-wayland (la plataforma Wayland de Qt)</translation>
    </message>
    <message>
        <source>set %1 or %2</source>
        <extracomment>A way to open the window: give one of two environment variables.</extracomment>
        <translation>define %1 o %2</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>define %1</translation>
    </message>
    <message>
        <source>choose a platform with -platform or QT_QPA_PLATFORM</source>
        <translation>elige una plataforma con -platform o QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>choose another platform than %1</source>
        <translation>elige una plataforma distinta de %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, o %2</translation>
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
        <translation>ha fallado un turno de la IA «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <extracomment>%1 is the label of the button whose press failed.</extracomment>
        <translation>ha fallado «%1»</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>A failure that says nothing of itself.</extracomment>
        <translation>error desconocido</translation>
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
    <name>Names</name>
    <message>
        <source></source>
        <comment>The names a player gets who types none, drawn at random. A name stays a name; where one holds a word of English (&quot;gnome&quot;, &quot;the&quot;, &quot;Agent&quot;, &quot;Uncle&quot;), give it in the language&apos;s own words, or a name of the same kind that reads as a name in the language. Keep each short, and every one different.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Forgle gnome</source>
        <translation>Gnomo Forgle</translation>
    </message>
    <message>
        <source>Drax vampire</source>
        <translation>Vampiro Drax</translation>
    </message>
    <message>
        <source>Spoon goblin</source>
        <translation>Trasgo Cazo</translation>
    </message>
    <message>
        <source>Vroll the gnoll</source>
        <translation>Vroll el Gnoll</translation>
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
        <translation>Monstruáster</translation>
    </message>
    <message>
        <source>Agent Ethel</source>
        <translation>Agente Ethel</translation>
    </message>
    <message>
        <source>P.I. Mildred</source>
        <translation>Poli Mildred</translation>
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
        <translation>Bardo Brhudvi</translation>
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
        <translation>Garbanzo</translation>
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
        <translation>Tío Bob</translation>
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
        <translation>área de juego</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>new player</source>
        <extracomment>The add-player panel, as a screen reader names it.</extracomment>
        <translation>añadir jugador</translation>
    </message>
    <message>
        <source>new player name</source>
        <translation>nombre en la partida</translation>
    </message>
    <message>
        <source>new player color</source>
        <translation>color de la ficha</translation>
    </message>
    <message>
        <source>new player type</source>
        <extracomment>Whether the new player is a human or a computer player.</extracomment>
        <translation>persona o IA</translation>
    </message>
    <message>
        <source>new player icon</source>
        <extracomment>The shape of the new player&apos;s token: a dragon, a mage, a unicorn or a knight.</extracomment>
        <translation>forma de la ficha</translation>
    </message>
    <message>
        <source>%1, collect %2 on passing</source>
        <extracomment>The GO space, read out: %1 is its name, %2 what it pays.</extracomment>
        <translation>%1, cobra %2 al pasar</translation>
    </message>
    <message>
        <source>%1, rent %2, price %3</source>
        <extracomment>A space, read out: %1 its name, %2 its rent, %3 its price.</extracomment>
        <translation>%1, alquiler %2, precio %3</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>%1 is a space with its rent and price; no one owns it.</extracomment>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <extracomment>%1 is a space with its rent and price, %2 its owner.</extracomment>
        <translation>%1, propiedad de %2</translation>
    </message>
    <message>
        <source>%1, on %2, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 the space it stands on.</extracomment>
        <translation>%1, en %2, en quiebra</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>%1, %2, on %3, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 its shape (Dragon, Mage...), %3 the space it stands on.</extracomment>
        <translation>%1, %2, en %3, en quiebra</translation>
    </message>
    <message>
        <source>%1, %2, on %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <source>die, %1</source>
        <extracomment>The die, read out with the face it shows.</extracomment>
        <translation>dado, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n dollars, on %2</source>
        <extracomment>The current player: %1 the name, %n the money, %2 the space the player stands on, with its rent and price.</extracomment>
        <translation>
            <numerusform>%1, %n dólar, en %2</numerusform>
            <numerusform>%1, %n dólares, en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>recent moves, newest first</source>
        <translation>jugadas recientes, la última primero</translation>
    </message>
    <message>
        <source>%1 joined</source>
        <translation>se une %1</translation>
    </message>
    <message>
        <source>human</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>una persona</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>una IA</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>turno de %1</translation>
    </message>
    <message>
        <source>%1 has won the game</source>
        <translation>%1 ha ganado la partida</translation>
    </message>
    <message>
        <source>%1 paid %2 %3 and is bankrupt</source>
        <extracomment>%1 paid all that was left, %3, to %2.</extracomment>
        <translation>%1 paga %3 a %2 y queda en quiebra</translation>
    </message>
    <message>
        <source>%1 bought %2 for %3, has %4</source>
        <extracomment>%1 the buyer, %2 the space, %3 its price, %4 the money the buyer has left.</extracomment>
        <translation>%1 compra %2 por %3, tiene %4</translation>
    </message>
    <message>
        <source>%1 bought %2, has %3</source>
        <extracomment>%1 the buyer, %2 the space, %3 the money the buyer has left.</extracomment>
        <translation>%1 compra %2, tiene %3</translation>
    </message>
    <message>
        <source>for sale</source>
        <extracomment>The space the player stands on can be bought.</extracomment>
        <translation>en venta</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <translation>Aún no hay jugadas.</translation>
    </message>
    <message>
        <source>Recent moves, newest first.</source>
        <translation>Jugadas recientes, la última primero.</translation>
    </message>
    <message>
        <source>Last round.</source>
        <translation>Última ronda.</translation>
    </message>
    <message numerus="yes">
        <source>%1 leads with %2</source>
        <extracomment>%1 the leading player, or the players tied in the lead (%n of them), %2 their money.</extracomment>
        <translation>
            <numerusform>%1 lidera con %2</numerusform>
            <numerusform>%1 lideran con %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The game is over, the window closes.</source>
        <translation>Fin de la partida, la ventana se cierra.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of names.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>paid %1 %2 and is bankrupt</source>
        <extracomment>Said after a roll: paid %1 all that was left, %2.</extracomment>
        <translation>paga %2 a %1 y queda en quiebra</translation>
    </message>
    <message>
        <source>paid %1 and is bankrupt</source>
        <translation>paga a %1 y queda en quiebra</translation>
    </message>
    <message>
        <source>paid %1 %2</source>
        <extracomment>Said after a roll: paid %1 the rent %2.</extracomment>
        <translation>paga %2 a %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>paga a %1</translation>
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
        <translation>más %1</translation>
    </message>
    <message>
        <source>%1 for sale</source>
        <extracomment>%1 is a roll (the die and the place); the place can be bought.</extracomment>
        <translation>%1 en venta</translation>
    </message>
    <message>
        <source>%1 buys</source>
        <extracomment>A computer player bought %2 where it stood.</extracomment>
        <translation>%1 compra</translation>
    </message>
    <message>
        <source>%1 buys %2</source>
        <translation>%1 compra %2</translation>
    </message>
    <message>
        <source>%1 buys, %2 %3</source>
        <extracomment>A computer player bought where it stood, then rolled %2 to %3.</extracomment>
        <translation>%1 compra, %2 %3</translation>
    </message>
    <message>
        <source>%1 buys %2, %3 %4</source>
        <extracomment>A computer player bought %2, then rolled %3 to %4.</extracomment>
        <translation>%1 compra %2, %3 %4</translation>
    </message>
    <message>
        <source>%1 buys, then %2</source>
        <extracomment>A computer player bought where it stood, then went to %2.</extracomment>
        <translation>%1 compra y va a %2</translation>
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
        <translation>%1 recibe una fortuna de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is left with %2</source>
        <extracomment>%1 the players (%n of them) whose money was cut to %2.</extracomment>
        <translation>
            <numerusform>%1 se queda con %2</numerusform>
            <numerusform>%1 se quedan con %2</numerusform>
        </translation>
    </message>
    <message>
        <source>fortunes to %1 in turn, each time all others with money left with %2</source>
        <extracomment>Several awards in one round: %1 the players who got them, one after the other; each time every other player with money was cut to %2.</extracomment>
        <translation>fortunas sucesivas para %1, y cada vez el resto con dinero se queda con %2</translation>
    </message>
    <message>
        <source>fortune to %1</source>
        <extracomment>The award of the game&apos;s end, said shortly.</extracomment>
        <translation>fortuna para %1</translation>
    </message>
    <message>
        <source>fortune to %1, %2 left with %3</source>
        <extracomment>The award of the game&apos;s end, said shortly: %1 got it, %2 were cut to %3.</extracomment>
        <translation>fortuna para %1, deja a %2 con %3</translation>
    </message>
    <message>
        <source>%1 rolled %2 to %3</source>
        <extracomment>A roll, in the recent moves: %1 the player, %2 the die, %3 where it landed.</extracomment>
        <translation>%1 saca %2 y cae en %3</translation>
    </message>
    <message>
        <source>collected %1 at GO</source>
        <translation>cobra %1 en la Salida</translation>
    </message>
    <message>
        <source>paid %1 rent to %2</source>
        <extracomment>%1 the rent, %2 the player it was paid to.</extracomment>
        <translation>paga %1 de alquiler a %2</translation>
    </message>
    <message>
        <source>%1 and is bankrupt</source>
        <extracomment>%1 is a roll in the recent moves, the player&apos;s whole money paid as rent.</extracomment>
        <translation>%1 y queda en quiebra</translation>
    </message>
    <message>
        <source>has %1</source>
        <extracomment>Ends a roll in the recent moves: %1 the money the player has after it.</extracomment>
        <translation>tiene %1</translation>
    </message>
    <message>
        <source>%1 repeats the last round, %1 again the recent moves, Control plus and Control minus zoom, Control H switches high contrast</source>
        <extracomment>%1 is the key (F2): once for the last round, twice for the recent moves. The other keys are Ctrl with plus and with minus, which zoom the board in and out, and Ctrl with H, which switches high contrast on and off: name them as a screen reader should say them, with the name the language&apos;s keyboards give the Ctrl key.</extracomment>
        <translation>%1 repite la última ronda; %1 otra vez, las jugadas recientes; Control más y Control menos cambian el zoom; Control H activa o desactiva el alto contraste</translation>
    </message>
    <message>
        <source>Zoom %1%.</source>
        <extracomment>The board shown %1 times as large as it first fits the window: %1 a percentage, 100 for the size it first has.</extracomment>
        <translation>Zoom al %1&#xa0;%.</translation>
    </message>
    <message>
        <source>High contrast on.</source>
        <translation>Alto contraste activado.</translation>
    </message>
    <message>
        <source>High contrast off.</source>
        <translation>Alto contraste desactivado.</translation>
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
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Mago</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Unicornio</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballero</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>GO</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Druids Camp</source>
        <translation variants="yes">
            <lengthvariant>Campamento de Druidas</lengthvariant>
            <lengthvariant>Druidas</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Dragons Lair</source>
        <translation variants="yes">
            <lengthvariant>Cubil del Dragón</lengthvariant>
            <lengthvariant>Dragón</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Elves Keep</source>
        <translation variants="yes">
            <lengthvariant>Fortín de los Elfos</lengthvariant>
            <lengthvariant>Elfos</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Fairy Meadow</source>
        <translation variants="yes">
            <lengthvariant>Prado de las Hadas</lengthvariant>
            <lengthvariant>Hadas</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Ghouls Gate</source>
        <translation variants="yes">
            <lengthvariant>Puerta del Gul</lengthvariant>
            <lengthvariant>Gul</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Gnomes Guild</source>
        <translation variants="yes">
            <lengthvariant>Gremio de Gnomos</lengthvariant>
            <lengthvariant>Gnomos</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Goblin Cave</source>
        <translation variants="yes">
            <lengthvariant>Cueva de Trasgos</lengthvariant>
            <lengthvariant>Trasgos</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Giants Hill</source>
        <translation variants="yes">
            <lengthvariant>Colina de Gigantes</lengthvariant>
            <lengthvariant>Gigantes</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Hydras Hideout</source>
        <translation variants="yes">
            <lengthvariant>Guarida de la Hidra</lengthvariant>
            <lengthvariant>Hidra</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Kobolds Stronghold</source>
        <translation variants="yes">
            <lengthvariant>Bastión de Kobolds</lengthvariant>
            <lengthvariant>Kobolds</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Lichs Domain</source>
        <translation variants="yes">
            <lengthvariant>Reino del Liche</lengthvariant>
            <lengthvariant>Liche</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Mimics Mouth</source>
        <translation variants="yes">
            <lengthvariant>Boca del Mímico</lengthvariant>
            <lengthvariant>Mímico</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Ogres Pit</source>
        <translation variants="yes">
            <lengthvariant>Foso de Ogros</lengthvariant>
            <lengthvariant>Ogros</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Skeletons Grave</source>
        <translation variants="yes">
            <lengthvariant>Tumba del Esqueleto</lengthvariant>
            <lengthvariant>Esqueleto</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Dwarves Mine</source>
        <translation variants="yes">
            <lengthvariant>Mina de Enanos</lengthvariant>
            <lengthvariant>Enanos</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Trolls Tower</source>
        <translation variants="yes">
            <lengthvariant>Torre de Troles</lengthvariant>
            <lengthvariant>Troles</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Unicorn Falls</source>
        <translation variants="yes">
            <lengthvariant>Cascada del Unicornio</lengthvariant>
            <lengthvariant>Unicornio</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Vampires Crypt</source>
        <translation variants="yes">
            <lengthvariant>Cripta de Vampiros</lengthvariant>
            <lengthvariant>Vampiros</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Wyvern Woods</source>
        <translation variants="yes">
            <lengthvariant>Bosque de Guivernos</lengthvariant>
            <lengthvariant>Guivernos</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Zombie Inn</source>
        <translation variants="yes">
            <lengthvariant>Posada del Zombi</lengthvariant>
            <lengthvariant>Zombi</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Werewolf Ridge</source>
        <translation variants="yes">
            <lengthvariant>Risco del Licántropo</lengthvariant>
            <lengthvariant>Licántropo</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Mages Fire</source>
        <translation variants="yes">
            <lengthvariant>Fuego del Mago</lengthvariant>
            <lengthvariant>Mago</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Warlocks Cove</source>
        <translation variants="yes">
            <lengthvariant>Cala del Brujo</lengthvariant>
            <lengthvariant>Brujo</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Halfling Holm</source>
        <translation variants="yes">
            <lengthvariant>Isla del Mediano</lengthvariant>
            <lengthvariant>Mediano</lengthvariant>
        </translation>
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
        <translation>5389 270 325 530 92</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Current Player:</source>
        <translation>Turno de:</translation>
    </message>
    <message>
        <source>%1: %2$</source>
        <extracomment>A line of the money list: %1 the player, %2 the money.</extracomment>
        <translation>%1: %2&#xa0;$</translation>
    </message>
    <message>
        <source>%1$</source>
        <extracomment>An amount in dollars in the current player&apos;s box, %1 the number.</extracomment>
        <translation>%1&#xa0;$</translation>
    </message>
    <message>
        <source>None$</source>
        <extracomment>No amount: GO has neither rent nor price. In English the dollar sign follows as it follows an amount; a language may leave it out.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1: %2$
Location: %3
-- Rent: %4 --
-- Buy: %5 --</source>
        <extracomment>The current player: %1 the name, %2 the money, %3 the space the player stands on, %4 its rent and %5 its price, each with its dollar sign (&quot;None$&quot; for GO).</extracomment>
        <translation>%1: %2&#xa0;$
Casilla: %3
-- Alquiler: %4 --
-- Precio: %5 --</translation>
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
Cobro: %3</translation>
    </message>
    <message>
        <source>%1
%2
rent:%3
price:%4</source>
        <extracomment>A tile: %1 its number on the board, %2 its name as the tile shows it (the space names&apos; shorter forms, see the context Space), %3 its rent, %4 its price. The tile is small: keep the words short.</extracomment>
        <translation>%1
%2
alq.:%3
prec.:%4</translation>
    </message>
</context>
</TS>
