<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (veya telefonlar için 1920x1080, dikey için 1080x1920) oynatabildikleri bir kare verir</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>tohum %1 bir tam sayı değil</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>ilk sıra numarası %1 bir tam sayı değil</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>tohum %1 aralık dışında: 0 ile %2 arasında olmalı</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>ilk sıra numarası %1 aralık dışında: 0 ile %2 arasında olmalı</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 birden fazla kez verildi</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>%1 arka planı ne black ne de blur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>%1 boyutu, kenarları 16 ile 16384 arasında olan GENİŞLİKxYÜKSEKLİK biçiminde değil</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output bir klasör gerektirir</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>beklenen: FOTOĞRAF_KLASÖRÜ SES_KLASÖRÜ SAYI</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: kare %2 / %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: kare %2 / %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>standart çıktıya veya hata çıktısına bir satır yazılamadı</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>%1 ile durduruldu; yapılmakta olan video saklanmadı, biten videolar duruyor</translation>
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
        <translation>kullanım: tarnquill-batch [--seed N] [--output KLASÖR] [--first-index K]
                          [--fit GENİŞLİKxYÜKSEKLİK] [--background black|blur]
                          [--transition cut|crossfade] [--motion none|pan-zoom]
                          FOTOĞRAF_KLASÖRÜ SES_KLASÖRÜ SAYI

FOTOĞRAF_KLASÖRÜ içindeki “.jpg” fotoğraflardan ve SES_KLASÖRÜ içindeki “.mp3”
müziklerden SAYI adet rastgele slayt gösterisi videosu yazar
(created_video_0.mp4, …).

  --seed N            rastgele seçimlerin tohumu (0 ile 18446744073709551615
                      arası): aynı klasörler her bilgisayarda aynı planları
                      verir
  --output KLASÖR     videoların klasörü (varsayılan: videos)
  --first-index K     videoları K’den numaralandırır: created_video_K.mp4,
                      K+1, … (varsayılan 0); böylece birkaç iş bir klasörü
                      paylaşabilir
  --fit GxY           her videoyu G x Y yapar, her fotoğraf içine sığdırılır:
                      1920x1080 (Full HD), 1080x1920 (dikey; Reels, Shorts,
                      TikTok için) veya 3840x2160 (4K) (varsayılan: en büyük
                      fotoğrafların boyutu, fotoğraflar hiç ölçeklenmez)
  --background A      fotoğrafın çevresi: black (siyah, varsayılan) veya blur:
                      fotoğrafın kendisi, bulanık ve karartılmış
  --transition G      fotoğraflar arasında: cut (kesme, varsayılan) veya
                      crossfade: yarım saniyelik çapraz geçiş, video siyahtan
                      açılır ve siyaha kararır, müzik yavaşça kısılır
  --motion H          fotoğraflar sabit (none, varsayılan) veya pan-zoom: her
                      fotoğraf bir noktasına yavaşça yakınlaşır ya da uzaklaşır
  --version           sürümü gösterir
  --help              bu metni gösterir

“-” ile başlayan bir SAYI veya klasör “--” işaretinden sonra yazılır; -4 gibi
negatif bir SAYI (hiç video yok) SAYI olarak okunur.

