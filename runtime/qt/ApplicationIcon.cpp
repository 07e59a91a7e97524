#include "runtime/qt/ApplicationIcon.h"

#include <QFile>
#include <QString>

namespace rt::qt {

QIcon applicationIcon() {
    const QString path = QString::fromLatin1(kApplicationIconResource);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace rt::qt
