<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>batch</name>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160（手机用 1920x1080，竖屏用 1080x1920）可得到它们能播放的画面尺寸</translation>
    </message>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>种子 %1 不是整数</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>起始编号 %1 不是整数</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>种子 %1 超出范围：必须在 0 到 %2 之间</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>起始编号 %1 超出范围：必须在 0 到 %2 之间</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 被指定了多次</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>背景 %1 既不是 black 也不是 blur</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>尺寸 %1 不是“宽x高”的形式，或边长不在 16 到 16384 之间</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output 需要一个文件夹</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>需要：图片文件夹 音频文件夹 数量</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1：第 %2 帧，共 %3 帧，%4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1：第 %2 帧，共 %3 帧</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>有一行无法写入标准输出或标准错误</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>已被 %1 停止；正在制作的视频未保留，已完成的视频保留</translation>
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
        <translation>用法：tarnquill-batch [--seed N] [--output 文件夹] [--first-index K]
                      [--fit 宽x高] [--background black|blur]
                      [--transition cut|crossfade] [--motion none|pan-zoom]
                      图片文件夹 音频文件夹 数量

用图片文件夹中的“.jpg”照片和音频文件夹中的“.mp3”音乐，写出“数量”个随机的
幻灯片视频（created_video_0.mp4……）。

  --seed N            随机选择的种子（0 到 18446744073709551615）：相同的文件夹
                      在任何电脑上都得到相同的安排
  --output 文件夹     视频所在的文件夹（默认：videos）
  --first-index K     从 K 开始给视频编号：created_video_K.mp4、K+1……（默认
                      0），以便多个任务共用一个文件夹
  --fit 宽x高         每个视频都是“宽 x 高”，每张照片缩放后放入其中：
                      1920x1080（Full HD）、1080x1920（竖屏，用于 Reels、
                      Shorts、TikTok）或 3840x2160（4K）（默认：最大照片的尺寸，
                      照片从不缩放）
  --background 背景   照片周围：black（黑色，默认）或 blur：照片本身，模糊并调暗
  --transition 过渡   照片之间：cut（硬切，默认）或 crossfade：半秒的交叉淡化，
                      视频从黑场淡入并淡出到黑场，音乐渐弱
  --motion 动态       照片静止（none，默认）或 pan-zoom：每张照片
                      朝其中一点缓缓推近或拉远
  --version           显示版本
  --help              显示本说明

以“-”开头的数量或文件夹要写在“--”之后；像 -4 这样的负数（不生成视频）
按数量读取。

退出状态：0 完成，1 批次失败，2 用法错误，3 视频已生成但有一行无法写入标准
输出或标准错误，129、130、131 或 143
被 SIGHUP、SIGINT、SIGQUIT 或 SIGTERM 停止。
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>过渡方式 %1 不是 cut 或 crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>动态效果 %1 不是 none 或 pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>无法写入视频 %1：%2</translation>
    </message>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>%1 编码失败：%2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>视频数量 %1 不是整数</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>视频数量 %1 太大：最多只能计数到 %2</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>视频编号将超过 %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>无法读取图片文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>无法读取音频文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>无法把视频写入 %1：它不是文件夹</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>无法把视频写入 %1：它是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>无法把视频写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>无法创建输出文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>无法创建输出文件夹 %1：其上级文件夹 %2 无法写入磁盘：%3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>文件大于 %1 MB，这是支持的上限</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>无法读取照片 %1：%2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>无法读取音频 %1：%2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>无法写入视频 %1：它的临时文件夹不断被他人修改</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>无法写入视频 %1：无法锁定它的临时文件夹：%2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>视频 %1 已写入，但它所在的文件夹无法写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>无法准备颜色转换</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>它以超过 %1 遍渐进扫描保存；重新保存为普通（baseline）JPEG 即可使用</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>它以太多遍渐进扫描保存（目前 %1 遍，每遍覆盖其 %2 像素），解码会耗时过长；重新保存为普通（baseline）JPEG 即可使用</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>它只有 %1 字节，不足以容纳它声称的 %2 像素：文件已损坏或被截断</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>照片为 %1 像素；最多支持 %2</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>照片为 %1 像素；最多支持 %2 百万像素</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>解码需要约 %1 MB 内存，可用 %2 MB</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>内存不足以处理 %1 像素</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>无法解码照片 %1：%2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>无法解码照片 %1：文件为空</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>无法使用照片 %1：制作视频期间它已更改</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>无法缩放照片 %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>FFmpeg 没有 %1 编码器</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>无法为 %1 打开 libx264 编码器：%2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>无法制作视频 %1：其 %2 画面约需 %3 MB 内存，可用 %4 MB；缩小到较小视频尺寸的照片需要的内存更少</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>图片文件夹 %1 中有 %Ln 张“.jpg”照片；一个视频最多需要 13 张（这个视频抽到 %2 张）</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>音频文件夹 %1 中没有“.mp3”文件；一个视频需要一个作为音乐</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>无法生成 %1：%2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>它不显示任何照片</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>它计为 %1 张照片，却列出 %2 张</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>它时长 %1 秒，而不是 %2 张照片 × %3 秒</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>无法使用音频 %1：其前 %2 MB 中没有声音（不读取这么大的封面图片或标签）</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>无法使用音频 %1：其中没有可播放的声音（%2）</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>无法解码音频 %1：%2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>无法使用音频 %1：文件为空</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>无法打开音频 %1：%2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>无法使用音频 %1：它没有音频流</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>无法为 %1 打开音频解码器：%2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>无法解码音频 %1：其中没有可解码的声音</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>无法转换音频 %1：%2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>无法为 %1 打开 AAC 编码器：%2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>无法读取 %1 的声音</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>无法转换音频 %1：丢失了采样</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>无法读取 %1 的声音：%2</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>它的过渡效果要求每张照片至少显示 %1 秒，而不是 %2 秒</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>无法绘制移动的照片：%1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>视频已创建。</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>还剩 %Ln 小时以上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>还剩约 %Ln 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>还剩约 %Ln 分 %L1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>还剩约 %Ln 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>还剩约 %Ln 小时 %L1 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>还剩约 %Ln 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln photos x %2 s, music %3, photos %4</source>
        <extracomment>A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its music, and the photos&apos; files. Each plural form must read right for every number it covers (7 to 13).</extracomment>
        <translation>
            <numerusform>%1：%Ln 张照片 × %2 秒，音乐 %3，照片 %4</numerusform>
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
        <translation>高于 %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>警告：%1：画面为 %2，超出所有 H.264 级别（最高为 %3）：大多数播放器和所有硬件解码器都会拒绝它；%4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>警告：%1：画面为 %2，H.264 级别 %3，高于手机、电视和硬件解码器所能播放的 %4；%5</translation>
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
        <translation>用法：tarnquill [--help | --version]

