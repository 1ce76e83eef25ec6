<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (або 1920x1080 для телефонів, 1080x1920 вертикально) дає кадр, який вони відтворюють</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>початкове значення %1 не є цілим числом</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>перший номер %1 не є цілим числом</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>початкове значення %1 поза діапазоном: воно має бути від 0 до %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>перший номер %1 поза діапазоном: він має бути від 0 до %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 потрібне значення</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>тло %1 — не black і не blur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>розмір %1 не має вигляду ШИРИНАxВИСОТА зі сторонами від 16 до 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>для --output потрібна тека</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>очікується: ТЕКА_ФОТО ТЕКА_АУДІО КІЛЬКІСТЬ</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: кадр %2 з %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: кадр %2 з %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>не вдалося записати рядок у стандартний вивід або потік помилок</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>зупинено сигналом %1; незавершене відео не збережено, готові відео залишаються</translation>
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
        <translation>використання: tarnquill-batch [--seed N] [--output ТЕКА] [--first-index K]
                              [--fit ШИРИНАxВИСОТА] [--background black|blur]
                              [--transition cut|crossfade]
                              [--motion none|pan-zoom]
                              ТЕКА_ФОТО ТЕКА_АУДІО КІЛЬКІСТЬ

Створює КІЛЬКІСТЬ випадкових відео-слайд-шоу (created_video_0.mp4, …) з фото
«.jpg» у теці ТЕКА_ФОТО та музики «.mp3» у теці ТЕКА_АУДІО.

  --seed N            початкове значення випадкового вибору (від 0 до
                      18446744073709551615): ті самі теки дають ті самі плани на
                      будь-якому комп’ютері
  --output ТЕКА       тека для відео (типово: videos)
  --first-index K     нумерувати відео з K: created_video_K.mp4, K+1, … (типово
                      0), щоб кілька завдань ділили одну теку
  --fit ШxВ           робити кожне відео розміром Ш x В, вписуючи в нього кожне
                      фото: 1920x1080 (Full HD), 1080x1920 (вертикально, для
                      Reels, Shorts, TikTok) або 3840x2160 (4K) (типово: розмір
                      найбільших фото, без масштабування)
  --background Т      навколо фото: black (чорне, типово) або blur: саме фото,
                      розмите й затемнене
  --transition П      між фото: cut (склейка, типово) або crossfade: наплив
                      тривалістю пів секунди, відео з’являється із затемнення
                      та йде в затемнення, музика плавно стихає
  --motion Р          фото нерухомі (none, типово) або pan-zoom: кожне фото
                      повільно наближається до своєї точки або віддаляється
  --version           показати версію
  --help              показати цей текст

КІЛЬКІСТЬ або тека, що починаються з «-», пишуться після «--»; від’ємна
КІЛЬКІСТЬ, наприклад -4 (жодного відео), читається як КІЛЬКІСТЬ.

