#pragma once

#include "runtime/backend/Backend.h"
#include "runtime/base/Classes.h"
#include "runtime/base/Status.h"
#include "runtime/builder/BuildTarget.h"
#include "runtime/format/FormDescription.h"

// One builder for each class: it reads a record's typed values, fills in the
// defaults and makes one back-end call. None of them reads bytes.
namespace rt::builder {

// Creates the hidden window of a form record.
Status buildFormWindow(const format::Record& form, Backend& backend, WindowId& window);

Status buildLabel(const format::Record& record, const BuildTarget& target);
Status buildCommandButton(const format::Record& record, const BuildTarget& target);
Status buildImage(const format::Record& record, const BuildTarget& target);

using ControlBuilder = Status (*)(const format::Record& record, const BuildTarget& target);

// The builder of a control class, or nullptr for a class that is no control.
ControlBuilder controlBuilderFor(ClassByte classByte);

}  // namespace rt::builder
