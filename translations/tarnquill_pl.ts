<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (lub 1920x1080 na telefony, 1080x1920 pionowo) daje klatkę, którą odtwarzają</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>ziarno %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>pierwszy indeks %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>ziarno %1 jest poza zakresem: musi wynosić od 0 do %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>pierwszy indeks %1 jest poza zakresem: musi wynosić od 0 do %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>tło %1 to ani black, ani blur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>rozmiar %1 nie ma postaci SZEROKOŚĆxWYSOKOŚĆ o bokach od 16 do 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output wymaga folderu</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>oczekiwano: FOLDER_ZDJĘĆ FOLDER_AUDIO LICZBA</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: klatka %2 z %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: klatka %2 z %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>nie udało się zapisać wiersza na standardowe wyjście lub wyjście błędów</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>zatrzymano sygnałem %1; tworzony film nie został zachowany, gotowe filmy zostają</translation>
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
        <translation>użycie: tarnquill-batch [--seed N] [--output FOLDER] [--first-index K]
                        [--fit SZEROKOŚĆxWYSOKOŚĆ] [--background black|blur]
                        [--transition cut|crossfade] [--motion none|pan-zoom]
                        FOLDER_ZDJĘĆ FOLDER_AUDIO LICZBA

Zapisuje LICZBA losowych filmów z pokazem zdjęć (created_video_0.mp4, …)
ze zdjęć „.jpg” z FOLDER_ZDJĘĆ i muzyki „.mp3” z FOLDER_AUDIO.

  --seed N            ziarno losowania (od 0 do 18446744073709551615): te same
                      foldery dają te same plany na każdym komputerze
  --output FOLDER     folder na filmy (domyślnie: videos)
  --first-index K     numeruje filmy od K: created_video_K.mp4, K+1, …
                      (domyślnie 0), aby kilka zadań mogło dzielić jeden folder
  --fit SxW           każdy film ma wymiary S x W, a każde zdjęcie jest w nim
                      dopasowane: 1920x1080 (Full HD), 1080x1920 (pionowo, na
                      Reels, Shorts, TikTok) lub 3840x2160 (4K) (domyślnie:
                      rozmiar największych zdjęć, zdjęcia bez skalowania)
  --background T      wokół zdjęcia: black (czarne, domyślnie) lub blur: samo
                      zdjęcie, rozmyte i przyciemnione
  --transition P      między zdjęciami: cut (cięcie, domyślnie) lub crossfade:
                      półsekundowe przenikanie, film wyłania się z czerni i
                      znika w czerni, a muzyka cichnie
  --motion R          zdjęcia nieruchome (none, domyślnie) lub pan-zoom: każde
                      zdjęcie powoli przybliża się do swojego punktu lub oddala
  --version           pokazuje wersję
  --help              pokazuje ten tekst

LICZBA lub folder zaczynające się od „-” idą po „--”; ujemna LICZBA, np. -4
(żadnego filmu), jest czytana jako LICZBA.

