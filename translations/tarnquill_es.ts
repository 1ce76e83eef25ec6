<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>batch</name>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>la semilla %1 no es un número entero</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>el primer índice %1 no es un número entero</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>la semilla %1 está fuera de rango: debe estar entre 0 y %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>el primer índice %1 está fuera de rango: debe estar entre 0 y %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>el tamaño %1 no tiene la forma ANCHOxALTO con lados de 16 a 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output necesita una carpeta</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>se esperaba CARPETA_IMÁGENES CARPETA_AUDIO CANTIDAD</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: fotograma %2 de %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: fotograma %2 de %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>no se pudo escribir una línea en la salida estándar o de errores</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>detenido por %1; el vídeo en curso no se guardó, los vídeos terminados se conservan</translation>
    </message>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (o 1920x1080 para móviles, 1080x1920 en vertical) da un fotograma que reproducen</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>el fondo %1 no es black ni blur</translation>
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
        <translation>uso: tarnquill-batch [--seed N] [--output CARPETA] [--first-index K]
                     [--fit ANCHOxALTO] [--background black|blur]
                     [--transition cut|crossfade] [--motion none|pan-zoom]
                     CARPETA_IMÁGENES CARPETA_AUDIO CANTIDAD

Escribe CANTIDAD vídeos de diapositivas aleatorios (created_video_0.mp4, …) con
las fotos «.jpg» de CARPETA_IMÁGENES y la música «.mp3» de CARPETA_AUDIO.

  --seed N            semilla de las elecciones al azar (0 a
                      18446744073709551615): las mismas carpetas dan los mismos
                      planes en cualquier equipo
  --output CARPETA    carpeta de los vídeos (por omisión: videos)
  --first-index K     numerar los vídeos desde K: created_video_K.mp4, K+1, …
                      (por omisión 0), para que varios trabajos compartan
                      carpeta
  --fit ANCHOxALTO    hacer cada vídeo de ANCHO x ALTO, cada foto ajustada
                      dentro: 1920x1080 (Full HD), 1080x1920 (vertical, para
                      Reels, Shorts, TikTok) o 3840x2160 (4K) (por omisión: el
                      tamaño de las fotos más grandes, sin escalarlas)
  --background F      alrededor de una foto: black (negro, por omisión) o blur:
                      la propia foto, desenfocada y oscurecida
  --transition T      entre fotos: cut (corte, por omisión) o crossfade: un
                      fundido encadenado de medio segundo, el vídeo empieza con
                      un fundido desde negro y acaba con un fundido a negro, y
                      su música se desvanece
  --motion M          fotos quietas (none, por omisión) o pan-zoom: cada foto
                      se acerca o se aleja despacio de uno de sus puntos
  --version           mostrar la versión
  --help              mostrar este texto

Una CANTIDAD o carpeta que empiece por «-» va detrás de «--»; una CANTIDAD
negativa como -4 (ningún vídeo) se lee como CANTIDAD.

