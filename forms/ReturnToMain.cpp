#include "forms/ReturnToMain.h"

#include "app/Identities.h"
#include "app/Project.h"
#include "forms/OwnCode.h"
#include "runtime/core/HandlerFrame.h"
#include "runtime/core/Operations.h"

namespace forms {

LORVANE_OWN_CODE rt::Status returnToMain(rt::Form& me) {
    rt::HandlerFrame frame(me);                                                  // a reference on its own form
    rt::Form& main = rt::fetch(*app::kFGlavniRecord.slot, app::kFGlavniRecord);
    const rt::Result<> shown = main.Show(rt::kMissing, rt::kMissing);           // loaded anew, modeless, no owner
    if (rt::failed(shown)) rt::vbaHresultCheckObj(shown, main, app::ids::kFGlavniInterface, rt::member::kShow);
    return rt::status::kOk;  // the frame gives back the reference on its own form
}

}  // namespace forms
