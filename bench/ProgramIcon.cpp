/*
 * Hands out one function-local static icon built from a Qt resource path.
 */
#include "bench/ProgramIcon.h"

#include <QString>

namespace bench {

const QIcon& programIcon() {
    static const QIcon icon(QStringLiteral(":/Lorvane1.ico"));
    return icon;
}

}  // namespace bench