Код виходу: 0 готово, 1 серія не вдалася, 2 помилка виклику, 3 відео створено,
але рядок не вдалося записати у стандартний вивід або потік помилок, 129, 130,
131 або 143 зупинено сигналом SIGHUP, SIGINT, SIGQUIT або SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>перехід %1 — не cut і не crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>рух %1 — не none і не pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>не вдається записати відео %1: %2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>помилка кодування %1: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>кількість відео %1 не є цілим числом</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>кількість відео %1 завелика: можна порахувати не більше %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>номери відео перевищили б %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>не вдається прочитати теку з фото %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>не вдається прочитати теку з аудіо %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>не вдається записати відео в %1: це не тека</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>не вдається записати відео в %1: це посилання на те, чого не існує</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>не вдається записати відео в %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>не вдається створити теку для відео %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>не вдається створити теку для відео %1: батьківську теку %2 не вдалося записати на диск: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>файл більший за %1 МБ — це межа</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>не вдається прочитати фото %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>не вдається прочитати аудіо %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>не вдається записати відео %1: хтось інший постійно змінює його тимчасову теку</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>не вдається записати відео %1: не вдалося заблокувати його тимчасову теку: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>відео %1 записано, але його теку не вдалося записати на диск: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>не вдається підготувати перетворення кольорів</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>його збережено більш ніж у %1 прогресивних проходах; перезбережене як звичайний (baseline) JPEG, воно підійде</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>його збережено в стількох прогресивних проходах (уже %1, кожен по всіх %2 пікселях), що декодування тривало б надто довго; перезбережене як звичайний (baseline) JPEG, воно підійде</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>у ньому %1 байтів — замало для заявлених %2 пікселів: файл пошкоджений або обрізаний</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>розмір фото %1 пікселів; підтримується не більше %2</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>розмір фото %1 пікселів; підтримується не більше %2 мегапікселів</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>для декодування потрібно близько %1 МБ пам’яті, а доступно %2 МБ</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>недостатньо пам’яті для %1 пікселів</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>не вдається декодувати фото %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>не вдається декодувати фото %1: файл порожній</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>не вдається використати фото %1: воно змінилося, поки створювалося відео</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>не вдається масштабувати фото %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>у FFmpeg немає кодувальника %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>не вдається відкрити кодувальник libx264 для %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>не вдається створити відео %1: для кадру %2 потрібно близько %3 МБ пам’яті, а доступно %4 МБ; фото, зменшеним до меншого розміру відео, потрібно менше</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>у теці з фото %1 %Ln фото «.jpg»; відео потрібно до 13 (цьому випало %2)</numerusform>
            <numerusform>у теці з фото %1 %Ln фото «.jpg»; відео потрібно до 13 (цьому випало %2)</numerusform>
            <numerusform>у теці з фото %1 %Ln фото «.jpg»; відео потрібно до 13 (цьому випало %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>у теці з аудіо %1 немає файлу «.mp3»; відео потрібен такий файл для музики</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>не вдається створити %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>у ньому немає фото</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>у ньому %1 фото за лічбою, а в списку %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>воно триває %1 с, а не %2 фото × %3 с</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>не вдається використати аудіо %1: у його перших %2 МБ немає звуку (така велика обкладинка чи тег не читається)</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>не вдається використати аудіо %1: у ньому немає звуку, який можна відтворити (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>не вдається декодувати аудіо %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>не вдається використати аудіо %1: файл порожній</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>не вдається відкрити аудіо %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>не вдається використати аудіо %1: у ньому немає звукової доріжки</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>не вдається відкрити аудіодекодер для %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>не вдається декодувати аудіо %1: у ньому немає звуку, який можна декодувати</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>не вдається перетворити аудіо %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>не вдається відкрити кодувальник AAC для %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>не вдається прочитати звук з %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>не вдається перетворити аудіо %1: загубилися відліки</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>не вдається прочитати звук з %1: %2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>для його переходу кожне фото має показуватися щонайменше %1 с, а не %2 с</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>не вдається намалювати рухоме фото: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Відео створено.</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>залишилося понад %Ln год</numerusform>
            <numerusform>залишилося понад %Ln год</numerusform>
            <numerusform>залишилося понад %Ln год</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>залишилося близько %Ln с</numerusform>
            <numerusform>залишилося близько %Ln с</numerusform>
            <numerusform>залишилося близько %Ln с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>залишилося близько %Ln хв %L1 с</numerusform>
            <numerusform>залишилося близько %Ln хв %L1 с</numerusform>
            <numerusform>залишилося близько %Ln хв %L1 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>залишилося близько %Ln хв</numerusform>
            <numerusform>залишилося близько %Ln хв</numerusform>
            <numerusform>залишилося близько %Ln хв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>залишилося близько %Ln год %L1 хв</numerusform>
            <numerusform>залишилося близько %Ln год %L1 хв</numerusform>
            <numerusform>залишилося близько %Ln год %L1 хв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>залишилося близько %Ln год</numerusform>
            <numerusform>залишилося близько %Ln год</numerusform>
            <numerusform>залишилося близько %Ln год</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln фото × %2 с, музика %3, фото %4</numerusform>
            <numerusform>%1: %Ln фото × %2 с, музика %3, фото %4</numerusform>
            <numerusform>%1: %Ln фото × %2 с, музика %3, фото %4</numerusform>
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
        <translation>вище %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>попередження: %1: кадр %2 виходить за всі рівні H.264 (%3 — найвищий): більшість програвачів і всі апаратні декодери його не приймуть; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>попередження: %1: кадр %2, рівень H.264 %3, вищий за рівень %4, який відтворюють телефони, телевізори й апаратні декодери; %5</translation>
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
        <translation>використання: tarnquill [--help | --version]

Відкриває вікно Tarnquill: виберіть теку з фото «.jpg» і теку з музикою «.mp3»,
введіть, скільки відео створити, і натисніть СТАРТ. Відео зберігаються в теці
«videos» у поточній теці. Для скриптів є tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Відкрити теку з відео</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>не вдається прочитати логотип «%1»</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Тека з фото</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Виберіть теку з фото</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Тека з аудіо</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Виберіть теку з аудіофайлами</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Кількість відео</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Введіть, скільки відео створити</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Розмір відео</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Фото у власному розмірі</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: телефони, соцмережі, месенджери</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Вертикальне Full HD: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: телевізори та YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Фото у власному розмірі можуть дати відео, завеликі для телефонів і телевізорів (4032x4032 для фото з телефона); Full HD (1920x1080), вертикальне Full HD (1080x1920, для кліпів, які дивляться вертикально) і 4K (3840x2160) роблять кожне відео саме такого розміру, вписуючи в нього кожне фото.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорне</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Розмите фото</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Чим заповнено відео навколо фото: чорним або самим фото, розмитим і затемненим.</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Вибрати теку з фото</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Вибрати теку з аудіо</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Тека з фото</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Тека з аудіо</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Кількість відео</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Вибір теки з фото</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Вибір теки з аудіо</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>виберіть Full HD або 4K у полі «Розмір відео»</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Підготовка…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Запис відео %L1 з %L2</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Відео створено й збережено в теці «videos».</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>виберіть теку з фото й теку з аудіо, перш ніж натиснути СТАРТ</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Серію скасовано; незавершене відео не збережено.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Розмір відео %1: телефони й телевізори можуть його не відтворити. Виберіть для нього Full HD або 4K.</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>Усі %Ln відео мають розмір %1: телефони й телевізори можуть їх не відтворити. Виберіть для них Full HD або 4K.</numerusform>
            <numerusform>Усі %Ln відео мають розмір %1: телефони й телевізори можуть їх не відтворити. Виберіть для них Full HD або 4K.</numerusform>
            <numerusform>Усі %Ln відео мають розмір %1: телефони й телевізори можуть їх не відтворити. Виберіть для них Full HD або 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln з %L1 відео має розмір %2: телефони й телевізори можуть не відтворити відео такого розміру. Виберіть Full HD або 4K.</numerusform>
            <numerusform>%Ln з %L1 відео мають розмір %2: телефони й телевізори можуть не відтворити відео такого розміру. Виберіть Full HD або 4K.</numerusform>
            <numerusform>%Ln з %L1 відео мають розмір %2: телефони й телевізори можуть не відтворити відео такого розміру. Виберіть Full HD або 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Переходи</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Склейки</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Наплив</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Як одне фото змінюється наступним: одразу або плавно перетікаючи в нього за пів секунди. Якщо вибрано «Наплив», кожне відео також з’являється із затемнення та йде в затемнення, а музика плавно стихає.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Панорама й зум</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Чи рухаються фото: кожне нерухоме або, поки його показують, повільно наближається до однієї зі своїх точок чи віддаляється від неї. З панорамою й зумом відео створюються приблизно вдвічі довше.</translation>
    </message>
</context>
</TS>
