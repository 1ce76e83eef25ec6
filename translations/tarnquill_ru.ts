<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>batch</name>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>начальное значение %1 не является целым числом</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>первый номер %1 не является целым числом</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>начальное значение %1 вне диапазона: оно должно быть от 0 до %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>первый номер %1 вне диапазона: он должен быть от 0 до %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан более одного раза</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>размер %1 не имеет вида ШИРИНАxВЫСОТА со сторонами от 16 до 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>для --output нужна папка</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>ожидается: ПАПКА_ФОТО ПАПКА_АУДИО КОЛИЧЕСТВО</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: кадр %2 из %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: кадр %2 из %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>не удалось записать строку в стандартный вывод или поток ошибок</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>остановлено сигналом %1; незаконченное видео не сохранено, готовые видео остались</translation>
    </message>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (или 1920x1080 для телефонов, 1080x1920 вертикально) даёт кадр, который они воспроизводят</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>фон %1 — не black и не blur</translation>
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
        <translation>использование: tarnquill-batch [--seed N] [--output ПАПКА] [--first-index K]
                               [--fit ШИРИНАxВЫСОТА] [--background black|blur]
                               [--transition cut|crossfade]
                               [--motion none|pan-zoom]
                               ПАПКА_ФОТО ПАПКА_АУДИО КОЛИЧЕСТВО

Создаёт КОЛИЧЕСТВО случайных видео-слайд-шоу (created_video_0.mp4, …) из
фото «.jpg» в папке ПАПКА_ФОТО и музыки «.mp3» в папке ПАПКА_АУДИО.

  --seed N            начальное значение случайного выбора (от 0 до
                      18446744073709551615): одни и те же папки дают одни и те
                      же планы на любом компьютере
  --output ПАПКА      папка для видео (по умолчанию: videos)
  --first-index K     нумеровать видео с K: created_video_K.mp4, K+1, … (по
                      умолчанию 0), чтобы несколько заданий делили папку
  --fit ШxВ           делать каждое видео размером Ш x В, вписывая в него каждое
                      фото: 1920x1080 (Full HD), 1080x1920 (вертикально, для
                      Reels, Shorts, TikTok) или 3840x2160 (4K) (по умолчанию:
                      размер самых больших фото, без масштабирования)
  --background Ф      вокруг фото: black (чёрный, по умолчанию) или blur: само
                      фото, размытое и затемнённое
  --transition П      между фото: cut (склейка, по умолчанию) или crossfade:
                      наплыв длиной полсекунды, видео появляется из затемнения
                      и уходит в затемнение, музыка плавно затихает
  --motion Д          фото неподвижны (none, по умолчанию) или pan-zoom: каждое
                      фото медленно приближается к своей точке или отдаляется
  --version           показать версию
  --help              показать этот текст

КОЛИЧЕСТВО или папка, начинающиеся с «-», пишутся после «--»; отрицательное
КОЛИЧЕСТВО, например -4 (ни одного видео), читается как КОЛИЧЕСТВО.

