<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>batch</name>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>der Startwert %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>der erste Index %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>der Startwert %1 liegt außerhalb des Bereichs: er muss zwischen 0 und %2 liegen</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>der erste Index %1 liegt außerhalb des Bereichs: er muss zwischen 0 und %2 liegen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>die Größe %1 hat nicht die Form BREITExHÖHE mit Seiten von 16 bis 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output braucht einen Ordner</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>erwartet: BILDERORDNER AUDIOORDNER ANZAHL</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: Einzelbild %2 von %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: Einzelbild %2 von %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>eine Zeile konnte nicht in die Standardausgabe oder Standardfehlerausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>durch %1 beendet; das angefangene Video wurde verworfen, fertige Videos bleiben erhalten</translation>
    </message>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (oder 1920x1080 für Handys, 1080x1920 hochkant) ergibt ein Videobild, das sie abspielen</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>der Hintergrund %1 ist weder black noch blur</translation>
    </message>
    <message>
        <source>usage: tarnquill-batch [--seed N] [--output DIR] [--first-index K]
                       [--fit WIDTHxHEIGHT] [--background black|blur]
                       [--transition cut|crossfade] [--motion none|pan-zoom]
                       IMAGE_FOLDER AUDIO_FOLDER COUNT

Writes COUNT randomised slideshow videos (created_video_0.mp4, ...) made of
the &quot;.jpg&quot; images of IMAGE_FOLDER and the &quot;.mp3&quot; music of AUDIO_FOLDER.

  --seed N          seed the random choices (0 to 18446744073709551615), so
                    the same folders give the same plans on any machine
  --output DIR      folder for the videos (default: videos)
  --first-index K   number the videos from K: created_video_K.mp4, K+1, ...
                    (default 0), so several jobs can share one folder
  --fit WxH         make every video W x H, each photo scaled to fit inside
                    it: 1920x1080 (Full HD), 1080x1920 (upright, for Reels,
                    Shorts, TikTok) or 3840x2160 (4K) (default: the largest
                    photos&apos; size, photos never scaled)
  --background B    around a photo: black (default), or blur: the photo
                    itself, blurred and darkened
  --transition T    between photos: cut (default), or crossfade: a dissolve of
                    half a second, the video fading in from black and out to
                    black, its music fading out
  --motion M        photos stand still (none, default), or pan-zoom: each
                    photo slowly zooms in or out toward a point of it
  --version         show the version
  --help            show this text

A COUNT or folder that starts with &apos;-&apos; goes after &apos;--&apos;; a negative COUNT
such as -4 (no video) is read as a COUNT.

Exit status: 0 done, 1 the batch failed, 2 usage error, 3 the videos were
made but a line could not be written to standard output or error,
129, 130, 131 or 143 stopped by SIGHUP, SIGINT, SIGQUIT or SIGTERM.
</source>
        <translation>Aufruf: tarnquill-batch [--seed N] [--output ORDNER] [--first-index K]
                        [--fit BREITExHÖHE] [--background black|blur]
                        [--transition cut|crossfade] [--motion none|pan-zoom]
                        BILDERORDNER AUDIOORDNER ANZAHL

Schreibt ANZAHL zufällig gemischte Diashow-Videos (created_video_0.mp4, …) aus
den „.jpg“-Fotos im BILDERORDNER und der „.mp3“-Musik im AUDIOORDNER.

  --seed N            Startwert der Zufallsauswahl (0 bis 18446744073709551615):
                      dieselben Ordner ergeben auf jedem Rechner dieselben Pläne
  --output ORDNER     Ordner für die Videos (Vorgabe: videos)
  --first-index K     Videos ab K nummerieren: created_video_K.mp4, K+1, …
                      (Vorgabe 0), damit mehrere Aufträge einen Ordner teilen
  --fit BxH           jedes Video B x H groß machen, jedes Foto passend darin:
                      1920x1080 (Full HD), 1080x1920 (hochkant, für Reels,
                      Shorts, TikTok) oder 3840x2160 (4K) (Vorgabe: die Größe
                      der größten Fotos, Fotos nie skaliert)
  --background H      um ein Foto herum: black (schwarz, Vorgabe) oder blur: das
                      Foto selbst, unscharf und abgedunkelt
  --transition Ü      zwischen den Fotos: cut (harter Schnitt, Vorgabe) oder
                      crossfade: eine halbe Sekunde Überblendung, das Video
                      blendet aus Schwarz auf und zu Schwarz ab, seine Musik
                      klingt aus
  --motion M          Fotos stehen still (none, Vorgabe) oder pan-zoom: jedes
                      Foto zoomt langsam an einen Punkt heran oder von ihm weg
  --version           Version anzeigen
  --help              diesen Text anzeigen

