<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>batch</name>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>la graine %1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>le premier indice %1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>la graine %1 est hors limites&#xa0;: elle doit être comprise entre 0 et %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>le premier indice %1 est hors limites&#xa0;: il doit être compris entre 0 et %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est indiqué plusieurs fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>la taille %1 n’est pas de la forme LARGEURxHAUTEUR avec des côtés de 16 à 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output demande un dossier</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>attendu&#xa0;: DOSSIER_IMAGES DOSSIER_AUDIO NOMBRE</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1&#xa0;: image %2 sur %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1&#xa0;: image %2 sur %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>une ligne n’a pas pu être écrite sur la sortie standard ou la sortie d’erreur</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>arrêté par %1&#x202f;; la vidéo en cours n’a pas été conservée, les vidéos terminées restent</translation>
    </message>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (ou 1920x1080 pour les mobiles, 1080x1920 en vertical) donne une image qu’ils lisent</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>le fond %1 n’est ni black ni blur</translation>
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
        <translation>usage&#xa0;: tarnquill-batch [--seed N] [--output DOSSIER] [--first-index K]
                        [--fit LARGEURxHAUTEUR] [--background black|blur]
                        [--transition cut|crossfade] [--motion none|pan-zoom]
                        DOSSIER_IMAGES DOSSIER_AUDIO NOMBRE

