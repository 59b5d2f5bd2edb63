<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Phrases</name>
    <message numerus="yes">
        <source>%1, %n dollars, on %2</source>
        <extracomment>The current player: %1 the name, %n the money, %2 the space the player stands on, with its rent and price.</extracomment>
        <translation>
            <numerusform>%1, %n dollars, on %2</numerusform>
            <numerusform>%1, %n dollars, on %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 leads with %2</source>
        <extracomment>%1 the leading player, or the players tied in the lead (%n of them), %2 their money.</extracomment>
        <translation>
            <numerusform>%1 leads with %2</numerusform>
            <numerusform>%1 lead with %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is left with %2</source>
        <extracomment>%1 the players (%n of them) whose money was cut to %2.</extracomment>
        <translation>
            <numerusform>%1 is left with %2</numerusform>
            <numerusform>%1 are left with %2</numerusform>
        </translation>
    </message>
</context>
</TS>
