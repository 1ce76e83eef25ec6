// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the logo and the application icons into assets/. Run by hand when the
// artwork changes: draw_artwork ASSETS_FOLDER
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A mountain lake in a ring with a quill across it.
QImage draw(int size) {
    // A new QImage holds undefined pixels, so the fill has to come before any drawing; what no
    // shape covers stays transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates and pen widths below are in a 96-unit square, whatever the size: at 48
    // pixels the factor is 0.5, so the 3-unit ring is 1.5 pixels wide.
    p.scale(size / 96.0, size / 96.0);

    // The centre lies 8 units above the ring's, so the light falls high; the lowest water, up to
    // 52 units away, is past the radius of 46 and keeps the dark end colour.
    QRadialGradient water(QPointF(48, 40), 46);
    water.setColorAt(0, QColor(70, 160, 220));
    water.setColorAt(1, QColor(10, 40, 90));
    p.setPen(QPen(QColor(0, 8, 24), 3));
    p.setBrush(water);
    p.drawEllipse(QPointF(48, 48), 44, 44);

    QPainterPath hills;
    hills.moveTo(8, 58);
    hills.lineTo(30, 34);
    hills.lineTo(44, 50);
    hills.lineTo(60, 30);
    hills.lineTo(88, 58);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    // Alpha 220 lets a little of the water show through.
    p.setBrush(QColor(230, 232, 250, 220));
    p.drawPath(hills);

    QPainterPath quill;
    quill.moveTo(24, 86);
    quill.cubicTo(36, 62, 58, 30, 84, 12);
    quill.cubicTo(74, 34, 60, 58, 32, 78);
    quill.closeSubpath();
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(0, 8, 24), 1.5));
    p.drawPath(quill);
    p.setPen(QPen(QColor(53, 205, 255), 1.5));
    p.drawLine(QPointF(26, 84), QPointF(78, 20));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork ASSETS_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = draw(96).save(folder + "/velkoran-transparent.png");
    // Unlike &&, &= still calls save after a failure, so one unwritable picture doesn't stop the
    // rest.
    for (int size : {48, 64, 128, 256}) ok &= draw(size).save(folder + QString("/tarnquill-%1.png").arg(size));
    return ok ? 0 : 1;
}
