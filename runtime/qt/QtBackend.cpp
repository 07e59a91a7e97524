#include "runtime/qt/QtBackend.h"

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include "runtime/qt/ApplicationIcon.h"
#include "runtime/qt/BitmapImage.h"
#include "runtime/qt/FormButton.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/QtFonts.h"
#include "runtime/qt/SessionEndWatcher.h"

namespace rt::qt {

namespace {

constexpr int kFallbackDpi = 96;

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect qRectOf(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

QtBackend::QtBackend()
    : sessionEndWatcher_(std::make_unique<SessionEndWatcher>([this] { sessionEnding(); })) {
    // The run time decides when the run ends, not the last window's closing.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtBackend::~QtBackend() {
    for (auto& [id, window] : windows_) delete window;
    for (const QPointer<FormWindow>& window : destroyed_) delete window.data();
}

int QtBackend::logicalDpi() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : kFallbackDpi;
}

Status QtBackend::createWindow(const WindowSpec& spec, WindowId& window) {
    const WindowId id = ++lastWindow_;
    auto* formWindow = new FormWindow(spec, [this, id] { return closeRequested(id); }, lastFrame_);
    if (spec.iconGroup == kApplicationIconGroup && !icon().isNull()) formWindow->setWindowIcon(icon());
    windows_.emplace(id, formWindow);
    window = id;
    return status::kOk;
}

Status QtBackend::addLabel(WindowId window, const LabelSpec& spec) {
    FormWindow* formWindow = this->window(window);
    if (!formWindow) return status::kInvalidArgument;
    auto* label = new QLabel(formWindow);
    label->setTextFormat(Qt::PlainText);
    label->setText(latin1(spec.text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(font(spec.font));
    label->setGeometry(qRectOf(spec.rect));
    return status::kOk;
}

Status QtBackend::addButton(WindowId window, const ButtonSpec& spec) {
    FormWindow* formWindow = this->window(window);
    if (!formWindow) return status::kInvalidArgument;
    // No access keys: an ampersand is shown, never taken as a mnemonic. Only a
    // caption that holds one is rewritten, since replace() copies the text.
    QString caption = latin1(spec.text);
    if (caption.contains(QLatin1Char('&'))) caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* button = new FormButton(caption, formWindow);
    button->setFont(font(spec.font));
    button->setGeometry(qRectOf(spec.rect));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, window, index = spec.controlIndex] { clicked(window, index); });
    formWindow->addFocusable(button, spec.tabPlace);
    return status::kOk;
}

Status QtBackend::addImage(WindowId window, const ImageSpec& spec) {
    FormWindow* formWindow = this->window(window);
    if (!formWindow) return status::kInvalidArgument;
    auto* image = new QLabel(formWindow);
    image->setFocusPolicy(Qt::NoFocus);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(qRectOf(spec.rect));
    if (spec.bitmapFile.empty()) return status::kOk;  // an image with no picture draws nothing
    const QPixmap* picture = decodedPicture(spec.bitmapFile);
    if (!picture) {
        delete image;
        return status::kInvalidFormat;
    }
    image->setPixmap(*picture);
    image->resize(picture->size());  // drawn at its own size
    return status::kOk;
}

Status QtBackend::showWindow(WindowId window) {
    FormWindow* formWindow = this->window(window);
    if (!formWindow) return status::kInvalidArgument;
    formWindow->showPlaced();
    return status::kOk;
}

// The window may be delivering one of its own events right now, so it is hidden
// at once and deleted once control is back in the event loop; its id is dead at once.
void QtBackend::destroyWindow(WindowId window) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    FormWindow* formWindow = found->second;
    windows_.erase(found);
    formWindow->hide();
    formWindow->deleteLater();
    std::erase_if(destroyed_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    destroyed_.emplace_back(formWindow);
}

int QtBackend::runMessageLoop() {
    if (exitBeforeLoop_) return *std::exchange(exitBeforeLoop_, std::nullopt);
    quitting_ = false;
    loopRunning_ = true;
    const int result = QApplication::exec();
    loopRunning_ = false;
    return result;
}

// exit, not quit: Qt 6's quit first sends every open window a close event,
// which must not look like the user's.
void QtBackend::quit(int exitStatus) {
    quitting_ = true;
    if (loopRunning_)
        QCoreApplication::exit(exitStatus);
    else
        exitBeforeLoop_ = exitStatus;
}

void QtBackend::showErrorReport(std::string_view title, std::string_view text) {
    QMessageBox report(QMessageBox::Critical, utf8(title), utf8(text), QMessageBox::Ok);
    report.setTextFormat(Qt::PlainText);
    report.setWindowModality(Qt::ApplicationModal);
    report.exec();
}

// Making a QIcon of the .ico decodes every image in it: it is made once.
const QIcon& QtBackend::icon() {
    if (!icon_) icon_ = applicationIcon();
    return *icon_;
}

// A form shows the same picture at every load, and the five descriptions carry
// the same one: it is decoded once and the windows share the pixels. The bytes
// of a picture stay in place (see ImageSpec), so a place seen before is that
// picture at once; bytes at a new place are compared with the pictures known
// only that first time, since comparing the whole file with its copy at every
// load read 280 KB and took a tenth of the form's build.
const QPixmap* QtBackend::decodedPicture(std::span<const std::uint8_t> bitmapFile) {
    for (const PicturePlace& place : picturePlaces_)
        if (place.bytes == bitmapFile.data() && place.size == bitmapFile.size()) return &pictures_[place.picture].pixmap;
    const auto known = std::ranges::find_if(
        pictures_, [&](const DecodedPicture& picture) { return std::ranges::equal(picture.file, bitmapFile); });
    std::size_t picture = static_cast<std::size_t>(known - pictures_.begin());
    if (known == pictures_.end()) {
        const QImage image = imageOfBitmapFile(bitmapFile);
        if (image.isNull()) return nullptr;
        pictures_.push_back({{bitmapFile.begin(), bitmapFile.end()}, QPixmap::fromImage(image)});
    }
    picturePlaces_.push_back({bitmapFile.data(), bitmapFile.size(), picture});
    return &pictures_[picture].pixmap;
}

// Every control of every load takes a font, and making a QFont from its family's
// name and its properties took a fifth of building a label: each distinct
// FontSpec is made once. A QFont is a value that the controls copy, not a control.
const QFont& QtBackend::font(const FontSpec& spec) {
    FontSpec properties = spec;
    properties.family = {};
    for (const KnownFont& known : fonts_)
        if (known.properties == properties && known.family == spec.family) return known.font;
    fonts_.push_back({std::string(spec.family), properties, qFontOf(spec)});
    return fonts_.back().font;
}

FormWindow* QtBackend::window(WindowId window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second;
}

// The window stays: the run time decides and calls destroyWindow. Closes that
// come while the run ends are let through and reported to nobody.
bool QtBackend::closeRequested(WindowId window) {
    if (quitting_) return true;
    if (listener_ && windows_.contains(window)) listener_->closeRequested(window);
    return false;
}

void QtBackend::clicked(WindowId window, std::uint16_t controlIndex) {
    if (listener_ && windows_.contains(window)) listener_->clicked(window, controlIndex);
}

void QtBackend::sessionEnding() {
    if (listener_) listener_->sessionEnding();
}

}  // namespace rt::qt
