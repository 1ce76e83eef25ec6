<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>batch</name>
    <message>
        <source>the seed %1 is not a whole number</source>
        <translation>a semente %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>the first index %1 is not a whole number</source>
        <translation>o primeiro índice %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>the seed %1 is out of range: it must be from 0 to %2</source>
        <translation>a semente %1 está fora do intervalo: deve estar entre 0 e %2</translation>
    </message>
    <message>
        <source>the first index %1 is out of range: it must be from 0 to %2</source>
        <translation>o primeiro índice %1 está fora do intervalo: deve estar entre 0 e %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>the size %1 is not WIDTHxHEIGHT with sides from 16 to 16384</source>
        <translation>o tamanho %1 não está no formato LARGURAxALTURA com lados de 16 a 16384</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output precisa de uma pasta</translation>
    </message>
    <message>
        <source>expected IMAGE_FOLDER AUDIO_FOLDER COUNT</source>
        <translation>esperado: PASTA_IMAGENS PASTA_ÁUDIO QUANTIDADE</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3, %4</source>
        <translation>%1: quadro %2 de %3, %4</translation>
    </message>
    <message>
        <source>%1: frame %2 of %3</source>
        <translation>%1: quadro %2 de %3</translation>
    </message>
    <message>
        <source>a line could not be written to standard output or error</source>
        <translation>não foi possível escrever uma linha na saída padrão ou de erro</translation>
    </message>
    <message>
        <source>stopped by %1; the video in progress was not kept, finished videos stay</source>
        <translation>interrompido por %1; o vídeo em andamento não foi mantido, os vídeos concluídos permanecem</translation>
    </message>
    <message>
        <source>--fit 3840x2160 (or 1920x1080 for phones, 1080x1920 upright) makes a frame they play</source>
        <translation>--fit 3840x2160 (ou 1920x1080 para celulares, 1080x1920 na vertical) gera um quadro que eles reproduzem</translation>
    </message>
    <message>
        <source>the background %1 is not black or blur</source>
        <translation>o fundo %1 não é black nem blur</translation>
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
        <translation>uso: tarnquill-batch [--seed N] [--output PASTA] [--first-index K]
                     [--fit LARGURAxALTURA] [--background black|blur]
                     [--transition cut|crossfade] [--motion none|pan-zoom]
                     PASTA_IMAGENS PASTA_ÁUDIO QUANTIDADE

Grava QUANTIDADE vídeos de slides aleatórios (created_video_0.mp4, …) com
as fotos “.jpg” de PASTA_IMAGENS e as músicas “.mp3” de PASTA_ÁUDIO.

  --seed N            semente das escolhas aleatórias (0 a
                      18446744073709551615): as mesmas pastas dão os mesmos
                      planos em qualquer máquina
  --output PASTA      pasta dos vídeos (padrão: videos)
  --first-index K     numerar os vídeos a partir de K: created_video_K.mp4,
                      K+1, … (padrão 0), para vários trabalhos compartilharem
                      uma pasta
  --fit LxA           fazer cada vídeo com L x A, cada foto ajustada dentro
                      dele: 1920x1080 (Full HD), 1080x1920 (vertical, para
                      Reels, Shorts, TikTok) ou 3840x2160 (4K) (padrão: o
                      tamanho das maiores fotos, fotos nunca redimensionadas)
  --background F      em volta de uma foto: black (preto, padrão) ou blur: a
                      própria foto, desfocada e escurecida
  --transition T      entre as fotos: cut (corte, padrão) ou crossfade: uma
                      transição suave de meio segundo, o vídeo surge do preto e
                      termina no preto, e a música vai sumindo
  --motion M          fotos paradas (none, padrão) ou pan-zoom: cada foto se
                      aproxima ou se afasta devagar de um de seus pontos
  --version           mostrar a versão
  --help              mostrar este texto

Uma QUANTIDADE ou pasta que comece com “-” vem depois de “--”; uma QUANTIDADE
negativa como -4 (nenhum vídeo) é lida como QUANTIDADE.