Çıkış durumu: 0 tamamlandı, 1 toplu iş başarısız oldu, 2 kullanım hatası, 3
videolar yapıldı ama standart çıktıya veya hata çıktısına bir satır yazılamadı,
129, 130, 131 veya 143 SIGHUP, SIGINT, SIGQUIT veya SIGTERM ile durduruldu.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>%1 geçişi ne cut ne de crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>%1 hareketi ne none ne de pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>video %1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>%1 için kodlama başarısız oldu: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>video sayısı %1 bir tam sayı değil</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>video sayısı %1 çok büyük: en fazla %2 sayılabilir</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>video numaraları %1 değerini aşardı</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>fotoğraf klasörü %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>ses klasörü %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>%1 içine video yazılamıyor: bu bir klasör değil</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>%1 içine video yazılamıyor: var olmayan bir şeye giden bir bağlantı</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>%1 içine video yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>çıktı klasörü %1 oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>çıktı klasörü %1 oluşturulamıyor: üst klasörü %2 diske yazılamadı: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>bu sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>dosya %1 MB’tan büyük; desteklenen en büyük boyut bu</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>fotoğraf %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>ses dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>video %1 yazılamıyor: geçici klasörü başka biri tarafından sürekli değiştiriliyor</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>video %1 yazılamıyor: geçici klasörü kilitlenemedi: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>video %1 yazıldı, ama klasörü diske yazılamadı: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>renk dönüşümü hazırlanamıyor</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>%1 taneden fazla ilerlemeli geçişle kaydedilmiş; sıradan (baseline) JPEG olarak yeniden kaydedilirse çalışır</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>o kadar çok ilerlemeli geçişle kaydedilmiş ki (şimdiye kadar %1, her biri %2 pikselinin üzerinden) çözmek çok uzun sürer; sıradan (baseline) JPEG olarak yeniden kaydedilirse çalışır</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>%1 bayt içeriyor, bildirdiği %2 piksel için çok az: dosya bozuk veya kesilmiş</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>fotoğraf %1 piksel; en fazla %2 desteklenir</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>fotoğraf %1 piksel; en fazla %2 megapiksel desteklenir</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>çözmek için yaklaşık %1 MB bellek gerekir, kullanılabilir bellek %2 MB</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>%1 piksel için yeterli bellek yok</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>fotoğraf %1 çözülemiyor: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>fotoğraf %1 çözülemiyor: dosya boş</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>fotoğraf %1 kullanılamıyor: video yapılırken değişti</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>fotoğraf %1 ölçeklenemiyor</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg’de %1 kodlayıcısı yok</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>%1 için libx264 kodlayıcısı açılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>video %1 yapılamıyor: %2 boyutundaki karesi yaklaşık %3 MB bellek gerektiriyor, kullanılabilir bellek %4 MB; daha küçük bir video boyutuna küçültülen fotoğraflar daha az gerektirir</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>fotoğraf klasörü %1 içinde %Ln “.jpg” fotoğraf var; bir video 13 taneye kadar gerektirir (bu video %2 tane çekti)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>ses klasörü %1 içinde hiç “.mp3” dosyası yok; bir video müziği için bir tane gerektirir</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>%1 yapılamıyor: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>hiç fotoğraf göstermiyor</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>%1 fotoğraf sayıyor ve %2 tane listeliyor</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>%1 sn sürüyor, %2 fotoğraf × %3 sn değil</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>ses dosyası %1 kullanılamıyor: ilk %2 MB’ında ses yok (bu kadar büyük bir kapak resmi veya etiket okunmaz)</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>ses dosyası %1 kullanılamıyor: çalınabilecek ses içermiyor (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>ses dosyası %1 çözülemiyor: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>ses dosyası %1 kullanılamıyor: dosya boş</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>ses dosyası %1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>ses dosyası %1 kullanılamıyor: ses akışı yok</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>%1 için ses çözücü açılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>ses dosyası %1 çözülemiyor: çözülebilir ses içermiyor</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>ses dosyası %1 dönüştürülemiyor: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>%1 için AAC kodlayıcısı açılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>%1 sesi okunamıyor</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>ses dosyası %1 dönüştürülemiyor: örnekler kayboldu</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>%1 sesi okunamıyor: %2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>geçişi her fotoğrafın en az %1 sn gösterilmesini gerektiriyor, %2 sn değil</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>hareketli fotoğraf çizilemiyor: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Videolar oluşturuldu.</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>%Ln saatten fazla kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>yaklaşık %Ln sn kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>yaklaşık %Ln dk %L1 sn kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>yaklaşık %Ln dk kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>yaklaşık %Ln sa %L1 dk kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>yaklaşık %Ln sa kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1: %Ln fotoğraf × %2 sn, müzik %3, fotoğraflar %4</numerusform>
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
        <translation>%1 üzeri</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>uyarı: %1: kare %2, tüm H.264 düzeylerinin ötesinde (en yükseği %3): çoğu oynatıcı ve tüm donanım çözücüler onu reddeder; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>uyarı: %1: kare %2, H.264 düzeyi %3; telefonların, TV’lerin ve donanım çözücülerin oynattığı %4 düzeyinin üzerinde; %5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>“%1”</translation>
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
        <translation>kullanım: tarnquill [--help | --version]

Tarnquill penceresini açar: “.jpg” fotoğraflardan oluşan bir klasör ve “.mp3”
müziklerden oluşan bir klasör seçin, kaç video yapılacağını yazın ve BAŞLAT’a
basın. Videolar geçerli klasördeki “videos” klasörüne gider. Betikler için
tarnquill-batch’e bakın.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Video klasörünü aç</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>“%1” logosu okunamıyor</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Fotoğraf klasörü</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Fotoğrafların bulunduğu klasörü seçin</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Ses klasörü</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Ses dosyalarının bulunduğu klasörü seçin</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Video sayısı</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Kaç video yapılacağını yazın</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Video boyutu</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Fotoğrafların kendi boyutu</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: telefonlar, sosyal ağlar, mesajlaşma</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Dikey Full HD: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: TV’ler ve YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Kendi boyutundaki fotoğraflar telefonlar ve TV’ler için fazla büyük videolar verebilir (telefon fotoğraflarıyla 4032x4032); Full HD (1920x1080), Dikey Full HD (1080x1920, dikey izlenen klipler için) ve 4K (3840x2160) her videoyu tam o boyutta yapar, her fotoğraf içine sığdırılır.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Bulanık fotoğraf</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>Videoda fotoğrafın çevresini ne doldurur: siyah ya da fotoğrafın kendisi, bulanık ve karartılmış.</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Fotoğraf klasörünü seç</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Ses klasörünü seç</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Fotoğraf klasörü</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Ses klasörü</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>Video sayısı</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>Fotoğrafların bulunduğu klasörü seçin</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Ses dosyalarının bulunduğu klasörü seçin</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>“Video boyutu” altında Full HD veya 4K seçin</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Hazırlanıyor…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Video %L1 / %L2 yazılıyor</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Videolar oluşturuldu ve “videos” klasörüne kaydedildi.</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>BAŞLAT’a basmadan önce fotoğraf klasörünü ve ses klasörünü seçin</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>Toplu iş iptal edildi; yapılmakta olan video saklanmadı.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>Video %1 boyutunda: telefonlar ve TV’ler onu oynatamayabilir. Bunun yerine Full HD veya 4K seçin.</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>%Ln videonun hepsi %1 boyutunda: telefonlar ve TV’ler onları oynatamayabilir. Bunun yerine Full HD veya 4K seçin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%L1 videodan %Ln tanesi %2 boyutunda: telefonlar ve TV’ler onları oynatamayabilir. Bunun yerine Full HD veya 4K seçin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Geçişler</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Kesmeler</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Çapraz geçiş</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Bir fotoğrafın bir sonrakine nasıl yer verdiği: hemen ya da yarım saniyede ona karışarak. “Çapraz geçiş” ile her video ayrıca siyahtan açılır ve siyaha kararır, müziği de yavaşça kısılır.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Kaydırma ve yakınlaştırma</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Fotoğrafların hareket edip etmediği: her biri sabit durur ya da gösterildiği sürece bir noktasına yavaşça yakınlaşır veya ondan uzaklaşır. Kaydırma ve yakınlaştırma ile videoların yapılması yaklaşık iki kat uzun sürer.</translation>
    </message>
</context>
</TS>
