/*
 * Moves between two windows through callbacks: each handler opens the other window, which replaces
 * open_, and only then discards the one it came from.
 */
#include "bench/HandProgram.h"

#include "bench/HandBuiltForms.h"
#include "bench/PaintWatcher.h"
#include "bench/UserActions.h"

namespace bench {

HandProgram::HandProgram(const QPixmap& logo) : logo_(logo) { openMain(); }

HandProgram::~HandProgram() {
    if (open_) discardWindow(open_);
    deleteDeferred();
}

void HandProgram::openMain() {
    open_ = hand::openMainForm(logo_, [this] {
        // Kept because openSecondary() overwrites open_, and the new window would then be the one
        // discarded.
        QWidget* main = open_;
        openSecondary();
        discardWindow(main);
    });
}

void HandProgram::openSecondary() {
    open_ = hand::openSecondaryForm(logo_, [this](QWidget& secondary) {
        openMain();
        discardWindow(&secondary);
    });
}

}  // namespace bench
