/*
 * Builds the main-form model on a Qt back end and finds the resulting widgets for the tests. The
 * listener is set before the build. Lookups return the first match and throw if there is none, so
 * a test stops with the missing caption in its message. The widgets belong to the window, and
 * references to them last no longer than it does.
 */
#include "tests/qt/BuiltMainForm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <QTest>

#include "runtime/builder/FormBuilder.h"

namespace rt::qt::test {

BuiltMainForm::BuiltMainForm() {
    backend.setListener(&listener);
    const Result<WindowId> built = builder::buildForm(model.description(), backend);
    if (!built) throw std::runtime_error("the main form did not build: " + built.error().detail);
    id = built.value();
}

FormWindow& BuiltMainForm::window() const {
    FormWindow* window = backend.window(id);
    if (!window) throw std::runtime_error("the main form's window is gone");
    return *window;
}

QPushButton& BuiltMainForm::button(const char* caption) const {
    for (QPushButton* button : window().findChildren<QPushButton*>())
        if (button->text() == QLatin1String(caption)) return *button;
    throw std::runtime_error(std::string("no button ") + caption);
}

QLabel& BuiltMainForm::label(const char* text) const {
    for (QLabel* label : window().findChildren<QLabel*>())
        if (label->text() == QLatin1String(text)) return *label;
    throw std::runtime_error(std::string("no label ") + text);
}

QLabel& BuiltMainForm::image() const {
    for (QLabel* label : window().findChildren<QLabel*>())
        if (!label->pixmap().isNull()) return *label;
    throw std::runtime_error("no image");
}

void BuiltMainForm::showAndActivate() {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_FALSE(failed(backend.showWindow(id)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
}

}  // namespace rt::qt::test