Код выхода: 0 готово, 1 серия не удалась, 2 ошибка вызова, 3 видео созданы, но
строку не удалось записать в стандартный вывод или поток ошибок, 129, 130, 131
или 143 остановлено сигналом SIGHUP, SIGINT, SIGQUIT или SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>переход %1 — не cut и не crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>движение %1 — не none и не pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>ошибка кодирования %1: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>количество видео %1 не является целым числом</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>количество видео %1 слишком велико: можно сосчитать не больше %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>номера видео превысили бы %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>не удаётся прочитать папку с фото %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>не удаётся прочитать папку с аудио %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>не удаётся записать видео в %1: это не папка</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>не удаётся записать видео в %1: это ссылка на то, чего не существует</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>не удаётся записать видео в %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>не удаётся создать папку для видео %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>не удаётся создать папку для видео %1: родительскую папку %2 не удалось записать на диск: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>файл больше %1 МБ — это предел</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>не удаётся прочитать фото %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>не удаётся прочитать аудио %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>не удаётся записать видео %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>не удаётся записать видео %1: кто-то другой всё время меняет его временную папку</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>не удаётся записать видео %1: не удалось заблокировать его временную папку: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>видео %1 записано, но его папку не удалось записать на диск: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>не удаётся подготовить преобразование цветов</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>оно сохранено более чем в %1 прогрессивных проходах; пересохранённое как обычный (baseline) JPEG, оно подойдёт</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>оно сохранено в стольких прогрессивных проходах (уже %1, каждый по всем %2 пикселям), что декодирование заняло бы слишком много времени; пересохранённое как обычный (baseline) JPEG, оно подойдёт</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>размер фото %1 пикселей; поддерживается не больше %2</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>размер фото %1 пикселей; поддерживается не больше %2 мегапикселей</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>для декодирования нужно около %1 МБ памяти, а доступно %2 МБ</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>недостаточно памяти для %1 пикселей</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>не удаётся декодировать фото %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>не удаётся декодировать фото %1: файл пуст</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>не удаётся использовать фото %1: оно изменилось, пока создавалось видео</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>не удаётся масштабировать фото %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>в FFmpeg нет кодировщика %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>не удаётся открыть кодировщик libx264 для %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>не удаётся создать видео %1: для кадра %2 нужно около %3 МБ памяти, а доступно %4 МБ; фото, уменьшенным до меньшего размера видео, нужно меньше</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>в папке с фото %1 всего %Ln фото «.jpg»; видео нужно до 13 (этому выпало %2)</numerusform>
            <numerusform>в папке с фото %1 всего %Ln фото «.jpg»; видео нужно до 13 (этому выпало %2)</numerusform>
            <numerusform>в папке с фото %1 всего %Ln фото «.jpg»; видео нужно до 13 (этому выпало %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>в папке с аудио %1 нет файла «.mp3»; видео нужен такой файл для музыки</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>в нём нет фото</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>в нём %1 фото по счёту, а в списке %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>оно длится %1 с, а не %2 фото × %3 с</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>не удаётся использовать аудио %1: в нём нет звука, который можно воспроизвести (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>не удаётся декодировать аудио %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>не удаётся использовать аудио %1: файл пуст</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>не удаётся открыть аудио %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>не удаётся использовать аудио %1: в нём нет звуковой дорожки</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>не удаётся открыть аудиодекодер для %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>не удаётся декодировать аудио %1: в нём нет декодируемого звука</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>не удаётся преобразовать аудио %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>не удаётся открыть кодировщик AAC для %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>не удаётся прочитать звук из %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>не удаётся преобразовать аудио %1: потерялись отсчёты</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>не удаётся прочитать звук из %1: %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>в нём %1 байт — слишком мало для заявленных %2 пикселей: файл повреждён или обрезан</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>не удаётся использовать аудио %1: в его первых %2 МБ нет звука (такая большая обложка или тег не читается)</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>для его перехода каждое фото должно показываться не меньше %1 с, а не %2 с</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>не удаётся отрисовать движущееся фото: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Видео созданы.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>выше %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>предупреждение: %1: кадр %2 выходит за все уровни H.264 (%3 — наивысший): большинство проигрывателей и все аппаратные декодеры его не примут; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>предупреждение: %1: кадр %2, уровень H.264 %3, выше уровня %4, который воспроизводят телефоны, телевизоры и аппаратные декодеры; %5</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>осталось больше %Ln ч</numerusform>
            <numerusform>осталось больше %Ln ч</numerusform>
            <numerusform>осталось больше %Ln ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>осталось около %Ln с</numerusform>
            <numerusform>осталось около %Ln с</numerusform>
            <numerusform>осталось около %Ln с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>осталось около %Ln мин %L1 с</numerusform>
            <numerusform>осталось около %Ln мин %L1 с</numerusform>
            <numerusform>осталось около %Ln мин %L1 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>осталось около %Ln мин</numerusform>
            <numerusform>осталось около %Ln мин</numerusform>
            <numerusform>осталось около %Ln мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>осталось около %Ln ч %L1 мин</numerusform>
            <numerusform>осталось около %Ln ч %L1 мин</numerusform>
            <numerusform>осталось около %Ln ч %L1 мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>осталось около %Ln ч</numerusform>
            <numerusform>осталось около %Ln ч</numerusform>
            <numerusform>осталось около %Ln ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln фото × %2 с, музыка %3, фото %4</numerusform>
            <numerusform>%1: %Ln фото × %2 с, музыка %3, фото %4</numerusform>
            <numerusform>%1: %Ln фото × %2 с, музыка %3, фото %4</numerusform>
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
        <translation>использование: tarnquill [--help | --version]

Открывает окно Tarnquill: выберите папку с фото «.jpg» и папку с музыкой
«.mp3», введите, сколько видео создать, и нажмите СТАРТ. Видео сохраняются
в папку «videos» в текущей папке. Для скриптов есть tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Открыть папку с видео</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>не удаётся прочитать логотип «%1»</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Папка с фото</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Выберите папку с фото</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Папка с аудио</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Выберите папку с аудиофайлами</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Количество видео</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Введите, сколько видео создать</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Размер видео</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Фото в исходном размере</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: телефоны, соцсети, мессенджеры</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Вертикальный Full HD: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: телевизоры и YouTube</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Выбрать папку с фото</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Выбрать папку с аудио</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Папка с фото</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Папка с аудио</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Количество видео</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Выбор папки с фото</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Выбор папки с аудио</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>выберите папку с фото и папку с аудио, прежде чем нажать СТАРТ</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Видео созданы и сохранены в папке «videos».</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>выберите Full HD или 4K в поле «Размер видео»</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Серия отменена; незаконченное видео не сохранено.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Размер видео %1: телефоны и телевизоры могут его не воспроизвести. Выберите для него Full HD или 4K.</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Фото в исходном размере могут дать видео, слишком большие для телефонов и телевизоров (4032x4032 для фото с телефона); Full HD (1920x1080), вертикальный Full HD (1080x1920, для клипов, которые смотрят вертикально) и 4K (3840x2160) делают каждое видео ровно такого размера, вписывая в него каждое фото.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Размытое фото</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Чем заполнено видео вокруг фото: чёрным или самим фото, размытым и затемнённым.</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Запись видео %L1 из %L2</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>Все %Ln видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
            <numerusform>Все %Ln видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
            <numerusform>Все %Ln видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln из %L1 видео имеет размер %2: телефоны и телевизоры могут не воспроизвести видео такого размера. Выберите Full HD или 4K.</numerusform>
            <numerusform>%Ln из %L1 видео имеют размер %2: телефоны и телевизоры могут не воспроизвести видео такого размера. Выберите Full HD или 4K.</numerusform>
            <numerusform>%Ln из %L1 видео имеют размер %2: телефоны и телевизоры могут не воспроизвести видео такого размера. Выберите Full HD или 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Переходы</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Склейки</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплыв</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Как одно фото сменяется следующим: сразу или плавно перетекая в него за полсекунды. При выборе «Наплыв» каждое видео также появляется из затемнения и уходит в затемнение, а музыка плавно затихает.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Панорама и зум</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Движутся ли фото: каждое неподвижно или, пока его показывают, медленно приближается к одной из своих точек либо отдаляется от неё. С панорамой и зумом видео создаются примерно вдвое дольше.</translation>
    </message>
</context>
</TS>
