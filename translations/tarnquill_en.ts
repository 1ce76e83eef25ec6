<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>library</name>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>the image folder %1 has %Ln &quot;.jpg&quot; photo; a video needs up to 13 (this one drew %2)</numerusform>
            <numerusform>the image folder %1 has %Ln &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>more than %Ln h left</numerusform>
            <numerusform>more than %Ln h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>about %Ln s left</numerusform>
            <numerusform>about %Ln s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>about %Ln min %L1 s left</numerusform>
            <numerusform>about %Ln min %L1 s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>about %Ln min left</numerusform>
            <numerusform>about %Ln min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>about %Ln h %L1 min left</numerusform>
            <numerusform>about %Ln h %L1 min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>about %Ln h left</numerusform>
            <numerusform>about %Ln h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln photo x %2 s, music %3, photo %4</numerusform>
            <numerusform>%1: %Ln photos x %2 s, music %3, photos %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window</name>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln of the %L1 videos is %2: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
</context>
</TS>