打开 Tarnquill 窗口：选择一个存放“.jpg”照片的文件夹和一个存放“.mp3”音乐的
文件夹，输入要制作的视频数量，然后按“开始”。视频保存在当前文件夹下的
“videos”文件夹中。如需在脚本中使用，请参阅 tarnquill-batch。
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>打开视频文件夹</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>无法读取徽标“%1”</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>选择存放照片的文件夹</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>音频文件夹</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>选择存放音频文件的文件夹</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>视频数量</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>输入要制作的视频数量</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>培训</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>视频尺寸</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>照片原始尺寸</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD：手机、社交网络、聊天</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>竖屏 Full HD：Reels、Shorts、TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K：电视和 YouTube</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>照片原始尺寸可能生成过大的视频，手机和电视可能无法播放（手机照片为 4032x4032）；Full HD（1920x1080）、竖屏 Full HD（1080x1920，用于竖屏观看的短片）和 4K（3840x2160）让每个视频正好是该尺寸，每张照片缩放后放入其中。</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>模糊照片</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>照片周围用什么填充：黑色，或照片本身，模糊并调暗。</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>选择图片文件夹</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>选择音频文件夹</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>音频文件夹</translation>
    </message>
    <message>
        <source>Number of videos</source>
        <translation>视频数量</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Select Folder with Images</source>
        <translation>选择存放照片的文件夹</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>选择存放音频的文件夹</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>请在“视频尺寸”中选择 Full HD 或 4K</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>正在准备……</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>正在写入第 %L1 个视频，共 %L2 个</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>视频已创建，并保存在“videos”文件夹中。</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>请先选择图片文件夹和音频文件夹，再按“开始”</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>批次已取消；正在制作的视频未保留。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices</comment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>The video is %1: phones and TVs may not play it. Choose Full HD or 4K for it.</source>
        <translation>该视频为 %1：手机和电视可能无法播放。请为它选择 Full HD 或 4K。</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>全部 %Ln 个视频为 %1：手机和电视可能无法播放。请为它们选择 Full HD 或 4K。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%L1 个视频中有 %Ln 个为 %2：手机和电视可能无法播放。请为它们选择 Full HD 或 4K。</numerusform>
        </translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>过渡效果</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>硬切</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>交叉淡化</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>一张照片如何过渡到下一张：直接切换，或在半秒内溶解过渡。选择“交叉淡化”时，每个视频还会从黑场淡入、淡出到黑场，音乐也会渐弱。</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动态效果</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>平移和缩放</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>照片是否移动：每张照片保持静止，或在显示时朝其中一点缓缓推近或拉远。选择平移和缩放时，制作时间约为两倍。</translation>
    </message>
</context>
</TS>