Kod wyjścia: 0 gotowe, 1 partia się nie udała, 2 błąd użycia, 3 filmy powstały,
ale nie udało się zapisać wiersza na standardowe wyjście lub wyjście błędów,
129, 130, 131 lub 143 zatrzymano sygnałem SIGHUP, SIGINT, SIGQUIT lub SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>przejście %1 to ani cut, ani crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>ruch %1 to ani none, ani pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>nie można zapisać filmu %1: %2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>kodowanie %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>liczba filmów %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>liczba filmów %1 jest za duża: można policzyć najwyżej %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>numery filmów przekroczyłyby %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>nie można odczytać folderu zdjęć %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>nie można odczytać folderu audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>nie można zapisać filmów w %1: to nie jest folder</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>nie można zapisać filmów w %1: to dowiązanie do czegoś, co nie istnieje</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>nie można zapisać filmów w %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>nie można utworzyć folderu wyjściowego %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>nie można utworzyć folderu wyjściowego %1: folderu nadrzędnego %2 nie udało się zapisać na dysk: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>plik ma więcej niż %1 MB – to największy obsługiwany rozmiar</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>nie można odczytać zdjęcia %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>nie można odczytać pliku audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>nie można zapisać filmu %1: ktoś inny wciąż zmienia jego folder tymczasowy</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>nie można zapisać filmu %1: nie udało się zablokować jego folderu tymczasowego: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>film %1 został zapisany, ale jego folderu nie udało się zapisać na dysk: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>nie można przygotować konwersji kolorów</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>jest zapisane w ponad %1 przebiegach progresywnych; zapisane ponownie jako zwykły JPEG (baseline) zadziała</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>jest zapisane w tak wielu przebiegach progresywnych (dotąd %1, każdy obejmujący %2 pikseli), że dekodowanie trwałoby za długo; zapisane ponownie jako zwykły JPEG (baseline) zadziała</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>zawiera %1 bajtów, za mało na deklarowane %2 pikseli: plik jest uszkodzony lub ucięty</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>zdjęcie ma %1 pikseli; obsługiwane jest najwyżej %2</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>zdjęcie ma %1 pikseli; obsługiwanych jest najwyżej %2 megapikseli</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>dekodowanie wymaga około %1 MB pamięci, a dostępnych jest %2 MB</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>za mało pamięci na %1 pikseli</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>nie można zdekodować zdjęcia %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>nie można zdekodować zdjęcia %1: plik jest pusty</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>nie można użyć zdjęcia %1: zmieniło się podczas tworzenia filmu</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>nie można przeskalować zdjęcia %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg nie ma kodera %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>nie można otworzyć kodera libx264 dla %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>nie można utworzyć filmu %1: jego klatka %2 wymaga około %3 MB pamięci, a dostępnych jest %4 MB; zdjęcia zmniejszone do mniejszego rozmiaru filmu wymagają mniej</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>folder zdjęć %1 zawiera %Ln zdjęcie „.jpg”; film wymaga do 13 (ten wylosował %2)</numerusform>
            <numerusform>folder zdjęć %1 zawiera %Ln zdjęcia „.jpg”; film wymaga do 13 (ten wylosował %2)</numerusform>
            <numerusform>folder zdjęć %1 zawiera %Ln zdjęć „.jpg”; film wymaga do 13 (ten wylosował %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>folder audio %1 nie zawiera pliku „.mp3”; film potrzebuje jednego na muzykę</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>nie pokazuje żadnych zdjęć</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>liczy %1 zdjęć, a wymienia %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>trwa %1 s, a nie %2 zdjęć × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>nie można użyć pliku audio %1: jego pierwsze %2 MB nie zawierają dźwięku (tak duża okładka lub znacznik nie jest czytany)</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>nie można użyć pliku audio %1: nie zawiera dźwięku, który da się odtworzyć (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>nie można zdekodować pliku audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>nie można użyć pliku audio %1: plik jest pusty</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>nie można otworzyć pliku audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>nie można użyć pliku audio %1: nie ma ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>nie można otworzyć dekodera audio dla %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>nie można zdekodować pliku audio %1: nie zawiera dekodowalnego dźwięku</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>nie można przekonwertować pliku audio %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>nie można otworzyć kodera AAC dla %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>nie można odczytać dźwięku z %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>nie można przekonwertować pliku audio %1: utracono próbki</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>nie można odczytać dźwięku z %1: %2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>jego przejście wymaga pokazania każdego zdjęcia przez co najmniej %1 s, a nie %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>nie można narysować ruchomego zdjęcia: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Filmy utworzone.</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>zostało ponad %Ln h</numerusform>
            <numerusform>zostało ponad %Ln h</numerusform>
            <numerusform>zostało ponad %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>zostało około %Ln s</numerusform>
            <numerusform>zostało około %Ln s</numerusform>
            <numerusform>zostało około %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>zostało około %Ln min %L1 s</numerusform>
            <numerusform>zostało około %Ln min %L1 s</numerusform>
            <numerusform>zostało około %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>zostało około %Ln min</numerusform>
            <numerusform>zostało około %Ln min</numerusform>
            <numerusform>zostało około %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>zostało około %Ln h %L1 min</numerusform>
            <numerusform>zostało około %Ln h %L1 min</numerusform>
            <numerusform>zostało około %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>zostało około %Ln h</numerusform>
            <numerusform>zostało około %Ln h</numerusform>
            <numerusform>zostało około %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln zdjęcie × %2 s, muzyka %3, zdjęcie %4</numerusform>
            <numerusform>%1: %Ln zdjęcia × %2 s, muzyka %3, zdjęcia %4</numerusform>
            <numerusform>%1: %Ln zdjęć × %2 s, muzyka %3, zdjęcia %4</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>powyżej %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>ostrzeżenie: %1: klatka ma %2, ponad wszystkie poziomy H.264 (najwyższy to %3): większość odtwarzaczy i wszystkie dekodery sprzętowe ją odrzucą; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>ostrzeżenie: %1: klatka ma %2, poziom H.264 %3, powyżej %4, który odtwarzają telefony, telewizory i dekodery sprzętowe; %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>„%1”</translation>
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
        <translation>użycie: tarnquill [--help | --version]

Otwiera okno Tarnquill: wybierz folder ze zdjęciami „.jpg” i folder z muzyką
„.mp3”, wpisz, ile filmów utworzyć, i naciśnij START. Filmy trafiają do folderu
„videos” w bieżącym folderze. Do skryptów służy tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Otwórz folder z filmami</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>nie można odczytać logo „%1”</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Folder audio</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Wybierz folder z plikami audio</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Liczba filmów</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Wpisz, ile filmów utworzyć</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Szkolenie</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Rozmiar filmu</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Zdjęcia w oryginalnym rozmiarze</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: telefony, media społecznościowe, komunikatory</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD pionowo: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: telewizory i YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Zdjęcia w oryginalnym rozmiarze mogą dać filmy za duże dla telefonów i telewizorów (4032x4032 ze zdjęć z telefonu); Full HD (1920x1080), Full HD pionowo (1080x1920, na klipy oglądane pionowo) i 4K (3840x2160) dają każdemu filmowi dokładnie ten rozmiar, a każde zdjęcie jest w nim dopasowane.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Rozmyte zdjęcie</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Co wypełnia film wokół zdjęcia: czerń albo samo zdjęcie, rozmyte i przyciemnione.</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Wybierz folder zdjęć</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Wybierz folder audio</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Folder audio</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Liczba filmów</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Wybierz folder z muzyką</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>wybierz Full HD lub 4K w polu „Rozmiar filmu”</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Przygotowywanie…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Zapisywanie filmu %L1 z %L2</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Filmy zostały utworzone i zapisane w folderze „videos”.</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>wybierz folder zdjęć i folder audio przed naciśnięciem START</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Partia została anulowana; tworzony film nie został zachowany.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Film ma rozmiar %1: telefony i telewizory mogą go nie odtworzyć. Wybierz dla niego Full HD lub 4K.</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>Wszystkie %Ln filmy mają %1: telefony i telewizory mogą ich nie odtworzyć. Wybierz dla nich Full HD lub 4K.</numerusform>
            <numerusform>Wszystkie %Ln filmy mają %1: telefony i telewizory mogą ich nie odtworzyć. Wybierz dla nich Full HD lub 4K.</numerusform>
            <numerusform>Wszystkie %Ln filmów ma %1: telefony i telewizory mogą ich nie odtworzyć. Wybierz dla nich Full HD lub 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln z %L1 filmów ma %2: telefony i telewizory mogą go nie odtworzyć. Wybierz dla niego Full HD lub 4K.</numerusform>
            <numerusform>%Ln z %L1 filmów mają %2: telefony i telewizory mogą ich nie odtworzyć. Wybierz dla nich Full HD lub 4K.</numerusform>
            <numerusform>%Ln z %L1 filmów ma %2: telefony i telewizory mogą ich nie odtworzyć. Wybierz dla nich Full HD lub 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Przejścia</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Cięcia</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Przenikanie</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Jak jedno zdjęcie ustępuje następnemu: od razu albo przenikając w nie przez pół sekundy. Przy „Przenikaniu” każdy film dodatkowo wyłania się z czerni i znika w czerni, a jego muzyka cichnie.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panorama i zbliżenie</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Czy zdjęcia się poruszają: każde stoi nieruchomo albo, gdy jest pokazywane, powoli przybliża się do jednego ze swoich punktów lub się od niego oddala. Z panoramą i zbliżeniem tworzenie filmów trwa mniej więcej dwa razy dłużej.</translation>
    </message>
</context>
</TS>