Crée NOMBRE diaporamas vidéo aléatoires (created_video_0.mp4, …) à partir des
photos «&#xa0;.jpg&#xa0;» de DOSSIER_IMAGES et de la musique «&#xa0;.mp3&#xa0;» de DOSSIER_AUDIO.

  --seed N            graine des tirages (0 à 18446744073709551615)&#xa0;: les mêmes
                      dossiers donnent les mêmes plans sur toute machine
  --output DOSSIER    dossier des vidéos (par défaut&#xa0;: videos)
  --first-index K     numéroter les vidéos à partir de K&#xa0;: created_video_K.mp4,
                      K+1, … (par défaut 0), pour que plusieurs tâches partagent
                      un dossier
  --fit LxH           donner à chaque vidéo L x H, chaque photo ajustée dedans&#xa0;:
                      1920x1080 (Full HD), 1080x1920 (vertical, pour Reels,
                      Shorts, TikTok) ou 3840x2160 (4K) (par défaut&#xa0;: la taille
                      des plus grandes photos, jamais redimensionnées)
  --background F      autour d’une photo&#xa0;: black (noir, par défaut) ou blur&#xa0;: la
                      photo elle-même, floutée et assombrie
  --transition T      entre les photos&#xa0;: cut (coupe franche, par défaut) ou
                      crossfade&#xa0;: un fondu enchaîné d’une demi-seconde, la vidéo
                      s’ouvre et se ferme en fondu au noir, sa musique s’éteint
                      en fondu
  --motion M          photos fixes (none, par défaut) ou pan-zoom&#xa0;: chaque photo
                      zoome lentement vers l’un de ses points ou s’en éloigne
  --version           afficher la version
  --help              afficher ce texte

Un NOMBRE ou un dossier qui commence par «&#xa0;-&#xa0;» se place après «&#xa0;--&#xa0;»&#x202f;; un
NOMBRE négatif comme -4 (aucune vidéo) est lu comme un NOMBRE.

Code de sortie&#xa0;: 0 terminé, 1 le lot a échoué, 2 erreur d’utilisation, 3 les
vidéos sont créées mais une ligne n’a pas pu être écrite sur la sortie standard
ou d’erreur, 129, 130, 131 ou 143 arrêté par SIGHUP, SIGINT, SIGQUIT ou
SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>la transition %1 n’est ni cut ni crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>le mouvement %1 n’est ni none ni pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>l’encodage a échoué pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>le nombre de vidéos %1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>le nombre de vidéos %1 est trop grand&#xa0;: au plus %2 peuvent être comptées</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>les numéros des vidéos dépasseraient %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>impossible de lister le dossier d’images %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>impossible de lister le dossier audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>impossible d’écrire les vidéos dans %1&#xa0;: ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>impossible d’écrire les vidéos dans %1&#xa0;: c’est un lien vers quelque chose qui n’existe pas</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>impossible d’écrire les vidéos dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>impossible de créer le dossier de sortie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>impossible de créer le dossier de sortie %1&#xa0;: son dossier parent %2 n’a pas pu être écrit sur le disque&#xa0;: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>le fichier dépasse %1 Mo, le maximum pris en charge</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>impossible de lire la photo %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>impossible de lire le fichier audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>impossible d’écrire la vidéo %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>impossible d’écrire la vidéo %1&#xa0;: son dossier temporaire est sans cesse modifié par quelqu’un d’autre</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>impossible d’écrire la vidéo %1&#xa0;: son dossier temporaire n’a pas pu être verrouillé&#xa0;: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>la vidéo %1 a été écrite, mais son dossier n’a pas pu être écrit sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>impossible de préparer la conversion des couleurs</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>elle est enregistrée en plus de %1 passes progressives&#x202f;; réenregistrée en JPEG ordinaire (baseline), elle fonctionnera</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>elle est enregistrée en tant de passes progressives (%1 jusqu’ici, chacune sur ses %2 pixels) que la décoder prendrait trop de temps&#x202f;; réenregistrée en JPEG ordinaire (baseline), elle fonctionnera</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>la photo fait %1 pixels&#x202f;; au plus %2 sont pris en charge</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>la photo fait %1 pixels&#x202f;; au plus %2 mégapixels sont pris en charge</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>la décoder demande environ %1 Mo de mémoire, et %2 Mo sont disponibles</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>pas assez de mémoire pour %1 pixels</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>impossible de décoder la photo %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>impossible de décoder la photo %1&#xa0;: le fichier est vide</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>impossible d’utiliser la photo %1&#xa0;: elle a changé pendant la création de la vidéo</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>impossible de redimensionner la photo %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg n’a pas d’encodeur %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>impossible d’ouvrir l’encodeur libx264 pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>impossible de créer la vidéo %1&#xa0;: son image de %2 demande environ %3 Mo de mémoire, et %4 Mo sont disponibles&#x202f;; des photos réduites à une taille de vidéo plus petite en demandent moins</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>le dossier d’images %1 contient %Ln photo «&#xa0;.jpg&#xa0;»&#x202f;; une vidéo en demande jusqu’à 13 (celle-ci en a tiré %2)</numerusform>
            <numerusform>le dossier d’images %1 contient %Ln photos «&#xa0;.jpg&#xa0;»&#x202f;; une vidéo en demande jusqu’à 13 (celle-ci en a tiré %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>le dossier audio %1 ne contient aucun fichier «&#xa0;.mp3&#xa0;»&#x202f;; une vidéo en demande un pour sa musique</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>impossible de produire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>elle ne montre aucune photo</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>elle compte %1 photos et en liste %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>elle dure %1 s, et non %2 photos × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>impossible d’utiliser le fichier audio %1&#xa0;: il ne contient aucun son lisible (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>impossible de décoder le fichier audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>impossible d’utiliser le fichier audio %1&#xa0;: le fichier est vide</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>impossible d’ouvrir le fichier audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>impossible d’utiliser le fichier audio %1&#xa0;: il n’a pas de piste audio</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>impossible d’ouvrir le décodeur audio pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>impossible de décoder le fichier audio %1&#xa0;: il ne contient aucun son décodable</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>impossible de convertir le fichier audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>impossible d’ouvrir l’encodeur AAC pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>impossible de lire le son de %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>impossible de convertir le fichier audio %1&#xa0;: des échantillons ont disparu</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>impossible de lire le son de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>elle contient %1 octets, trop peu pour les %2 pixels annoncés&#xa0;: le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>impossible d’utiliser le fichier audio %1&#xa0;: ses %2 premiers Mo ne contiennent aucun son (une pochette ou une balise aussi grande n’est pas lue)</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>sa transition demande que chaque photo reste au moins %1 s à l’écran, et non %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>impossible de dessiner une photo en mouvement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Vidéos créées.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>au-delà de %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>avertissement&#xa0;: %1&#xa0;: l’image fait %2, au-delà de tout niveau H.264 (%3 est le plus haut)&#xa0;: la plupart des lecteurs et tous les décodeurs matériels la refuseront&#x202f;; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>avertissement&#xa0;: %1&#xa0;: l’image fait %2, niveau H.264 %3, au-delà du %4 que lisent les mobiles, les téléviseurs et les décodeurs matériels&#x202f;; %5</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>il reste plus de %Ln h</numerusform>
            <numerusform>il reste plus de %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>il reste environ %Ln s</numerusform>
            <numerusform>il reste environ %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>il reste environ %Ln min %L1 s</numerusform>
            <numerusform>il reste environ %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>il reste environ %Ln min</numerusform>
            <numerusform>il reste environ %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>il reste environ %Ln h %L1 min</numerusform>
            <numerusform>il reste environ %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>il reste environ %Ln h</numerusform>
            <numerusform>il reste environ %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %Ln photo × %2 s, musique %3, photo %4</numerusform>
            <numerusform>%1&#xa0;: %Ln photos × %2 s, musique %3, photos %4</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>usage&#xa0;: tarnquill [--help | --version]

Ouvre la fenêtre de Tarnquill&#xa0;: choisissez un dossier de photos «&#xa0;.jpg&#xa0;» et un
dossier de musique «&#xa0;.mp3&#xa0;», indiquez combien de vidéos créer et appuyez sur
DÉMARRER. Les vidéos vont dans le dossier «&#xa0;videos&#xa0;» du dossier courant. Pour
les scripts, voir tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Ouvrir le dossier des vidéos</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>impossible de lire le logo «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Dossier d’images</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Choisissez le dossier des images</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Dossier audio</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Choisissez le dossier des fichiers audio</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Nombre de vidéos</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Saisissez le nombre de vidéos à créer</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Taille des vidéos</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Photos à leur taille d’origine</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD&#xa0;: mobiles, réseaux sociaux, messageries</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD vertical&#xa0;: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K&#xa0;: téléviseurs et YouTube</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Choisir le dossier d’images</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Choisir le dossier audio</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Dossier d’images</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Dossier audio</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Nombre de vidéos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Choisir le dossier des images</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Choisir le dossier audio</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>choisissez le dossier d’images et le dossier audio avant d’appuyer sur DÉMARRER</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Les vidéos ont été créées et enregistrées dans le dossier «&#xa0;videos&#xa0;».</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>choisissez Full HD ou 4K sous «&#xa0;Taille des vidéos&#xa0;»</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Le lot a été annulé&#x202f;; la vidéo en cours n’a pas été conservée.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>La vidéo fait %1&#xa0;: les mobiles et les téléviseurs risquent de ne pas la lire. Choisissez Full HD ou 4K pour cette vidéo.</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Les photos à leur taille d’origine peuvent donner des vidéos trop grandes pour les mobiles et les téléviseurs (4032x4032 pour des photos de mobile)&#x202f;; Full HD (1920x1080), Full HD vertical (1080x1920, pour les clips regardés à la verticale) et 4K (3840x2160) donnent à chaque vidéo exactement cette taille, chaque photo ajustée dedans.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Photo floutée</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Ce qui remplit la vidéo autour d’une photo&#xa0;: du noir, ou la photo elle-même, floutée et assombrie.</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Écriture de la vidéo %L1 sur %L2</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>La vidéo fait %1&#xa0;: les mobiles et les téléviseurs risquent de ne pas la lire. Choisissez Full HD ou 4K pour cette vidéo.</numerusform>
            <numerusform>Les %Ln vidéos font %1&#xa0;: les mobiles et les téléviseurs risquent de ne pas les lire. Choisissez Full HD ou 4K pour ces vidéos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln des %L1 vidéos fait %2&#xa0;: les mobiles et les téléviseurs risquent de ne pas la lire. Choisissez Full HD ou 4K pour cette vidéo.</numerusform>
            <numerusform>%Ln des %L1 vidéos font %2&#xa0;: les mobiles et les téléviseurs risquent de ne pas les lire. Choisissez Full HD ou 4K pour ces vidéos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Coupes franches</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Comment une photo cède la place à la suivante&#xa0;: d’un coup, ou en se fondant en elle en une demi-seconde. Avec «&#xa0;Fondu enchaîné&#xa0;», chaque vidéo s’ouvre aussi en fondu depuis le noir, se ferme en fondu au noir, et sa musique s’éteint en fondu.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panoramique et zoom</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Si les photos bougent&#xa0;: chacune reste fixe, ou pendant qu’elle est affichée, zoome lentement vers l’un de ses points ou s’en éloigne. Avec Panoramique et zoom, la création prend environ deux fois plus de temps.</translation>
    </message>
</context>
</TS>
