<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160（スマートフォンには 1920x1080、縦向きには 1080x1920）で再生できるフレームになります</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>シード %1 は整数ではありません</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>開始番号 %1 は整数ではありません</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>シード %1 は範囲外です：0 から %2 までにしてください</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>開始番号 %1 は範囲外です：0 から %2 までにしてください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>背景 %1 は black でも blur でもありません</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>サイズ %1 は「幅x高さ」の形式でないか、辺が 16 から 16384 の範囲にありません</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>必要なもの：画像フォルダー 音声フォルダー 本数</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1：フレーム %2／%3、%4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1：フレーム %2／%3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>標準出力または標準エラーに 1 行を書き込めませんでした</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>%1 で停止しました。作成中の動画は破棄しました。完成した動画は残っています</translation>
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
        <translation>使い方：tarnquill-batch [--seed N] [--output フォルダー] [--first-index K]
                        [--fit 幅x高さ] [--background black|blur]
                        [--transition cut|crossfade] [--motion none|pan-zoom]
                        画像フォルダー 音声フォルダー 本数

画像フォルダーの「.jpg」写真と音声フォルダーの「.mp3」音楽から、ランダムな
スライドショー動画を指定の本数だけ書き出します（created_video_0.mp4 …）。

  --seed N            ランダムな選択のシード（0 から 18446744073709551615）：
                      同じフォルダーならどのコンピューターでも同じ構成になります
  --output フォルダー 動画の保存先フォルダー（既定：videos）
  --first-index K     動画に K から番号を付けます：created_video_K.mp4、K+1 …
                      （既定 0）。複数のジョブで 1 つのフォルダーを共有できます
  --fit 幅x高さ       すべての動画を「幅 x 高さ」にし、写真をその中に収めます：
                      1920x1080（フル HD）、1080x1920（縦向き、Reels、Shorts、
                      TikTok 用）、3840x2160（4K）（既定：最大の写真のサイズ、
                      写真は拡大縮小しません）
  --background 背景   写真の周り：black（黒、既定）または blur：写真そのものを
                      ぼかして暗くしたもの
  --transition 方式   写真の切り替え：cut（カット、既定）または crossfade：
                      0.5 秒のクロスフェード。動画は黒からフェードインして黒へ
                      フェードアウトし、音楽もフェードアウトします
  --motion 動き       写真は静止（none、既定）または pan-zoom：各写真が
                      その一点へゆっくりズームインまたはズームアウトします
  --version           バージョンを表示します
  --help              この説明を表示します

「-」で始まる本数やフォルダーは「--」の後に書きます。-4 のような負の本数
（動画なし）は本数として読みます。

