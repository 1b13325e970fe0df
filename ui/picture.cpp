#include "ui/picture.h"

#include "ui/zoom.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>

namespace ui {

namespace {

// The drawing made at build time. Decoding it costs more than anything else a picture does, and it
// is not kept: what is kept is the drawing at the size shown.
QImage drawing(const Picture& picture)
{
    return QImage(QStringLiteral(":/clipart/%1.png").arg(picture.name));
}

// The drawing scaled to fit the size, keeping its proportions, centred on whole pixels. Qt's smooth
// scaling averages every pixel it shrinks, where drawing it scaled would sample a few.
QImage fitted(const QImage& drawing, QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!drawing.isNull()) {
        const QImage shown = drawing.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter(&canvas).drawImage((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2,
                                    shown);
    }
    return canvas;
}

// A file read straight at the size it is shown, which a vector drawing is drawn at and a large
// photograph decoded down to. A picture far smaller than its place is enlarged pixel by pixel, which
// keeps its pixels sharp where smooth enlarging would blur them into a smear. A file that failed
// once is not read again.
QImage fittedFile(const QString& file, QSize size)
{
    static QSet<QString> failed;
    QImage shown;
    if (!failed.contains(file)) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QSize own = reader.size();
        const bool known = own.isValid() && !own.isEmpty();
        const QSize fit = known ? own.scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}) : size;
        const bool tiny = known && !reader.format().startsWith("svg") && own.width() * 4 < fit.width();
        if (known && !tiny)
            reader.setScaledSize(fit);
        shown = reader.read();
        if (tiny && !shown.isNull())
            shown = shown.scaled(fit, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (shown.isNull()) {
            failed.insert(file);
            qWarning("%s: %s", qPrintable(file), qPrintable(reader.errorString()));
        }
    }
    return fitted(shown, size);
}

} // namespace

QPixmap render(const Picture& picture, QSize size, qreal devicePixelRatio)
{
    const QString key =
        QStringLiteral("ui-picture:%1:%2x%3@%4")
            .arg(picture.file.isEmpty() ? QString::number(reinterpret_cast<quintptr>(&picture))
                                        : picture.file)
            .arg(size.width())
            .arg(size.height())
            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (!picture.file.isEmpty()) {
        pixmap = QPixmap::fromImage(fittedFile(picture.file, size * devicePixelRatio));
    } else if (picture.artwork.isEmpty()) {
        pixmap = QPixmap::fromImage(fitted(drawing(picture), size * devicePixelRatio));
    } else {
        pixmap = QPixmap(size * devicePixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(picture.artwork).render(&painter, QRectF(QPointF(), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void paint(QPainter& painter, const QRect& rect, const Picture& picture)
{
    painter.drawPixmap(rect.topLeft(), render(picture, rect.size(), painter.device()->devicePixelRatioF()));
}

QIcon toIcon(const Picture& picture)
{
    const QImage drawn = drawing(picture); // once for every size
    QIcon icon;
    for (int side : iconSides)
        icon.addPixmap(QPixmap::fromImage(fitted(drawn, {side, side})));
    return icon;
}

QCursor toCursor(const Pointer& pointer)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QSize size(scaled(pointerSize.width()), scaled(pointerSize.height()));
    return QCursor(render(pointer.picture, size, ratio), scaled(pointer.hotSpot.x()),
                   scaled(pointer.hotSpot.y()));
}

} // namespace ui