Estado de salida: 0 hecho, 1 el lote falló, 2 error de uso, 3 los vídeos se
crearon pero no se pudo escribir una línea en la salida estándar o de errores,
129, 130, 131 o 143 detenido por SIGHUP, SIGINT, SIGQUIT o SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>la transición %1 no es cut ni crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>el movimiento %1 no es none ni pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>falló la codificación de %1: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>el número de vídeos %1 no es un número entero</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>el número de vídeos %1 es demasiado grande: se pueden contar como máximo %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>los números de los vídeos pasarían de %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>no se puede leer la carpeta de imágenes %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>no se puede leer la carpeta de audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>no se pueden escribir vídeos en %1: no es una carpeta</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>no se pueden escribir vídeos en %1: es un enlace a algo que no existe</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>no se pueden escribir vídeos en %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>no se puede crear la carpeta de salida %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>no se puede crear la carpeta de salida %1: su carpeta superior %2 no se pudo escribir en el disco: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>el archivo ocupa más de %1 MB, el máximo admitido</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>no se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>no se puede leer el audio %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>no se puede escribir el vídeo %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>no se puede escribir el vídeo %1: alguien más modifica una y otra vez su carpeta temporal</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>no se puede escribir el vídeo %1: no se pudo bloquear su carpeta temporal: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>el vídeo %1 se escribió, pero su carpeta no se pudo escribir en el disco: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>no se puede preparar la conversión de colores</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>está guardada en más de %1 pasadas progresivas; guardada de nuevo como JPEG normal (baseline) funcionará</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>está guardada en tantas pasadas progresivas (%1 hasta ahora, cada una sobre sus %2 píxeles) que decodificarla llevaría demasiado tiempo; guardada de nuevo como JPEG normal (baseline) funcionará</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>la foto tiene %1 píxeles; se admiten como máximo %2</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>la foto tiene %1 píxeles; se admiten como máximo %2 megapíxeles</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>decodificarla necesita unos %1 MB de memoria, y hay %2 MB disponibles</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>no hay memoria suficiente para %1 píxeles</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>no se puede decodificar la imagen %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>no se puede decodificar la imagen %1: el archivo está vacío</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>no se puede usar la imagen %1: cambió mientras se hacía el vídeo</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>no se puede escalar la imagen %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg no tiene el codificador %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>no se puede abrir el codificador libx264 para %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>no se puede crear el vídeo %1: su fotograma de %2 necesita unos %3 MB de memoria, y hay %4 MB disponibles; las fotos reducidas a un tamaño de vídeo menor necesitan menos</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>la carpeta de imágenes %1 tiene %Ln foto «.jpg»; un vídeo necesita hasta 13 (este sacó %2)</numerusform>
            <numerusform>la carpeta de imágenes %1 tiene %Ln fotos «.jpg»; un vídeo necesita hasta 13 (este sacó %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>la carpeta de audio %1 no tiene ningún archivo «.mp3»; un vídeo necesita uno para su música</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>no se puede generar %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>no muestra ninguna imagen</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>cuenta %1 imágenes y enumera %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>dura %1 s, no %2 imágenes × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>no se puede usar el audio %1: no contiene ningún sonido reproducible (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>no se puede decodificar el audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>no se puede usar el audio %1: el archivo está vacío</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>no se puede abrir el audio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>no se puede usar el audio %1: no tiene pista de audio</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>no se puede abrir el decodificador de audio para %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>no se puede decodificar el audio %1: no contiene ningún sonido decodificable</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>no se puede convertir el audio %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>no se puede abrir el codificador AAC para %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>no se puede leer el sonido de %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>no se puede convertir el audio %1: se han perdido muestras</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>no se puede leer el sonido de %1: %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>contiene %1 bytes, demasiado pocos para los %2 píxeles que declara: el archivo está dañado o cortado</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>no se puede usar el audio %1: sus primeros %2 MB no contienen sonido (una carátula o etiqueta tan grande no se lee)</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>su transición necesita mostrar cada imagen al menos %1 s, no %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>no se puede dibujar una foto en movimiento: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Vídeos creados.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>más allá de %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>aviso: %1: el fotograma es de %2, más allá de cualquier nivel H.264 (%3 es el más alto): la mayoría de los reproductores y todos los decodificadores por hardware lo rechazarán; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>aviso: %1: el fotograma es de %2, nivel H.264 %3, por encima del %4 que reproducen móviles, televisores y decodificadores por hardware; %5</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>queda más de %Ln h</numerusform>
            <numerusform>quedan más de %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>queda aprox. %Ln s</numerusform>
            <numerusform>quedan aprox. %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>quedan aprox. %Ln min %L1 s</numerusform>
            <numerusform>quedan aprox. %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>queda aprox. %Ln min</numerusform>
            <numerusform>quedan aprox. %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>quedan aprox. %Ln h %L1 min</numerusform>
            <numerusform>quedan aprox. %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>queda aprox. %Ln h</numerusform>
            <numerusform>quedan aprox. %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln foto × %2 s, música %3, foto %4</numerusform>
            <numerusform>%1: %Ln fotos × %2 s, música %3, fotos %4</numerusform>
        </translation>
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

Abre la ventana de Tarnquill: elija una carpeta de fotos «.jpg» y una carpeta
de música «.mp3», escriba cuántos vídeos quiere crear y pulse INICIAR. Los
vídeos se guardan en la carpeta «videos» de la carpeta actual. Para scripts,
véase tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Abrir la carpeta de vídeos</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>no se puede leer el logotipo «%1»</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Elija la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Carpeta de audio</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Elija la carpeta de archivos de audio</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Número de vídeos</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Escriba cuántos vídeos quiere crear</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamaño de los vídeos</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Fotos a su tamaño original</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: móviles, redes sociales, mensajería</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD vertical: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: televisores y YouTube</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Elegir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Elegir la carpeta de audio</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Carpeta de audio</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Número de vídeos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Elegir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Elegir la carpeta de audio</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>elija la carpeta de imágenes y la carpeta de audio antes de pulsar INICIAR</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Los vídeos se han creado y guardado en la carpeta «videos».</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>elija Full HD o 4K en «Tamaño de los vídeos»</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Se canceló el lote; el vídeo en curso no se guardó.</translation>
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
        <translation>El vídeo es de %1: puede que los móviles y los televisores no lo reproduzcan. Elija Full HD o 4K.</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Las fotos a su tamaño original pueden dar vídeos demasiado grandes para móviles y televisores (4032x4032 con fotos de móvil); Full HD (1920x1080), Full HD vertical (1080x1920, para clips que se ven en vertical) y 4K (3840x2160) hacen cada vídeo exactamente de ese tamaño, con cada foto ajustada dentro.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Foto desenfocada</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Lo que rellena el vídeo alrededor de una foto: negro, o la propia foto, desenfocada y oscurecida.</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Escribiendo el vídeo %L1 de %L2</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>El vídeo es de %1: puede que los móviles y los televisores no lo reproduzcan. Elija Full HD o 4K.</numerusform>
            <numerusform>Los %Ln vídeos son de %1: puede que los móviles y los televisores no los reproduzcan. Elija Full HD o 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln de los %L1 vídeos es de %2: puede que los móviles y los televisores no lo reproduzcan. Elija Full HD o 4K.</numerusform>
            <numerusform>%Ln de los %L1 vídeos son de %2: puede que los móviles y los televisores no los reproduzcan. Elija Full HD o 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transiciones</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Cortes</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido encadenado</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Cómo una foto da paso a la siguiente: de golpe, o fundiéndose en ella durante medio segundo. Con «Fundido encadenado», cada vídeo además empieza con un fundido desde negro y acaba con un fundido a negro, y su música se desvanece.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Desplazamiento y zoom</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Si las fotos se mueven: cada una queda quieta, o mientras se muestra se acerca o se aleja despacio de uno de sus puntos. Con Desplazamiento y zoom, crear los vídeos tarda unas dos veces más.</translation>
    </message>
</context>
</TS>
