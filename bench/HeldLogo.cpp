/*
 * Turns the stored BMP bytes into one function-local static pixmap, so the first call must come
 * after the QApplication exists; bytes that do not decode end the process.
 */
#include "bench/HeldLogo.h"

#include <cstdio>
#include <cstdlib>

#include <QImage>

#include "bench/StoredLogo.h"

namespace bench {

const QPixmap& heldLogo() {
    static const QPixmap logo = [] {
        const auto bytes = storedLogo();
        QImage picture;
        if (!picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP")) {
            std::fprintf(stderr, "bench: the stored logo does not decode\n");
            std::exit(1);
        }
        return QPixmap::fromImage(picture);
    }();
    return logo;
}

}  // namespace bench
