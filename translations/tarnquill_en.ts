<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>library</name>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <translation>
            <numerusform>the image folder %1 has %Ln ".jpg" photo; a video needs up to 13 (this one drew %2)</numerusform>
            <numerusform>the image folder %1 has %Ln ".jpg" photos; a video needs up to 13 (this one drew %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <translation>
            <numerusform>more than %Ln h left</numerusform>
            <numerusform>more than %Ln h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <translation>
            <numerusform>about %Ln s left</numerusform>
            <numerusform>about %Ln s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <translation>
            <numerusform>about %Ln min %L1 s left</numerusform>
            <numerusform>about %Ln min %L1 s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <translation>
            <numerusform>about %Ln min left</numerusform>
            <numerusform>about %Ln min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <translation>
            <numerusform>about %Ln h %L1 min left</numerusform>
            <numerusform>about %Ln h %L1 min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <translation>
            <numerusform>about %Ln h left</numerusform>
            <numerusform>about %Ln h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln images x %2 s, music %3, images %4</source>
        <extracomment>A line after each video: its file, its images and their seconds each, its music, and the images&apos; files.</extracomment>
        <translation>
            <numerusform>%1: %Ln image x %2 s, music %3, image %4</numerusform>
            <numerusform>%1: %Ln images x %2 s, music %3, images %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window</name>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>%Ln of the %L1 videos is %2: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
</context>
</TS>
