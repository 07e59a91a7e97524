#pragma once

namespace rt {
class Form;
class GlobalObject;
}  // namespace rt

namespace app {

// The table of default instances: a slot for each form, by its position in the
// project, and one for the run time's global object. Each is empty until the
// first use of its object and then holds one reference for the whole run.
struct DefaultInstances {
    rt::Form* frmSlike = nullptr;  // position 0; nothing ever fills it
    rt::Form* frm3 = nullptr;      // 1
    rt::Form* FGlavni = nullptr;   // 2
    rt::Form* frm1 = nullptr;      // 3
    rt::Form* frm2 = nullptr;      // 4
    rt::GlobalObject* global = nullptr;
};

// In the program's data area, zeroed at start.
extern DefaultInstances defaultInstances;

}  // namespace app
