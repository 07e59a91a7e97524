#pragma once

#include <QLabel>
#include <QList>
#include <QPushButton>

#include "runtime/backend/Backend.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtBackend.h"
#include "tests/qt/MainFormModel.h"
#include "tests/qt/RecordingListener.h"

namespace rt::qt::test {

// The main-form model built by the form builder on a real Qt back end, not yet shown.
class BuiltMainForm {
public:
    BuiltMainForm();

    QtBackend backend;
    RecordingListener listener;
    MainFormModel model;
    WindowId id = kNoWindow;

    FormWindow& window() const;
    QPushButton& button(const char* caption) const;
    QLabel& label(const char* text) const;
    QLabel& image() const;
    // Shows the window and waits until it is active, as a user would find it.
    void showAndActivate();
};

}  // namespace rt::qt::test
