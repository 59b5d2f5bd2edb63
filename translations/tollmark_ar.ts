<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Application</name>
    <message>
        <source>could not open a display</source>
        <translation>تعذّر فتح شاشة عرض</translation>
    </message>
    <message>
        <source>could not open a display (%1)</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English.</extracomment>
        <translation>تعذّر فتح شاشة عرض (%1)</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع: «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف: «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار «%1» يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>للمزيد من المعلومات: «%1 --help».</translation>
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
        <translation>الاستخدام: tollmark [OPTION]...
لعبة لوحية لتجارة العقارات في عالم خيالي، يلعبها عدة لاعبين على حاسوب واحد.
يفتح البرنامج نافذة اللعبة: إضافة لاعبين من أسفل اليمين، ثم رمي النرد.

الخيارات:
  -h, --help     عرض هذه المساعدة والخروج
      --version  عرض الإصدار والخروج

تعمل أيضًا الخيارات القياسية لمكتبة الواجهة الرسومية، ومنها:
  -platform NAME     مكان عرض النافذة، مثل xcb (X11) أو wayland
  -display DISPLAY   شاشة X المراد فتحها (بدلًا من $DISPLAY)
  -geometry WxH+X+Y  حجم النافذة وموضعها في X11
  -style NAME        مظهر الأزرار، مثل Fusion

المفاتيح، أينما كان تركيز لوحة المفاتيح في النافذة:
  F2          إعادة قراءة الجولة السابقة؛ وبالضغط مرتين: آخر الحركات
  Ctrl+Plus   تكبير اللوحة
  Ctrl+Minus  تصغير اللوحة
  Ctrl+0      إعادة اللوحة إلى الحجم الملائم للنافذة
  Ctrl+H      تشغيل التباين العالي أو إيقافه

تُفتح النافذة على الشاشة التي يسمّيها DISPLAY (X11) أو WAYLAND_DISPLAY؛
ويختار QT_QPA_PLATFORM المنصة. لا يُحفظ شيء.
قواعد اللعب في صفحة الدليل tollmark(6).
</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>add player</source>
        <translation>إضافة لاعب</translation>
    </message>
    <message>
        <source>ADD PLAYER:</source>
        <translation>إضافة لاعب:</translation>
    </message>
    <message>
        <source>(Add player&apos;s at the bottom right to begin.)</source>
        <extracomment>The hint above the board before anyone plays.</extracomment>
        <translation>(تبدأ اللعبة بإضافة لاعبين من أسفل اليمين.)</translation>
    </message>
    <message>
        <source>new player name:</source>
        <extracomment>The label left of the name field; the fields&apos; labels share a narrow column.</extracomment>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>new player color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>new player icon:</source>
        <extracomment>The label of the shape toggle (Dragon, Mage, Unicorn, Knight).</extracomment>
        <translation>القطعة:</translation>
    </message>
    <message>
        <source>new player type:</source>
        <extracomment>The label of the toggle between a human and a computer player.</extracomment>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>The type toggle, for a player at the keyboard.</extracomment>
        <translation>بشري</translation>
    </message>
    <message>
        <source> AI </source>
        <extracomment>The type toggle, for a computer player; the spaces keep the short word clear of the button&apos;s edges.</extracomment>
        <translation> حاسوب </translation>
    </message>
    <message>
        <source>Buy Property</source>
        <translation>شراء الخانة</translation>
    </message>
    <message>
        <source>roll dice</source>
        <translation>رمي النرد</translation>
    </message>
