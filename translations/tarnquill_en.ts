<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>library</name>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <translation>
            <numerusform>the image folder %1 has %n &quot;.jpg&quot; photo; a video needs up to 13 (this one drew %2)</numerusform>
            <numerusform>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message numerus="yes">
        <source>%1: %n images x %2 s, music %3, images %4</source>
        <extracomment>A line after each video: its file, its images and their seconds each, its music, and the images&apos; files.</extracomment>
        <translation>
            <numerusform>%1: %n image x %2 s, music %3, image %4</numerusform>
            <numerusform>%1: %n images x %2 s, music %3, images %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window</name>
    <message numerus="yes">
        <source>All %n videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>The %n video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>All %n videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>%n of the %1 videos is %2: phones and TVs may not play it. Choose Full HD or 4K for it.</numerusform>
            <numerusform>%n of the %1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</numerusform>
        </translation>
    </message>
</context>
</TS>
