#pragma once

#include <string>

class QMessageBox;

namespace app_qt {

// Checks the error report as the user sees it: the box wholly on the screen and
// each line of its text whole on one line of the box. Saves the box as
// report-<name>.png beside the other screenshots.
void expectReportWhollyVisible(QMessageBox& box, const std::string& name);

}  // namespace app_qt
