/*
 * Keeps the form's .ui text in memory from construction, so that open() parses it without reading
 * the resource again. A missing resource, a failed load, or a window lacking the expected widgets
 * or logo ends the process.
 */
#include "bench/UiFormLoader.h"

#include <cstdio>
#include <cstdlib>

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "bench/ProgramIcon.h"
#include "bench/WindowShowing.h"

namespace bench {

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench: the Qt form loader %s\n", what);
    std::exit(1);
}

}  // namespace

UiFormLoader::UiFormLoader() {
    QFile file(QStringLiteral(":/bench/FGlavni.ui"));
    if (!file.open(QIODevice::ReadOnly)) fail("finds no FGlavni.ui among the resources");
    ui_ = file.readAll();
}

QWidget* UiFormLoader::open() {
    // A new buffer for each call starts reading at the beginning of the text, whatever an earlier
    // load consumed.
    QBuffer buffer(&ui_);
    buffer.open(QIODevice::ReadOnly);
    // Loaded without a parent, so the window is top-level and the caller has to delete it.
    QWidget* window = loader_.load(&buffer);
    if (!window) fail(qPrintable("could not load FGlavni.ui: " + loader_.errorString()));
    auto* image = window->findChild<QLabel*>(QStringLiteral("Image1"));
    auto* first = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!image || !first) fail("made a window without Image1 or Command1");
    if (image->pixmap().isNull()) fail("found no logo in the compiled resource");
    window->setWindowIcon(programIcon());
    showCentred(*window, first);
    return window;
}

}  // namespace bench