終了ステータス：0 完了、1 一括処理の失敗、2 使い方の誤り、3 動画は作成したが
標準出力または標準エラーに 1 行を書き込めなかった、129、130、131 または 143
SIGHUP、SIGINT、SIGQUIT か SIGTERM で停止。
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>切り替え %1 は cut でも crossfade でもありません</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>動き %1 は none でも pan-zoom でもありません</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>動画 %1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>%1 のエンコードに失敗しました：%2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>動画の本数 %1 は整数ではありません</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>動画の本数 %1 は大きすぎます：数えられるのは %2 までです</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>動画の番号が %1 を超えてしまいます</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>画像フォルダー %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>音声フォルダー %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>%1 に動画を書き込めません：フォルダーではありません</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>%1 に動画を書き込めません：存在しないものへのリンクです</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>%1 に動画を書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>出力フォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>出力フォルダー %1 を作成できません：親フォルダー %2 をディスクに書き込めませんでした：%3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>ファイルが %1 MB を超えています。これが上限です</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>写真 %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>音声 %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>動画 %1 を書き込めません：一時フォルダーが他の人によって変更され続けています</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>動画 %1 を書き込めません：一時フォルダーをロックできませんでした：%2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>動画 %1 は書き込みましたが、そのフォルダーをディスクに書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>色変換を準備できません</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>%1 回を超えるプログレッシブスキャンで保存されています。通常の（ベースライン）JPEG として保存し直せば使えます</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>プログレッシブスキャンが多すぎて（これまでに %1 回、それぞれが %2 ピクセル全体に及ぶ）デコードに時間がかかりすぎます。通常の（ベースライン）JPEG として保存し直せば使えます</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>%1 バイトしかなく、表示上の %2 ピクセルには足りません：ファイルが壊れているか途中で切れています</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>写真は %1 ピクセルです。対応するのは %2 までです</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>写真は %1 ピクセルです。対応するのは %2 メガピクセルまでです</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>デコードには約 %1 MB のメモリーが必要ですが、使えるのは %2 MB です</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>%1 ピクセル分のメモリーが足りません</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>写真 %1 をデコードできません：%2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>写真 %1 をデコードできません：ファイルが空です</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>写真 %1 を使えません：動画の作成中に変更されました</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>写真 %1 を拡大縮小できません</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg に %1 エンコーダーがありません</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>%1 の libx264 エンコーダーを開けません：%2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>動画 %1 を作成できません：%2 のフレームには約 %3 MB のメモリーが必要ですが、使えるのは %4 MB です。小さい動画サイズに縮小した写真なら必要なメモリーは少なくなります</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>画像フォルダー %1 にある「.jpg」写真は %Ln 枚です。1 本の動画には最大 13 枚必要です（この動画は %2 枚を引きました）</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>音声フォルダー %1 に「.mp3」ファイルがありません。動画の音楽に 1 つ必要です</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>%1 を作成できません：%2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>写真が 1 枚もありません</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>写真の数は %1 枚なのに、一覧には %2 枚あります</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>長さが %1 秒で、%2 枚 × %3 秒ではありません</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>音声 %1 を使えません：最初の %2 MB に音がありません（これほど大きなカバー画像やタグは読みません）</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>音声 %1 を使えません：再生できる音が含まれていません（%2）</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>音声 %1 をデコードできません：%2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>音声 %1 を使えません：ファイルが空です</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>音声 %1 を開けません：%2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>音声 %1 を使えません：音声ストリームがありません</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>%1 の音声デコーダーを開けません：%2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>音声 %1 をデコードできません：デコードできる音が含まれていません</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>音声 %1 を変換できません：%2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>%1 の AAC エンコーダーを開けません：%2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>%1 の音を読み取れません</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>音声 %1 を変換できません：サンプルが失われました</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>%1 の音を読み取れません：%2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>切り替え効果のため、各写真を %1 秒以上表示する必要があります（%2 秒では足りません）</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>動く写真を描画できません：%1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>動画を作成しました。</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>残り %Ln 時間以上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>残り約 %Ln 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>残り約 %Ln 分 %L1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>残り約 %Ln 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>残り約 %Ln 時間 %L1 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>残り約 %Ln 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1：写真 %Ln 枚 × %2 秒、音楽 %3、写真 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>%1 超</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>警告：%1：フレームは %2 で、どの H.264 レベルも超えています（最高は %3）：ほとんどのプレーヤーとすべてのハードウェアデコーダーが再生を拒否します。%4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>警告：%1：フレームは %2、H.264 レベル %3 で、スマートフォン、テレビ、ハードウェアデコーダーが再生できる %4 を超えています。%5</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A name in a sentence (of a file, a folder, or what the user typed), between the language&apos;s quotation marks.</extracomment>
        <translation>「%1」</translation>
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
        <translation>使い方：tarnquill [--help | --version]

Tarnquill のウィンドウを開きます。「.jpg」写真のフォルダーと「.mp3」音楽の
フォルダーを選び、作る動画の本数を入力して「開始」を押してください。動画は
現在のフォルダーの「videos」フォルダーに保存されます。スクリプトには
tarnquill-batch を使ってください。
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>動画フォルダーを開く</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>ロゴ「%1」を読み取れません</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>写真のあるフォルダーを選びます</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>音声フォルダー</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>音声ファイルのあるフォルダーを選びます</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>動画の本数</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>作る動画の本数を入力</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>動画のサイズ</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>写真の元のサイズ</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>フル HD：スマホ、SNS、メッセージアプリ</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>縦向きフル HD：Reels、Shorts、TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K：テレビと YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>写真の元のサイズでは、スマートフォンやテレビには大きすぎる動画になることがあります（スマートフォンの写真で 4032x4032）。フル HD（1920x1080）、縦向きフル HD（1080x1920、縦向きで見るクリップ用）、4K（3840x2160）では、すべての動画がちょうどそのサイズになり、各写真がその中に収まります。</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>ぼかした写真</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>写真の周りを何で埋めるか：黒、または写真そのものをぼかして暗くしたもの。</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>画像フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>音声フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>音声フォルダー</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>動画の本数</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>写真のあるフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>音声のあるフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>「動画のサイズ」でフル HD か 4K を選んでください</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>動画 %L1／%L2 を書き込み中</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>動画を作成し、「videos」フォルダーに保存しました。</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>「開始」を押す前に画像フォルダーと音声フォルダーを選んでください</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>一括処理を取り消しました。作成中の動画は残していません。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>動画は %1 です：スマートフォンやテレビでは再生できないことがあります。フル HD か 4K を選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>%Ln 本の動画はすべて %1 です：スマートフォンやテレビでは再生できないことがあります。フル HD か 4K を選んでください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%L1 本のうち %Ln 本の動画は %2 です：スマートフォンやテレビでは再生できないことがあります。フル HD か 4K を選んでください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>切り替え効果</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>写真から次の写真への切り替え方：すぐに切り替えるか、0.5 秒かけて溶け込むように切り替えます。「クロスフェード」では、各動画は黒からフェードインして黒へフェードアウトし、音楽もフェードアウトします。</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>パンとズーム</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>写真を動かすかどうか：各写真を静止させるか、表示中にその一点へゆっくりズームインまたはズームアウトします。パンとズームでは、作成に約 2 倍の時間がかかります。</translation>
    </message>
</context>
</TS>
