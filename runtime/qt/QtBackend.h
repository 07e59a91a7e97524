#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QPointer>

#include "runtime/backend/Backend.h"

namespace rt::qt {

class FormWindow;
class SessionEndWatcher;

// The back end on Qt 6 Widgets. Needs a QApplication, made before it and
// destroyed after it.
class QtBackend final : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    void setListener(BackendListener* listener) override { listener_ = listener; }
    int logicalDpi() const override;

    Status createWindow(const WindowSpec& spec, WindowId& window) override;
    Status addLabel(WindowId window, const LabelSpec& spec) override;
    Status addButton(WindowId window, const ButtonSpec& spec) override;
    Status addImage(WindowId window, const ImageSpec& spec) override;

    Status showWindow(WindowId window) override;
    void destroyWindow(WindowId window) override;

    int runMessageLoop() override;
    void quit(int exitStatus) override;

    void showErrorReport(std::string_view title, std::string_view text) override;

    // The live window of an id, or nullptr; for tests and tools.
    FormWindow* window(WindowId window) const;

private:
    bool closeRequested(WindowId window);
    void clicked(WindowId window, std::uint16_t controlIndex);
    void sessionEnding();
    const QIcon& icon();
    const QPixmap* decodedPicture(std::span<const std::uint8_t> bitmapFile);
    const QFont& font(const FontSpec& spec);

    BackendListener* listener_ = nullptr;
    QMargins lastFrame_;      // the frame the window system gave the last window placed
    std::optional<QIcon> icon_;  // made at the first window that shows it, shared by every window after
    std::map<WindowId, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> destroyed_;  // hidden, waiting for their deferred deletion
    WindowId lastWindow_ = kNoWindow;
    bool loopRunning_ = false;
    bool quitting_ = false;
    std::optional<int> exitBeforeLoop_;  // quit came before the loop ran
    std::unique_ptr<SessionEndWatcher> sessionEndWatcher_;
    // Every picture decoded so far, with a copy of its file to know it again by
    // where other bytes hold the same file, and every place its bytes were seen.
    struct DecodedPicture {
        std::vector<std::uint8_t> file;
        QPixmap pixmap;
    };
    struct PicturePlace {
        const std::uint8_t* bytes;
        std::size_t size;
        std::size_t picture;  // in pictures_
    };
    std::vector<DecodedPicture> pictures_;
    std::vector<PicturePlace> picturePlaces_;
    struct KnownFont {
        std::string family;
        FontSpec properties;  // the rest of the spec, its family left empty
        QFont font;
    };
    std::vector<KnownFont> fonts_;  // every font made so far
};

}  // namespace rt::qt
