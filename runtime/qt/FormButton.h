#pragma once

#include <QPushButton>

class QKeyEvent;

namespace rt::qt {

// A push button that Enter and Return press while it has the focus, as Space
// does, which is what users of such programs expect of a focused button.
class FormButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace rt::qt