Código de saída: 0 concluído, 1 o lote falhou, 2 erro de uso, 3 os vídeos foram
criados mas uma linha não pôde ser escrita na saída padrão ou de erro, 129,
130, 131 ou 143 interrompido por SIGHUP, SIGINT, SIGQUIT ou SIGTERM.
</translation>
    </message>
    <message>
        <source>the transition %1 is not cut or crossfade</source>
        <translation>a transição %1 não é cut nem crossfade</translation>
    </message>
    <message>
        <source>the motion %1 is not none or pan-zoom</source>
        <translation>o movimento %1 não é none nem pan-zoom</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>encoding failed for %1: %2</source>
        <translation>a codificação falhou para %1: %2</translation>
    </message>
    <message>
        <source>the number of videos %1 is not a whole number</source>
        <translation>o número de vídeos %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>the number of videos %1 is too large: at most %2 can be counted</source>
        <translation>o número de vídeos %1 é grande demais: no máximo %2 podem ser contados</translation>
    </message>
    <message>
        <source>the video numbers would run past %1</source>
        <translation>os números dos vídeos passariam de %1</translation>
    </message>
    <message>
        <source>cannot list the image folder %1: %2</source>
        <translation>não foi possível ler a pasta de imagens %1: %2</translation>
    </message>
    <message>
        <source>cannot list the audio folder %1: %2</source>
        <translation>não foi possível ler a pasta de áudio %1: %2</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is not a folder</source>
        <translation>não foi possível gravar vídeos em %1: não é uma pasta</translation>
    </message>
    <message>
        <source>cannot write videos into %1: it is a link to something that does not exist</source>
        <translation>não foi possível gravar vídeos em %1: é um link para algo que não existe</translation>
    </message>
    <message>
        <source>cannot write videos into %1: %2</source>
        <translation>não foi possível gravar vídeos em %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>não foi possível criar a pasta de saída %1: %2</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: its folder %2 could not be flushed to disk: %3</source>
        <translation>não foi possível criar a pasta de saída %1: a pasta-mãe %2 não pôde ser gravada no disco: %3</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, the most supported</source>
        <translation>o arquivo tem mais de %1 MB, o máximo suportado</translation>
    </message>
    <message>
        <source>cannot read image %1: %2</source>
        <translation>não foi possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>cannot read audio %1: %2</source>
        <translation>não foi possível ler o áudio %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: %2</source>
        <translation>não foi possível gravar o vídeo %1: %2</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder keeps being changed by someone else</source>
        <translation>não foi possível gravar o vídeo %1: a pasta temporária dele é alterada o tempo todo por outra pessoa</translation>
    </message>
    <message>
        <source>cannot write video %1: its temporary folder could not be locked: %2</source>
        <translation>não foi possível gravar o vídeo %1: a pasta temporária dele não pôde ser bloqueada: %2</translation>
    </message>
    <message>
        <source>video %1 was written, but its folder could not be flushed to disk: %2</source>
        <translation>o vídeo %1 foi gravado, mas a pasta dele não pôde ser gravada no disco: %2</translation>
    </message>
    <message>
        <source>cannot set up the colour conversion</source>
        <translation>não foi possível preparar a conversão de cores</translation>
    </message>
    <message>
        <source>it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>está salva em mais de %1 passagens progressivas; salva de novo como JPEG comum (baseline), vai funcionar</translation>
    </message>
    <message>
        <source>it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work</source>
        <translation>está salva em tantas passagens progressivas (%1 até agora, cada uma sobre os %2 pixels) que decodificá-la levaria tempo demais; salva de novo como JPEG comum (baseline), vai funcionar</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 are supported</source>
        <translation>a foto tem %1 pixels; no máximo %2 são suportados</translation>
    </message>
    <message>
        <source>the photo is %1 pixels; at most %2 megapixels are supported</source>
        <translation>a foto tem %1 pixels; no máximo %2 megapixels são suportados</translation>
    </message>
    <message>
        <source>decoding it needs about %1 MB of memory, and %2 MB are available</source>
        <translation>decodificá-la requer cerca de %1 MB de memória, e há %2 MB disponíveis</translation>
    </message>
    <message>
        <source>not enough memory for %1 pixels</source>
        <translation>memória insuficiente para %1 pixels</translation>
    </message>
    <message>
        <source>cannot decode image %1: %2</source>
        <translation>não foi possível decodificar a imagem %1: %2</translation>
    </message>
    <message>
        <source>cannot decode image %1: the file is empty</source>
        <translation>não foi possível decodificar a imagem %1: o arquivo está vazio</translation>
    </message>
    <message>
        <source>cannot use image %1: it changed while the video was being made</source>
        <translation>não foi possível usar a imagem %1: ela mudou enquanto o vídeo era feito</translation>
    </message>
    <message>
        <source>cannot scale image %1</source>
        <translation>não foi possível redimensionar a imagem %1</translation>
    </message>
    <message>
        <source>FFmpeg has no %1 encoder</source>
        <translation>o FFmpeg não tem o codificador %1</translation>
    </message>
    <message>
        <source>cannot open the libx264 encoder for %1: %2</source>
        <translation>não foi possível abrir o codificador libx264 para %1: %2</translation>
    </message>
    <message>
        <source>cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; photos scaled down to a smaller video size need less</source>
        <translation>não foi possível criar o vídeo %1: o quadro de %2 precisa de cerca de %3 MB de memória, e há %4 MB disponíveis; fotos reduzidas a um tamanho de vídeo menor precisam de menos</translation>
    </message>
    <message numerus="yes">
        <source>the image folder %1 has %n &quot;.jpg&quot; photos; a video needs up to 13 (this one drew %2)</source>
        <extracomment>Plural: %n is how many &quot;.jpg&quot; photos the folder has: often 0 (an empty folder, or one of .JPG files), 1 to 12. Each form must read right for every number it covers, 0 included.</extracomment>
        <translation>
            <numerusform>fotos “.jpg” na pasta de imagens %1: %Ln; um vídeo precisa de até 13 (este sorteou %2)</numerusform>
            <numerusform>fotos “.jpg” na pasta de imagens %1: %Ln; um vídeo precisa de até 13 (este sorteou %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>the audio folder %1 has no &quot;.mp3&quot; file; a video needs one for its music</source>
        <translation>a pasta de áudio %1 não tem nenhum arquivo “.mp3”; um vídeo precisa de um para a música</translation>
    </message>
    <message>
        <source>cannot render %1: %2</source>
        <translation>não foi possível gerar %1: %2</translation>
    </message>
    <message>
        <source>it shows no photos</source>
        <translation>não mostra nenhuma imagem</translation>
    </message>
    <message>
        <source>it counts %1 photos and lists %2</source>
        <translation>conta %1 imagens e lista %2</translation>
    </message>
    <message>
        <source>it lasts %1 s, not %2 photos x %3 s</source>
        <translation>dura %1 s, não %2 imagens × %3 s</translation>
    </message>
    <message>
        <source>cannot use audio %1: it holds no sound that can be played (%2)</source>
        <translation>não foi possível usar o áudio %1: ele não contém nenhum som reproduzível (%2)</translation>
    </message>
    <message>
        <source>cannot decode audio %1: %2</source>
        <translation>não foi possível decodificar o áudio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: the file is empty</source>
        <translation>não foi possível usar o áudio %1: o arquivo está vazio</translation>
    </message>
    <message>
        <source>cannot open audio %1: %2</source>
        <translation>não foi possível abrir o áudio %1: %2</translation>
    </message>
    <message>
        <source>cannot use audio %1: it has no audio stream</source>
        <translation>não foi possível usar o áudio %1: ele não tem faixa de áudio</translation>
    </message>
    <message>
        <source>cannot open the audio decoder for %1: %2</source>
        <translation>não foi possível abrir o decodificador de áudio para %1: %2</translation>
    </message>
    <message>
        <source>cannot decode audio %1: it holds no decodable sound</source>
        <translation>não foi possível decodificar o áudio %1: ele não contém nenhum som decodificável</translation>
    </message>
    <message>
        <source>cannot convert audio %1: %2</source>
        <translation>não foi possível converter o áudio %1: %2</translation>
    </message>
    <message>
        <source>cannot open the AAC encoder for %1: %2</source>
        <translation>não foi possível abrir o codificador AAC para %1: %2</translation>
    </message>
    <message>
        <source>cannot read the sound of %1</source>
        <translation>não foi possível ler o som de %1</translation>
    </message>
    <message>
        <source>cannot convert audio %1: samples went missing</source>
        <translation>não foi possível converter o áudio %1: amostras se perderam</translation>
    </message>
    <message>
        <source>cannot read the sound of %1: %2</source>
        <translation>não foi possível ler o som de %1: %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short</source>
        <translation>contém %1 bytes, poucos demais para os %2 pixels que declara: o arquivo está danificado ou cortado</translation>
    </message>
    <message>
        <source>cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that large is not read)</source>
        <translation>não foi possível usar o áudio %1: os primeiros %2 MB dele não contêm som (uma capa ou etiqueta tão grande não é lida)</translation>
    </message>
    <message>
        <source>its transition needs each photo shown at least %1 s, not %2 s</source>
        <translation>sua transição precisa mostrar cada imagem por pelo menos %1 s, não %2 s</translation>
    </message>
    <message>
        <source>cannot draw a moving photo: %1</source>
        <translation>não foi possível desenhar uma foto em movimento: %1</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Videos created.</source>
        <translation>Vídeos criados.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>beyond %1</source>
        <comment>an H.264 level</comment>
        <translation>acima de %1</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): most players, and all hardware decoders, will refuse it; %4</source>
        <translation>aviso: %1: o quadro tem %2, acima de qualquer nível H.264 (%3 é o mais alto): a maioria dos players e todos os decodificadores de hardware vão recusá-lo; %4</translation>
    </message>
    <message>
        <source>warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs and hardware decoders play; %5</source>
        <translation>aviso: %1: o quadro tem %2, nível H.264 %3, acima do %4 que celulares, TVs e decodificadores de hardware reproduzem; %5</translation>
    </message>
    <message numerus="yes">
        <source>more than %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>falta mais de %Ln h</numerusform>
            <numerusform>faltam mais de %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln s left</source>
        <extracomment>Plural: %Ln is the number of seconds; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>falta cerca de %Ln s</numerusform>
            <numerusform>faltam cerca de %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min %L1 s left</source>
        <extracomment>Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>faltam cerca de %Ln min %L1 s</numerusform>
            <numerusform>faltam cerca de %Ln min %L1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min left</source>
        <extracomment>Plural: %Ln is the number of minutes; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>falta cerca de %Ln min</numerusform>
            <numerusform>faltam cerca de %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h %L1 min left</source>
        <extracomment>Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound quantity: where the language&apos;s verb agrees with it, every form takes the plural verb.</extracomment>
        <translation>
            <numerusform>faltam cerca de %Ln h %L1 min</numerusform>
            <numerusform>faltam cerca de %Ln h %L1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln h left</source>
        <extracomment>Plural: %Ln is the number of hours; each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>falta cerca de %Ln h</numerusform>
            <numerusform>faltam cerca de %Ln h</numerusform>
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
        <translation>uso: tarnquill [--help | --version]

