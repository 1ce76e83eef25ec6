<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (o 1920x1080 per i telefoni, 1080x1920 in verticale) dà un fotogramma che riproducono</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>il seme %1 non è un numero intero</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>il primo indice %1 non è un numero intero</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>il seme %1 è fuori intervallo: deve essere compreso tra 0 e %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>il primo indice %1 è fuori intervallo: deve essere compreso tra 0 e %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>lo sfondo %1 non è né black né blur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>la dimensione %1 non è nella forma LARGHEZZAxALTEZZA con lati da 16 a 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output richiede una cartella</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>atteso: CARTELLA_IMMAGINI CARTELLA_AUDIO NUMERO</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: fotogramma %2 di %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: fotogramma %2 di %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>non è stato possibile scrivere una riga sullo standard output o sullo standard error</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>interrotto da %1; il video in corso non è stato conservato, i video finiti restano</translation>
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
        <translation>uso: tarnquill-batch [--seed N] [--output CARTELLA] [--first-index K]
                     [--fit LARGHEZZAxALTEZZA] [--background black|blur]
                     [--transition cut|crossfade] [--motion none|pan-zoom]
                     CARTELLA_IMMAGINI CARTELLA_AUDIO NUMERO

Scrive NUMERO video slideshow casuali (created_video_0.mp4, …) con le foto
«.jpg» di CARTELLA_IMMAGINI e la musica «.mp3» di CARTELLA_AUDIO.

  --seed N            seme delle scelte casuali (da 0 a 18446744073709551615):
                      le stesse cartelle danno gli stessi piani su ogni computer
  --output CARTELLA   cartella dei video (predefinita: videos)
  --first-index K     numera i video da K: created_video_K.mp4, K+1, …
                      (predefinito 0), così più processi condividono una
                      cartella
  --fit LxA           rende ogni video L x A, con ogni foto adattata al suo
                      interno: 1920x1080 (Full HD), 1080x1920 (verticale, per
                      Reels, Shorts, TikTok) o 3840x2160 (4K) (predefinito: la
                      dimensione delle foto più grandi, foto mai ridimensionate)
  --background S      attorno a una foto: black (nero, predefinito) o blur: la
                      foto stessa, sfocata e scurita
  --transition T      tra le foto: cut (stacco, predefinito) o crossfade: una
                      dissolvenza incrociata di mezzo secondo, il video si apre
                      dal nero e si chiude al nero, la musica sfuma
  --motion M          foto ferme (none, predefinito) o pan-zoom: ogni foto si
                      avvicina o si allontana piano da un suo punto
  --version           mostra la versione
  --help              mostra questo testo

Un NUMERO o una cartella che inizia con «-» va dopo «--»; un NUMERO negativo
come -4 (nessun video) viene letto come NUMERO.

