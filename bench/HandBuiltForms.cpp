/*
 * Builds the forms straight from the constants below, which hold their geometry and texts. Small
 * helpers each add one widget as a child of the window, so deleting the window deletes its
 * controls. buildMainForm returns the hidden window with its first control, and openMainForm
 * passes both to showCentred; openSecondaryForm does the same with a window that can hand its
 * close requests to a handler.
 */
#include "bench/HandBuiltForms.h"

#include <utility>

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "bench/ProgramIcon.h"
#include "bench/WindowShowing.h"

namespace bench::hand {

namespace {

// The forms at 96 dots an inch, in pixels of the client area.
constexpr QSize kClientSize(613, 629);
constexpr QRect kLogo(8, 0, 383, 124);
constexpr QRect kExplanation(16, 128, 577, 25);
constexpr QRect kWelcome(8, 168, 593, 49);
constexpr QRect kOpenFrm1(160, 272, 297, 33);
constexpr QRect kOpenFrm2(160, 336, 297, 33);
constexpr QRect kOpenFrm3(160, 400, 297, 33);

const char* const kExplanationText =
    "Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:";
const char* const kWelcomeText = "Dobrodosli u nas genijalni program!";

QFont controlFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setWeight(QFont::Normal);
    return font;
}

QFont welcomeFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(24);
    font.setWeight(QFont::Bold);
    return font;
}

// A window whose close requests go to a handler, as a form's window hands them to the run time.
class SecondaryWindow final : public QWidget {
public:
    explicit SecondaryWindow(std::function<void(QWidget&)> onClose) : onClose_(std::move(onClose)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!onClose_) return QWidget::closeEvent(event);
        // Ignoring the event first keeps the window open when the handler does nothing. The window
        // is not touched after the call, because the handler may discard it.
        event->ignore();
        onClose_(*this);
    }

private:
    std::function<void(QWidget&)> onClose_;
};

// Both forms carry the same title; the object name tells them apart.
void setUpWindow(QWidget* window, const char* name) {
    window->setWindowTitle(QStringLiteral("Form1"));
    window->setObjectName(QLatin1String(name));
    window->resize(kClientSize);
    window->setWindowIcon(programIcon());
}

void addText(QWidget* window, const QRect& rect, const char* text, const QFont& font) {
    auto* label = new QLabel(window);
    // Fixes the format, as QLabel would otherwise guess from the text whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QLatin1String(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(font);
    label->setGeometry(rect);
}

void addLogo(QWidget* window, const QPixmap& logo) {
    auto* image = new QLabel(window);
    image->setFocusPolicy(Qt::NoFocus);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(kLogo);
    // The pixmap is drawn unscaled from the top left, so what goes beyond the 383 by 124 label is
    // cut off.
    image->setPixmap(logo);
}

QPushButton* addButton(QWidget* window, const QRect& rect, const char* text, std::function<void()> onClick = {}) {
    auto* button = new QPushButton(QLatin1String(text), window);
    button->setFont(controlFont());
    button->setGeometry(rect);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    // Calling an empty std::function throws, so a button without an action gets one that does
    // nothing.
    if (!onClick) onClick = [] {};
    // The button is also the context object, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

// The labels and the logo that every form shows.
void addCommonControls(QWidget* window, const QPixmap& logo) {
    addText(window, kWelcome, kWelcomeText, welcomeFont());
    addText(window, kExplanation, kExplanationText, controlFont());
    addLogo(window, logo);
}

}  // namespace

BuiltWindow buildMainForm(const QPixmap& logo, std::function<void()> onOpenFrm1) {
    auto* window = new QWidget;
    setUpWindow(window, "FGlavni");
    QPushButton* opensFrm2 = addButton(window, kOpenFrm2, "Uradi nesto (Form2)");
    QPushButton* opensFrm3 = addButton(window, kOpenFrm3, "Uradi nesto(Form3)");
    QPushButton* opensFrm1 = addButton(window, kOpenFrm1, "Uradi nesto (Form1)", std::move(onOpenFrm1));
    addCommonControls(window, logo);
    // The buttons are created in the order Frm2, Frm3, Frm1, and Qt's default tab order follows
    // creation. These two calls chain them as Frm1, Frm3, Frm2 instead, so Tab goes from the
    // button at y 272 to the one at 400 and then to the one at 336.
    QWidget::setTabOrder(opensFrm1, opensFrm3);
    QWidget::setTabOrder(opensFrm3, opensFrm2);
    return {window, opensFrm1};
}

QWidget* openMainForm(const QPixmap& logo, std::function<void()> onOpenFrm1) {
    const BuiltWindow built = buildMainForm(logo, std::move(onOpenFrm1));
    showCentred(*built.window, built.firstFocus);
    return built.window;
}

QWidget* openSecondaryForm(const QPixmap& logo, std::function<void(QWidget&)> onClose) {
    auto* window = new SecondaryWindow(std::move(onClose));
    setUpWindow(window, "frm1");
    addCommonControls(window, logo);
    // This form has no button, so no control is named to take the focus.
    showCentred(*window, nullptr);
    return window;
}

}  // namespace bench::hand