Eine ANZAHL oder ein Ordner, die mit „-“ beginnen, gehören hinter „--“; eine
negative ANZAHL wie -4 (kein Video) wird als ANZAHL gelesen.

Rückgabewert: 0 fertig, 1 Erstellung fehlgeschlagen, 2 falscher Aufruf, 3 die
Videos sind fertig, aber eine Zeile konnte nicht in die Standardausgabe oder
Standardfehlerausgabe geschrieben werden, 129, 130, 131 oder 143 durch SIGHUP,
SIGINT, SIGQUIT oder SIGTERM beendet.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>der Übergang %1 ist weder cut noch crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>die Bewegung %1 ist weder none noch pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>das Kodieren ist für %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>die Anzahl der Videos %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>die Anzahl der Videos %1 ist zu groß: höchstens %2 können gezählt werden</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>die Nummern der Videos würden über %1 hinausgehen</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>der Bilderordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>der Audioordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>in %1 können keine Videos geschrieben werden: das ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>in %1 können keine Videos geschrieben werden: das ist ein Verweis auf etwas, das es nicht gibt</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>in %1 können keine Videos geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>der Ausgabeordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>der Ausgabeordner %1 kann nicht angelegt werden: der übergeordnete Ordner %2 konnte nicht auf die Festplatte geschrieben werden: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>die Datei ist größer als %1 MB, das Höchstmaß</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>das Foto %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>die Audiodatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>das Video %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>das Video %1 kann nicht geschrieben werden: sein temporärer Ordner wird ständig von jemand anderem geändert</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>das Video %1 kann nicht geschrieben werden: sein temporärer Ordner konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>das Video %1 wurde geschrieben, aber sein Ordner konnte nicht auf die Festplatte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>die Farbumwandlung kann nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>es ist in mehr als %1 progressiven Durchgängen gespeichert; als gewöhnliches (Baseline-)JPEG neu gespeichert funktioniert es</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>es ist in so vielen progressiven Durchgängen gespeichert (bisher %1, jeder über seine %2 Pixel), dass das Dekodieren zu lange dauern würde; als gewöhnliches (Baseline-)JPEG neu gespeichert funktioniert es</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>das Foto hat %1 Pixel; höchstens %2 werden unterstützt</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>das Foto hat %1 Pixel; höchstens %2 Megapixel werden unterstützt</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>zum Dekodieren braucht es etwa %1 MB Speicher, und %2 MB sind frei</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>nicht genug Speicher für %1 Pixel</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>das Foto %1 kann nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>das Foto %1 kann nicht dekodiert werden: die Datei ist leer</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>das Foto %1 kann nicht verwendet werden: es hat sich geändert, während das Video entstand</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>das Foto %1 kann nicht skaliert werden</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg hat keinen %1-Encoder</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>der libx264-Encoder für %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>das Video %1 kann nicht erstellt werden: sein Videobild von %2 braucht etwa %3 MB Speicher, und %4 MB sind frei; auf eine kleinere Videogröße verkleinerte Fotos brauchen weniger</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>der Bilderordner %1 enthält %Ln „.jpg“-Foto; ein Video braucht bis zu 13 (dieses hat %2 gezogen)</numerusform>
            <numerusform>der Bilderordner %1 enthält %Ln „.jpg“-Fotos; ein Video braucht bis zu 13 (dieses hat %2 gezogen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>der Audioordner %1 enthält keine „.mp3“-Datei; ein Video braucht eine für seine Musik</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>das Video %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>es zeigt keine Fotos</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>es zählt %1 Fotos und nennt %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>es dauert %1 s, nicht %2 Fotos × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>die Audiodatei %1 kann nicht verwendet werden: sie enthält keinen abspielbaren Ton (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>die Audiodatei %1 kann nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>die Audiodatei %1 kann nicht verwendet werden: die Datei ist leer</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>die Audiodatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>die Audiodatei %1 kann nicht verwendet werden: sie hat keine Tonspur</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>der Audio-Decoder für %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>die Audiodatei %1 kann nicht dekodiert werden: sie enthält keinen dekodierbaren Ton</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>die Audiodatei %1 kann nicht umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>der AAC-Encoder für %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>der Ton von %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>die Audiodatei %1 kann nicht umgewandelt werden: Samples sind verloren gegangen</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>der Ton von %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>es enthält %1 Bytes, zu wenige für die %2 Pixel, die es angibt: die Datei ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>die Audiodatei %1 kann nicht verwendet werden: ihre ersten %2 MB enthalten keinen Ton (ein so großes Coverbild oder Tag wird nicht gelesen)</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>sein Übergang verlangt jedes Foto mindestens %1 s lang, nicht %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>ein bewegtes Foto kann nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Videos erstellt.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>über %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>Warnung: %1: das Videobild ist %2 groß, jenseits aller H.264-Level (%3 ist das höchste): die meisten Player und alle Hardware-Decoder lehnen das Video ab; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>Warnung: %1: das Videobild ist %2 groß, H.264-Level %3, über dem Level %4, das Handys, Fernseher und Hardware-Decoder abspielen; %5</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>noch mehr als %Ln h</numerusform>
            <numerusform>noch mehr als %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>noch etwa %Ln s</numerusform>
            <numerusform>noch etwa %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>noch etwa %Ln min %L1 s</numerusform>
            <numerusform>noch etwa %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>noch etwa %Ln min</numerusform>
            <numerusform>noch etwa %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>noch etwa %Ln h %L1 min</numerusform>
            <numerusform>noch etwa %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>noch etwa %Ln h</numerusform>
            <numerusform>noch etwa %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln Foto × %2 s, Musik %3, Foto %4</numerusform>
            <numerusform>%1: %Ln Fotos × %2 s, Musik %3, Fotos %4</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>usage: tarnquill [--help | --version]

Opens the Tarnquill window: choose a folder of &quot;.jpg&quot; photos and a folder
of &quot;.mp3&quot; music, type how many videos to make and press START. The videos
go to the folder &quot;videos&quot; under the current folder. For scripts, see
tarnquill-batch.
</source>
        <translation>Aufruf: tarnquill [--help | --version]

Öffnet das Fenster von Tarnquill: Wählen Sie einen Ordner mit „.jpg“-Fotos und
einen Ordner mit „.mp3“-Musik, geben Sie ein, wie viele Videos entstehen sollen,
und drücken Sie START. Die Videos kommen in den Ordner „videos“ im aktuellen
Ordner. Für Skripte gibt es tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Videoordner öffnen</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>das Logo „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Wählen Sie den Ordner mit den Fotos</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Audioordner</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Wählen Sie den Ordner mit der Musik</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Anzahl der Videos</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Wie viele Videos sollen entstehen?</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Schulung</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Fotos in Originalgröße</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: Handys, soziale Netzwerke, Messenger</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD hochkant: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: Fernseher und YouTube</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Bilderordner wählen</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Audioordner wählen</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Audioordner</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Anzahl der Videos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Ordner mit den Fotos wählen</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Ordner mit der Musik wählen</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>wählen Sie den Bilderordner und den Audioordner, bevor Sie START drücken</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Die Videos wurden erstellt und im Ordner „videos“ gespeichert.</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>wählen Sie Full HD oder 4K unter „Videogröße“</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Die Erstellung wurde abgebrochen; das angefangene Video wurde verworfen.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Das Video ist %1 groß: Handys und Fernseher spielen es womöglich nicht ab. Wählen Sie dafür Full HD oder 4K.</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Fotos in Originalgröße können Videos ergeben, die für Handys und Fernseher zu groß sind (4032x4032 bei Handyfotos); Full HD (1920x1080), Full HD hochkant (1080x1920, für hochkant angesehene Clips) und 4K (3840x2160) machen jedes Video genau so groß, jedes Foto passend darin.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Unscharfes Foto</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Was das Video um ein Foto herum füllt: Schwarz oder das Foto selbst, unscharf und abgedunkelt.</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Video %L1 von %L2 wird geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>Das %Ln Video ist %1 groß: Handys und Fernseher spielen es womöglich nicht ab. Wählen Sie dafür Full HD oder 4K.</numerusform>
            <numerusform>Alle %Ln Videos sind %1 groß: Handys und Fernseher spielen sie womöglich nicht ab. Wählen Sie dafür Full HD oder 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln der %L1 Videos ist %2 groß: Handys und Fernseher spielen es womöglich nicht ab. Wählen Sie dafür Full HD oder 4K.</numerusform>
            <numerusform>%Ln der %L1 Videos sind %2 groß: Handys und Fernseher spielen sie womöglich nicht ab. Wählen Sie dafür Full HD oder 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Übergänge</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Harte Schnitte</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Wie ein Foto dem nächsten weicht: sofort oder in einer halben Sekunde überblendet. Mit „Überblenden“ blendet jedes Video außerdem aus Schwarz auf und zu Schwarz ab, und seine Musik klingt aus.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Schwenken und Zoomen</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Ob sich die Fotos bewegen: Jedes steht still oder zoomt, während es gezeigt wird, langsam an einen seiner Punkte heran oder von ihm weg. Mit Schwenken und Zoomen dauert das Erstellen etwa doppelt so lange.</translation>
    </message>
</context>
</TS>