Stato di uscita: 0 fatto, 1 il lotto non è riuscito, 2 errore d’uso, 3 i video
sono stati creati ma non è stato possibile scrivere una riga sullo standard
output o error, 129, 130, 131 o 143 interrotto da SIGHUP, SIGINT, SIGQUIT o
SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>la transizione %1 non è né cut né crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>il movimento %1 non è né none né pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>impossibile scrivere il video %1: %2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>codifica non riuscita per %1: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>il numero di video %1 non è un numero intero</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>il numero di video %1 è troppo grande: se ne possono contare al massimo %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>i numeri dei video andrebbero oltre %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>impossibile leggere la cartella delle immagini %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>impossibile leggere la cartella audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>impossibile scrivere video in %1: non è una cartella</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>impossibile scrivere video in %1: è un collegamento a qualcosa che non esiste</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>impossibile scrivere video in %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>impossibile creare la cartella di uscita %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>impossibile creare la cartella di uscita %1: la cartella superiore %2 non è stata scritta su disco: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>il file supera %1 MB, il massimo consentito</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>impossibile leggere l’immagine %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>impossibile leggere l’audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>impossibile scrivere il video %1: qualcun altro continua a modificare la sua cartella temporanea</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>impossibile scrivere il video %1: non è stato possibile bloccare la sua cartella temporanea: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>il video %1 è stato scritto, ma la sua cartella non è stata scritta su disco: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>impossibile preparare la conversione dei colori</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>è salvata in più di %1 passate progressive; salvata di nuovo come JPEG normale (baseline) funzionerà</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>è salvata in così tante passate progressive (%1 finora, ognuna sui suoi %2 pixel) che decodificarla richiederebbe troppo tempo; salvata di nuovo come JPEG normale (baseline) funzionerà</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>contiene %1 byte, troppo pochi per i %2 pixel che dichiara: il file è danneggiato o troncato</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>la foto è di %1 pixel; al massimo %2 sono supportati</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>la foto è di %1 pixel; al massimo %2 megapixel sono supportati</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>decodificarla richiede circa %1 MB di memoria, e sono disponibili %2 MB</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>memoria insufficiente per %1 pixel</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>impossibile decodificare l’immagine %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>impossibile decodificare l’immagine %1: il file è vuoto</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>impossibile usare l’immagine %1: è cambiata mentre il video veniva creato</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>impossibile ridimensionare l’immagine %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg non ha il codificatore %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>impossibile aprire il codificatore libx264 per %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>impossibile creare il video %1: il suo fotogramma di %2 richiede circa %3 MB di memoria, e sono disponibili %4 MB; le foto ridotte a una dimensione video più piccola ne richiedono meno</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>la cartella delle immagini %1 ha %Ln foto «.jpg»; un video ne richiede fino a 13 (questo ne ha estratte %2)</numerusform>
            <numerusform>la cartella delle immagini %1 ha %Ln foto «.jpg»; un video ne richiede fino a 13 (questo ne ha estratte %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>la cartella audio %1 non contiene nessun file «.mp3»; un video ne richiede uno per la sua musica</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>non mostra nessuna immagine</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>conta %1 immagini e ne elenca %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>dura %1 s, non %2 immagini × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>impossibile usare l’audio %1: i suoi primi %2 MB non contengono suono (una copertina o un tag così grande non viene letto)</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>impossibile usare l’audio %1: non contiene alcun suono riproducibile (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>impossibile decodificare l’audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>impossibile usare l’audio %1: il file è vuoto</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>impossibile aprire l’audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>impossibile usare l’audio %1: non ha una traccia audio</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>impossibile aprire il decodificatore audio per %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>impossibile decodificare l’audio %1: non contiene alcun suono decodificabile</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>impossibile convertire l’audio %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>impossibile aprire il codificatore AAC per %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>impossibile leggere il suono di %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>impossibile convertire l’audio %1: si sono persi dei campioni</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>impossibile leggere il suono di %1: %2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>la sua transizione richiede che ogni immagine resti almeno %1 s, non %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>impossibile disegnare una foto in movimento: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Video creati.</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>manca più di %Ln h</numerusform>
            <numerusform>mancano più di %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>manca circa %Ln s</numerusform>
            <numerusform>mancano circa %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>mancano circa %Ln min %L1 s</numerusform>
            <numerusform>mancano circa %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>manca circa %Ln min</numerusform>
            <numerusform>mancano circa %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>mancano circa %Ln h %L1 min</numerusform>
            <numerusform>mancano circa %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>manca circa %Ln h</numerusform>
            <numerusform>mancano circa %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln foto × %2 s, musica %3, foto %4</numerusform>
            <numerusform>%1: %Ln foto × %2 s, musica %3, foto %4</numerusform>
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
        <translation>oltre %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>avviso: %1: il fotogramma è di %2, oltre ogni livello H.264 (%3 è il più alto): la maggior parte dei lettori e tutti i decodificatori hardware lo rifiuteranno; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>avviso: %1: il fotogramma è di %2, livello H.264 %3, oltre il %4 che telefoni, TV e decodificatori hardware riproducono; %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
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
        <translation>uso: tarnquill [--help | --version]

Apre la finestra di Tarnquill: scegli una cartella di foto «.jpg» e una cartella
di musica «.mp3», scrivi quanti video creare e premi AVVIA. I video vanno nella
cartella «videos» della cartella corrente. Per gli script, vedi tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Apri la cartella dei video</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>impossibile leggere il logo «%1»</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Scegli la cartella delle foto</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Cartella audio</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Scegli la cartella dei file audio</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Numero di video</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Scrivi quanti video creare</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formazione</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Dimensione video</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Foto a dimensione originale</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: telefoni, social network, messaggi</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD verticale: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: TV e YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Le foto a dimensione originale possono dare video troppo grandi per telefoni e TV (4032x4032 con le foto del telefono); Full HD (1920x1080), Full HD verticale (1080x1920, per clip guardate in verticale) e 4K (3840x2160) rendono ogni video esattamente di quella dimensione, con ogni foto adattata al suo interno.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Foto sfocata</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Cosa riempie il video attorno a una foto: il nero, o la foto stessa, sfocata e scurita.</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Scegli la cartella delle immagini</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Scegli la cartella audio</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Cartella audio</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Numero di video</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Scegli la cartella delle immagini</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Scegli la cartella audio</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>scegli Full HD o 4K in «Dimensione video»</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Scrittura del video %L1 di %L2</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>I video sono stati creati e salvati nella cartella «videos».</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>scegli la cartella delle immagini e la cartella audio prima di premere AVVIA</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Il lotto è stato annullato; il video in corso non è stato conservato.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Il video è di %1: telefoni e TV potrebbero non riprodurlo. Scegli Full HD o 4K.</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>Il video è di %1: telefoni e TV potrebbero non riprodurlo. Scegli Full HD o 4K.</numerusform>
            <numerusform>Tutti i %Ln video sono di %1: telefoni e TV potrebbero non riprodurli. Scegli Full HD o 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln dei %L1 video è di %2: telefoni e TV potrebbero non riprodurlo. Scegli Full HD o 4K.</numerusform>
            <numerusform>%Ln dei %L1 video sono di %2: telefoni e TV potrebbero non riprodurli. Scegli Full HD o 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transizioni</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Stacchi</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolvenza incrociata</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Come una foto lascia il posto alla successiva: subito, o dissolvendosi in essa in mezzo secondo. Con «Dissolvenza incrociata» ogni video inoltre si apre in dissolvenza dal nero e si chiude in dissolvenza al nero, e la sua musica sfuma.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panoramica e zoom</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Se le foto si muovono: ognuna resta ferma, oppure mentre è mostrata si avvicina o si allontana piano da un suo punto. Con Panoramica e zoom creare i video richiede circa il doppio del tempo.</translation>
    </message>
</context>
</TS>
