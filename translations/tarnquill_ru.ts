<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>batch</name>
    <message>
        <source>usage: tarnquill-batch [--seed N] [--output DIR] [--first-index K] [--fit WIDTHxHEIGHT]
                       IMAGE_FOLDER AUDIO_FOLDER COUNT

Writes COUNT randomised slideshow videos (created_video_0.mp4, ...) made of
the &quot;.jpg&quot; images of IMAGE_FOLDER and the &quot;.mp3&quot; music of AUDIO_FOLDER.

  --seed N          seed the random choices (0 to 18446744073709551615), so
                    the same folders give the same plans on any machine
  --output DIR      folder for the videos (default: videos)
  --first-index K   number the videos from K: created_video_K.mp4, K+1, ...
                    (default 0), so several jobs can share one folder
  --fit WxH         scale photos larger than W x H down to fit inside it,
                    e.g. 1920x1080, 1080x1920 (upright) or 3840x2160
                    (default: never scale)
  --version         show the version
  --help            show this text

A COUNT or folder that starts with &apos;-&apos; goes after &apos;--&apos;; a negative COUNT
such as -4 (no video) is read as a COUNT.

Exit status: 0 done, 1 the batch failed, 2 usage error, 3 the videos were
made but a line could not be written to standard output or error,
130 or 143 stopped by SIGINT or SIGTERM.
</source>
        <translation>использование: tarnquill-batch [--seed N] [--output ПАПКА] [--first-index K] [--fit ШИРИНАxВЫСОТА]
                               ПАПКА_ИЗОБРАЖЕНИЙ ПАПКА_АУДИО КОЛИЧЕСТВО

Создаёт КОЛИЧЕСТВО случайных видео-слайдшоу (created_video_0.mp4, ...) из
изображений «.jpg» в ПАПКЕ_ИЗОБРАЖЕНИЙ и музыки «.mp3» в ПАПКЕ_АУДИО.

  --seed N            начальное значение случайного выбора (от 0 до
                      18446744073709551615): одни и те же папки дают одни и те
                      же планы на любом компьютере
  --output ПАПКА      папка для видео (по умолчанию: videos)
  --first-index K     нумеровать видео с K: created_video_K.mp4, K+1, ...
                      (по умолчанию 0), чтобы несколько заданий делили папку
  --fit ШxВ           уменьшать фото больше Ш x В, чтобы они помещались,
                      например 1920x1080, 1080x1920 (вертикально) или 3840x2160
                      (по умолчанию: никогда не уменьшать)
  --version           показать версию
  --help              показать этот текст

КОЛИЧЕСТВО или папка, начинающиеся с «-», пишутся после «--»; отрицательное
КОЛИЧЕСТВО, например -4 (ни одного видео), читается как КОЛИЧЕСТВО.

Код выхода: 0 готово, 1 создание не удалось, 2 ошибка вызова, 3 видео созданы,
но строку не удалось записать в стандартный вывод или поток ошибок, 130 или 143
остановлено сигналом SIGINT или SIGTERM.
</translation>
    </message>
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
        <source>the box %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>рамка %1 не имеет вид ШИРИНАxВЫСОТА со сторонами от 16 до 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>для --output нужна папка</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>ожидается: ПАПКА_ИЗОБРАЖЕНИЙ ПАПКА_АУДИО КОЛИЧЕСТВО</translation>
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
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) scales photos down to a frame they play</source>
        <translation>--fit 3840x2160 (или 1920x1080 для телефонов, 1080x1920 вертикально) уменьшает фото до размера, который они воспроизводят</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>не удалось записать строку в стандартный вывод или поток ошибок</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>остановлено сигналом %1; незаконченное видео не сохранено, готовые видео остались</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Видео созданы.</translation>
    </message>
    <message>
        <source>more than %1 h left</source>
        <translation>осталось больше %1 ч</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>осталось около %1 мин %2 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>осталось около %1 ч</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n images x %2 s, music %3, images %4</source>
        <extracomment>A line after each video: its file, its images and their seconds each, its music, and the images&apos; files.</extracomment>
        <translation>
            <numerusform>%1: %n изображение × %2 с, музыка %3, изображения %4</numerusform>
            <numerusform>%1: %n изображения × %2 с, музыка %3, изображения %4</numerusform>
            <numerusform>%1: %n изображений × %2 с, музыка %3, изображения %4</numerusform>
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

Открывает окно Tarnquill: выберите папку с фотографиями «.jpg» и папку с
музыкой «.mp3», введите, сколько видео создать, и нажмите СТАРТ. Видео
сохраняются в папку «videos» в текущей папке. Для сценариев есть
tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Открыть папку с видео</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>не удаётся прочитать логотип &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Папка с фото</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Выберите папку с изображениями</translation>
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
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) scale larger photos down to fit.</source>
        <translation>Фото в исходном размере могут дать видео, слишком большие для телефонов и телевизоров (4032x4032 для фото с телефона); Full HD (1920x1080), вертикальный Full HD (1080x1920, для роликов, которые смотрят вертикально) и 4K (3840x2160) уменьшают большие фото, чтобы они поместились.</translation>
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
        <translation>Выбор папки с изображениями</translation>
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
        <source>Preparing...</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>Writing video %1 of %2</source>
        <translation>Запись видео %1 из %2</translation>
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
        <translation>Создание отменено; незаконченное видео не сохранено.</translation>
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
    <message numerus="yes">
        <source>All %n videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>Все %n видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
            <numerusform>Все %n видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
            <numerusform>Все %n видео имеют размер %1: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <translation>
            <numerusform>%n из %1 видео имеет размер %2: телефоны и телевизоры могут его не воспроизвести. Выберите для него Full HD или 4K.</numerusform>
            <numerusform>%n из %1 видео имеют размер %2: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
            <numerusform>%n из %1 видео имеют размер %2: телефоны и телевизоры могут их не воспроизвести. Выберите для них Full HD или 4K.</numerusform>
        </translation>
    </message>
    <message>
        <source>Most of the videos are upright: Vertical Full HD would show their photos larger.</source>
        <translation>Большинство видео вертикальные: вертикальный Full HD показал бы их фото крупнее.</translation>
    </message>
    <message>
        <source>Most of the videos are wider than tall: Full HD would show their photos larger.</source>
        <translation>Большинство видео шире, чем выше: Full HD показал бы их фото крупнее.</translation>
    </message>
</context>
</TS>
