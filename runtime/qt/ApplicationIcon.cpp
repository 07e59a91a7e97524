/*
 * Reads the embedded icon file whole and adds each image decoded from it to one QIcon, which picks
 * among them by size.
 */
#include "runtime/qt/ApplicationIcon.h"

#include <QByteArray>
#include <QFile>
#include <QPixmap>
#include <QString>

#include "runtime/qt/IconFile.h"

namespace rt::qt {

// QPixmap needs a QGuiApplication, so one must exist before this call.
QIcon applicationIcon() {
    QFile file(QString::fromLatin1(kApplicationIconResource));
    if (!file.open(QIODevice::ReadOnly)) return QIcon();
    const QByteArray bytes = file.readAll();
    QIcon icon;
    for (const QImage& image : imagesOfIconFile({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size())}))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace rt::qt