</context>
<context>
    <name>DisplayAdvice</name>
    <message>
        <source>install qt6-wayland (Qt&apos;s Wayland platform)</source>
        <translation>تثبيت qt6-wayland (منصة Wayland في Qt)</translation>
    </message>
    <message>
        <source>set %1 or %2</source>
        <extracomment>A way to open the window: give one of two environment variables.</extracomment>
        <translation>تعيين %1 أو %2</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>تعيين %1</translation>
    </message>
    <message>
        <source>choose a platform with -platform or QT_QPA_PLATFORM</source>
        <translation>اختيار منصة عبر -platform أو QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>choose another platform than %1</source>
        <translation>اختيار منصة غير %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1، أو %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>a computer turn of &apos;%1&apos; failed</source>
        <translation>فشل دور لاعب الحاسوب «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <extracomment>%1 is the label of the button whose press failed.</extracomment>
        <translation>فشل «%1»</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>A failure that says nothing of itself.</extracomment>
        <translation>خطأ غير معروف</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z</source>
        <extracomment>The marks of the players&apos; spaces, which the money list shows beside their names: one for each player in the order they joined, separated by blanks. Letters that are told apart at a glance, in the order players of the language count in letters.</extracomment>
        <translation>أ ب ج د هـ و ز ط ي ك ل م ن س ع ف ص ق ح ر ش ت ث خ ذ ض ظ غ</translation>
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
        <translation>الغنوم فورغل</translation>
    </message>
    <message>
        <source>Drax vampire</source>
        <translation>دراكس الدموي</translation>
    </message>
    <message>
        <source>Spoon goblin</source>
        <translation>العفريت ملعقة</translation>
    </message>
    <message>
        <source>Vroll the gnoll</source>
        <translation>فرول الغنول</translation>
    </message>
    <message>
        <source>Quillon</source>
        <translation>كويلون</translation>
    </message>
    <message>
        <source>Varnoth lich</source>
        <translation>الليتش فارنوث</translation>
    </message>
    <message>
        <source>Lenore</source>
        <translation>لينور</translation>
    </message>
    <message>
        <source>D.M.onster</source>
        <translation>أبو الوحوش</translation>
    </message>
    <message>
        <source>Agent Ethel</source>
        <translation>العميلة إيثل</translation>
    </message>
    <message>
        <source>P.I. Mildred</source>
        <translation>المحققة ميلدريد</translation>
    </message>
    <message>
        <source>Bonk</source>
        <translation>بونك</translation>
    </message>
    <message>
        <source>Grunx</source>
        <translation>غرونكس</translation>
    </message>
    <message>
        <source>bard Brhudvi</source>
        <translation>الشاعر برهودفي</translation>
    </message>
    <message>
        <source>Grunkle</source>
        <translation>غرانكل</translation>
    </message>
    <message>
        <source>Finn</source>
        <translation>فين</translation>
    </message>
    <message>
        <source>Jake</source>
        <translation>جيك</translation>
    </message>
    <message>
        <source>Dax</source>
        <translation>داكس</translation>
    </message>
    <message>
        <source>Kellanved</source>
        <translation>كيلانفيد</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>فولة</translation>
    </message>
    <message>
        <source>Roo</source>
        <translation>رو</translation>
    </message>
    <message>
        <source>Alton</source>
        <translation>ألتون</translation>
    </message>
    <message>
        <source>Rue</source>
        <translation>ريحانة</translation>
    </message>
    <message>
        <source>Fenna</source>
        <translation>فِنّا</translation>
    </message>
    <message>
        <source>Uncle Bob</source>
        <translation>العم بوب</translation>
    </message>
    <message>
        <source>Frank Dopple</source>
        <translation>فرانك دوبل</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two clauses of a sentence or two items of a list.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>playing area</source>
        <translation>منطقة اللعب</translation>
    </message>
    <message>
        <source>board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>new player</source>
        <extracomment>The add-player panel, as a screen reader names it.</extracomment>
        <translation>لاعب جديد</translation>
    </message>
    <message>
        <source>new player name</source>
        <translation>اسم اللاعب الجديد</translation>
    </message>
    <message>
        <source>new player color</source>
        <translation>لون اللاعب الجديد</translation>
    </message>
    <message>
        <source>new player type</source>
        <extracomment>Whether the new player is a human or a computer player.</extracomment>
        <translation>نوع اللاعب الجديد</translation>
    </message>
    <message>
        <source>new player icon</source>
        <extracomment>The shape of the new player&apos;s token: a dragon, a mage, a unicorn or a knight.</extracomment>
        <translation>قطعة اللاعب الجديد</translation>
    </message>
    <message>
        <source>%1, collect %2 on passing</source>
        <extracomment>The GO space, read out: %1 is its name, %2 what it pays.</extracomment>
        <translation>%1، مكافأة %2 عند المرور</translation>
    </message>
    <message>
        <source>%1, rent %2, price %3</source>
        <extracomment>A space, read out: %1 its name, %2 its rent, %3 its price.</extracomment>
        <translation>%1، إيجار %2، سعر %3</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>%1 is a space with its rent and price; no one owns it.</extracomment>
        <translation>%1، بلا مالك</translation>
    </message>
    <message>
        <source>%1, owned by %2</source>
        <extracomment>%1 is a space with its rent and price, %2 its owner.</extracomment>
        <translation>%1، المالك %2</translation>
    </message>
    <message>
        <source>%1, on %2, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 the space it stands on.</extracomment>
        <translation>%1، في %2، في حالة إفلاس</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1، في %2</translation>
    </message>
    <message>
        <source>%1, %2, on %3, bankrupt</source>
        <extracomment>A player&apos;s token: %1 the player, %2 its shape (Dragon, Mage...), %3 the space it stands on.</extracomment>
        <translation>%1، %2، في %3، في حالة إفلاس</translation>
    </message>
    <message>
        <source>%1, %2, on %3</source>
        <translation>%1، %2، في %3</translation>
    </message>
    <message>
        <source>die, %1</source>
        <extracomment>The die, read out with the face it shows.</extracomment>
        <translation>النرد، %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n dollars, on %2</source>
        <extracomment>The current player: %1 the name, %n the money, %2 the space the player stands on, with its rent and price.</extracomment>
        <translation>
            <numerusform>%1، %n دولار، في %2</numerusform>
            <numerusform>%1، %n دولار، في %2</numerusform>
            <numerusform>%1، %n دولار، في %2</numerusform>
            <numerusform>%1، %n دولارات، في %2</numerusform>
            <numerusform>%1، %n دولارًا، في %2</numerusform>
            <numerusform>%1، %n دولار، في %2</numerusform>
        </translation>
    </message>
    <message>
        <source>recent moves, newest first</source>
        <translation>آخر الحركات، الأحدث أولًا</translation>
    </message>
    <message>
        <source>%1 joined</source>
        <translation>انضمام %1</translation>
    </message>
    <message>
        <source>human</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>بشري</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The kind of player who joined.</extracomment>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>دور %1</translation>
    </message>
    <message>
        <source>%1 has won the game</source>
        <translation>فوز %1 باللعبة</translation>
    </message>
    <message>
        <source>%1 paid %2 %3 and is bankrupt</source>
        <extracomment>%1 paid all that was left, %3, to %2.</extracomment>
        <translation>إفلاس %1 بدفع %3 إلى %2</translation>
    </message>
    <message>
        <source>%1 bought %2 for %3, has %4</source>
        <extracomment>%1 the buyer, %2 the space, %3 its price, %4 the money the buyer has left.</extracomment>
        <translation>بيع %2 إلى %1 بسعر %3، الرصيد %4</translation>
    </message>
    <message>
        <source>%1 bought %2, has %3</source>
        <extracomment>%1 the buyer, %2 the space, %3 the money the buyer has left.</extracomment>
        <translation>بيع %2 إلى %1، الرصيد %3</translation>
    </message>
    <message>
        <source>for sale</source>
        <extracomment>The space the player stands on can be bought.</extracomment>
        <translation>للبيع</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <translation>لا حركات بعد.</translation>
    </message>
    <message>
        <source>Recent moves, newest first.</source>
        <translation>آخر الحركات، الأحدث أولًا.</translation>
    </message>
    <message>
        <source>Last round.</source>
        <translation>الجولة السابقة.</translation>
    </message>
    <message numerus="yes">
        <source>%1 leads with %2</source>
        <extracomment>%1 the leading player, or the players tied in the lead (%n of them), %2 their money.</extracomment>
        <translation>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
            <numerusform>%1 في الصدارة برصيد %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The game is over, the window closes.</source>
        <translation>انتهت اللعبة، وستُغلق النافذة.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of names.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>paid %1 %2 and is bankrupt</source>
        <extracomment>Said after a roll: paid %1 all that was left, %2.</extracomment>
        <translation>إيجار %2 إلى %1 ثم الإفلاس</translation>
    </message>
    <message>
        <source>paid %1 and is bankrupt</source>
        <translation>إيجار إلى %1 ثم الإفلاس</translation>
    </message>
    <message>
        <source>paid %1 %2</source>
        <extracomment>Said after a roll: paid %1 the rent %2.</extracomment>
        <translation>إيجار %2 إلى %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>إيجار إلى %1</translation>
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
        <translation>مكافأة %1</translation>
    </message>
    <message>
        <source>%1 for sale</source>
        <extracomment>%1 is a roll (the die and the place); the place can be bought.</extracomment>
        <translation>%1 للبيع</translation>
    </message>
    <message>
        <source>%1 buys</source>
        <extracomment>A computer player bought %2 where it stood.</extracomment>
        <translation>%1: شراء</translation>
    </message>
    <message>
        <source>%1 buys %2</source>
        <translation>%1: شراء %2</translation>
    </message>
    <message>
        <source>%1 buys, %2 %3</source>
        <extracomment>A computer player bought where it stood, then rolled %2 to %3.</extracomment>
        <translation>%1: شراء، %2 %3</translation>
    </message>
    <message>
        <source>%1 buys %2, %3 %4</source>
        <extracomment>A computer player bought %2, then rolled %3 to %4.</extracomment>
        <translation>%1: شراء %2، %3 %4</translation>
    </message>
    <message>
        <source>%1 buys, then %2</source>
        <extracomment>A computer player bought where it stood, then went to %2.</extracomment>
        <translation>%1: شراء، ثم %2</translation>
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
        <translation>ثروة قدرها %2 من نصيب %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 is left with %2</source>
        <extracomment>%1 the players (%n of them) whose money was cut to %2.</extracomment>
        <translation>
            <numerusform>ويبقى لكل من %1 %2</numerusform>
            <numerusform>ويبقى لدى %1 %2</numerusform>
            <numerusform>ويبقى لكل من %1 %2</numerusform>
            <numerusform>ويبقى لكل من %1 %2</numerusform>
            <numerusform>ويبقى لكل من %1 %2</numerusform>
            <numerusform>ويبقى لكل من %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>fortunes to %1 in turn, each time all others with money left with %2</source>
        <extracomment>Several awards in one round: %1 the players who got them, one after the other; each time every other player with money was cut to %2.</extracomment>
        <translation>ثروات من نصيب %1 تباعًا، ويبقى للبقية %2 في كل مرة</translation>
    </message>
    <message>
        <source>fortune to %1</source>
        <extracomment>The award of the game&apos;s end, said shortly.</extracomment>
        <translation>ثروة من نصيب %1</translation>
    </message>
    <message>
        <source>fortune to %1, %2 left with %3</source>
        <extracomment>The award of the game&apos;s end, said shortly: %1 got it, %2 were cut to %3.</extracomment>
        <translation>ثروة من نصيب %1، ويبقى لدى %2 %3</translation>
    </message>
    <message>
        <source>%1 rolled %2 to %3</source>
        <extracomment>A roll, in the recent moves: %1 the player, %2 the die, %3 where it landed.</extracomment>
        <translation>رمية %1: %2 إلى %3</translation>
    </message>
    <message>
        <source>collected %1 at GO</source>
        <translation>مكافأة البداية %1</translation>
    </message>
    <message>
        <source>paid %1 rent to %2</source>
        <extracomment>%1 the rent, %2 the player it was paid to.</extracomment>
        <translation>إيجار %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 and is bankrupt</source>
        <extracomment>%1 is a roll in the recent moves, the player&apos;s whole money paid as rent.</extracomment>
        <translation>%1، ثم الإفلاس</translation>
    </message>
    <message>
        <source>has %1</source>
        <extracomment>Ends a roll in the recent moves: %1 the money the player has after it.</extracomment>
        <translation>الرصيد %1</translation>
    </message>
    <message>
        <source>%1 repeats the last round, %1 again the recent moves, Control plus and Control minus zoom, Control H switches high contrast</source>
        <extracomment>%1 is the key (F2): once for the last round, twice for the recent moves. The other keys are Ctrl with plus and with minus, which zoom the board in and out, and Ctrl with H, which switches high contrast on and off: name them as a screen reader should say them, with the name the language&apos;s keyboards give the Ctrl key.</extracomment>
        <translation>%1 لإعادة قراءة الجولة السابقة، والضغط عليه مرتين لسماع آخر الحركات، وكنترول مع زائد وكنترول مع ناقص للتكبير والتصغير، وكنترول مع إتش لتشغيل التباين العالي أو إيقافه</translation>
    </message>
    <message>
        <source>Zoom %1%.</source>
        <extracomment>The board shown %1 times as large as it first fits the window: %1 a percentage, 100 for the size it first has.</extracomment>
        <translation>التكبير %1 بالمئة.</translation>
    </message>
    <message>
        <source>High contrast on.</source>
        <translation>تم تشغيل التباين العالي.</translation>
    </message>
    <message>
        <source>High contrast off.</source>
        <translation>تم إيقاف التباين العالي.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>, </source>
        <extracomment>Joins the lines of a text of several lines when a reader reads it out.</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Dragon</source>
        <translation>تنين</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>ساحر</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>يونيكورن</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>فارس</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>GO</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Druids Camp</source>
        <translation>مخيم الدرويد</translation>
    </message>
    <message>
        <source>Dragons Lair</source>
        <translation>عرين التنين</translation>
    </message>
    <message>
        <source>Elves Keep</source>
        <translation>حصن الجان</translation>
    </message>
    <message>
        <source>Fairy Meadow</source>
        <translation>مرج الجنيات</translation>
    </message>
    <message>
        <source>Ghouls Gate</source>
        <translation>بوابة الغيلان</translation>
    </message>
    <message>
        <source>Gnomes Guild</source>
        <translation>نقابة الغنوم</translation>
    </message>
    <message>
        <source>Goblin Cave</source>
        <translation>غار العفاريت</translation>
    </message>
    <message>
        <source>Giants Hill</source>
        <translation>تل العمالقة</translation>
    </message>
    <message>
        <source>Hydras Hideout</source>
        <translation>مخبأ الهيدرا</translation>
    </message>
    <message>
        <source>Kobolds Stronghold</source>
        <translation variants="yes">
            <lengthvariant>معقل الكوبولد</lengthvariant>
            <lengthvariant>الكوبولد</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Lichs Domain</source>
        <translation>ديار الليتش</translation>
    </message>
    <message>
        <source>Mimics Mouth</source>
        <translation>فم المحاكي</translation>
    </message>
    <message>
        <source>Ogres Pit</source>
        <translation>حفرة الأوغر</translation>
    </message>
    <message>
        <source>Skeletons Grave</source>
        <translation>قبر الهياكل</translation>
    </message>
    <message>
        <source>Dwarves Mine</source>
        <translation>منجم الأقزام</translation>
    </message>
    <message>
        <source>Trolls Tower</source>
        <translation>برج الترول</translation>
    </message>
    <message>
        <source>Unicorn Falls</source>
        <translation variants="yes">
            <lengthvariant>شلال اليونيكورن</lengthvariant>
            <lengthvariant>اليونيكورن</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Vampires Crypt</source>
        <translation variants="yes">
            <lengthvariant>قبو مصاص الدماء</lengthvariant>
            <lengthvariant>مصاص الدماء</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Wyvern Woods</source>
        <translation variants="yes">
            <lengthvariant>غابة الوايفرن</lengthvariant>
            <lengthvariant>الوايفرن</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Zombie Inn</source>
        <translation>نزل الزومبي</translation>
    </message>
    <message>
        <source>Werewolf Ridge</source>
        <translation variants="yes">
            <lengthvariant>جرف المستذئب</lengthvariant>
            <lengthvariant>المستذئب</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Mages Fire</source>
        <translation>نار الساحر</translation>
    </message>
    <message>
        <source>Warlocks Cove</source>
        <translation variants="yes">
            <lengthvariant>خليج المشعوذ</lengthvariant>
            <lengthvariant>المشعوذ</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Halfling Holm</source>
        <translation variants="yes">
            <lengthvariant>جزيرة الهافلينغ</lengthvariant>
            <lengthvariant>الهافلينغ</lengthvariant>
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
        <translation>8580 270 325 530 71</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Current Player:</source>
        <translation>اللاعب الحالي:</translation>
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
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>%1: %2$
Location: %3
-- Rent: %4 --
-- Buy: %5 --</source>
        <extracomment>The current player: %1 the name, %2 the money, %3 the space the player stands on, %4 its rent and %5 its price, each with its dollar sign (&quot;None$&quot; for GO).</extracomment>
        <translation>%1: %2&#xa0;$
الموقع: %3
-- الإيجار: %4 --
-- السعر: %5 --</translation>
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
مكافأة: %3</translation>
    </message>
    <message>
        <source>%1
%2
rent:%3
price:%4</source>
        <extracomment>A tile: %1 its number on the board, %2 its name as the tile shows it (the space names&apos; shorter forms, see the context Space), %3 its rent, %4 its price. The tile is small: keep the words short.</extracomment>
        <translation>%1
%2
إيجار:%3
سعر:%4</translation>
    </message>
</context>
</TS>