Abre a janela do Tarnquill: escolha uma pasta de fotos “.jpg” e uma pasta de
músicas “.mp3”, digite quantos vídeos criar e clique em INICIAR. Os vídeos vão
para a pasta “videos” dentro da pasta atual. Para scripts, veja tarnquill-batch.
</translation>
    </message>
    <message>
        <source>Open Videos Folder</source>
        <translation>Abrir a pasta de vídeos</translation>
    </message>
    <message>
        <source>cannot read the logo &apos;%1&apos;</source>
        <translation>não foi possível ler o logotipo “%1”</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>Select the folder with images</source>
        <translation>Escolha a pasta de imagens</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Pasta de áudio</translation>
    </message>
    <message>
        <source>Select the folder with audio files</source>
        <translation>Escolha a pasta de arquivos de áudio</translation>
    </message>
    <message>
        <source>Number of Videos</source>
        <translation>Número de vídeos</translation>
    </message>
    <message>
        <source>Input number of videos to create</source>
        <translation>Digite quantos vídeos criar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treinamento</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamanho dos vídeos</translation>
    </message>
    <message>
        <source>Photos at their own size</source>
        <translation>Fotos no tamanho original</translation>
    </message>
    <message>
        <source>Full HD: phones, social networks, messaging</source>
        <translation>Full HD: celulares, redes sociais, mensagens</translation>
    </message>
    <message>
        <source>Vertical Full HD: Reels, Shorts, TikTok</source>
        <translation>Full HD vertical: Reels, Shorts, TikTok</translation>
    </message>
    <message>
        <source>4K: TVs and YouTube</source>
        <translation>4K: TVs e YouTube</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Escolher a pasta de imagens</translation>
    </message>
    <message>
        <source>Select audio folder</source>
        <translation>Escolher a pasta de áudio</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Pasta de áudio</translation>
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
        <translation>Escolher a pasta de imagens</translation>
    </message>
    <message>
        <source>Select Folder with Audio</source>
        <translation>Escolher a pasta de áudio</translation>
    </message>
    <message>
        <source>choose the image folder and the audio folder before pressing START</source>
        <translation>escolha a pasta de imagens e a pasta de áudio antes de clicar em INICIAR</translation>
    </message>
    <message>
        <source>Videos created and saved in the videos folder.</source>
        <translation>Os vídeos foram criados e salvos na pasta “videos”.</translation>
    </message>
    <message>
        <source>choose Full HD or 4K under Video size</source>
        <translation>escolha Full HD ou 4K em “Tamanho dos vídeos”</translation>
    </message>
    <message>
        <source>The batch was cancelled; the video in progress was not kept.</source>
        <translation>O lote foi cancelado; o vídeo em andamento não foi mantido.</translation>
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
        <translation>O vídeo tem %1: celulares e TVs podem não reproduzi-lo. Escolha Full HD ou 4K para ele.</translation>
    </message>
    <message>
        <source>Photos at their own size can give videos too large for phones and TVs (4032x4032 for phone photos); Full HD (1920x1080), Vertical Full HD (1080x1920, for clips watched upright) and 4K (3840x2160) make every video exactly that size, each photo fitted inside it.</source>
        <translation>Fotos no tamanho original podem gerar vídeos grandes demais para celulares e TVs (4032x4032 com fotos de celular); Full HD (1920x1080), Full HD vertical (1080x1920, para clipes vistos na vertical) e 4K (3840x2160) fazem cada vídeo exatamente desse tamanho, com cada foto ajustada dentro dele.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Blurred photo</source>
        <translation>Foto desfocada</translation>
    </message>
    <message>
        <source>What fills the video around a photo: black, or the photo itself, blurred and darkened.</source>
        <translation>O que preenche o vídeo em volta de uma foto: preto, ou a própria foto, desfocada e escurecida.</translation>
    </message>
    <message>
        <source>Writing video %L1 of %L2</source>
        <translation>Gravando o vídeo %L1 de %L2</translation>
    </message>
    <message numerus="yes">
        <source>All %Ln videos are %1: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln is how many videos (2 or more); each form must read right for every number it covers.</extracomment>
        <translation>
            <numerusform>O vídeo tem %1: celulares e TVs podem não reproduzi-lo. Escolha Full HD ou 4K para ele.</numerusform>
            <numerusform>Os %Ln vídeos têm %1: celulares e TVs podem não reproduzi-los. Escolha Full HD ou 4K para eles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %L1 videos are %2: phones and TVs may not play them. Choose Full HD or 4K for those.</source>
        <extracomment>Plural: %Ln of the %L1 videos are too large. Each form must read right for every number it covers (in Russian and Ukrainian the form of 1 also serves 21, 31, ...: no pronoun that only suits one video).</extracomment>
        <translation>
            <numerusform>%Ln dos %L1 vídeos tem %2: celulares e TVs podem não reproduzi-lo. Escolha Full HD ou 4K para ele.</numerusform>
            <numerusform>%Ln dos %L1 vídeos têm %2: celulares e TVs podem não reproduzi-los. Escolha Full HD ou 4K para eles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transições</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Cortes</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Transição suave</translation>
    </message>
    <message>
        <source>How one photo gives way to the next: at once, or dissolving into it over half a second. With Crossfade, each video also fades in from black and out to black, and its music fades out.</source>
        <translation>Como uma foto dá lugar à seguinte: de uma vez, ou dissolvendo-se nela em meio segundo. Com “Transição suave”, cada vídeo também surge do preto e termina no preto, e a música vai sumindo.</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panorâmica e zoom</translation>
    </message>
    <message>
        <source>Whether photos move: each stays still, or slowly zooms in or out toward a point of it while it is shown. Pan and zoom takes about twice as long to make.</source>
        <translation>Se as fotos se movem: cada uma fica parada, ou enquanto é mostrada se aproxima ou se afasta devagar de um de seus pontos. Com Panorâmica e zoom, criar os vídeos leva cerca de duas vezes mais tempo.</translation>
    </message>
</context>
</TS>
