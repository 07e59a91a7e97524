#include "forms/FGlavni.h"

#include "app/DefaultInstances.h"
#include "app/Identities.h"
#include "app/Project.h"
#include "forms/OwnCode.h"
#include "runtime/core/HandlerFrame.h"
#include "runtime/core/Operations.h"

namespace forms::FGlavni {

namespace {

// What a button's handler needs of the form it opens.
struct SecondaryForm {
    const rt::ObjectRecord& record;  // its slot with it
    const rt::Guid& interfaceId;
};

// The steps every button takes: show the secondary form, then unload the main form.
LORVANE_OWN_CODE rt::Status showThenUnloadMain(rt::Form& me, const SecondaryForm& target) {
    rt::HandlerFrame frame(me);                                        // a reference on its own form
    rt::Form& form = rt::fetch(*target.record.slot, target.record);    // the target, made at its first use
    const rt::Result<> shown = form.Show(rt::kMissing, rt::kMissing);  // loaded if need be, modeless, no owner
    if (rt::failed(shown)) rt::vbaHresultCheckObj(shown, form, target.interfaceId, rt::member::kShow);
    rt::GlobalObject& global = rt::fetch(app::defaultInstances.global, app::kGlobalCreation);
    rt::Form& unloading = rt::vbaObjSetAddref(frame.temporary(), me);
    const rt::Result<> unloaded = global.Unload(unloading);
    if (rt::failed(unloaded))
        rt::vbaHresultCheckObj(unloaded, global, rt::GlobalObject::kInterfaceId, rt::member::kUnload);
    rt::vbaFreeObj(frame.temporary());
    return rt::status::kOk;  // the frame gives back the reference on its own form
}

}  // namespace

LORVANE_OWN_CODE rt::Status Command1_Click(rt::Form& me) {
    return showThenUnloadMain(me, {app::kFrm1Record, app::ids::kFrm1Interface});
}

LORVANE_OWN_CODE rt::Status Command3_Click(rt::Form& me) {
    return showThenUnloadMain(me, {app::kFrm3Record, app::ids::kFrm3Interface});
}

LORVANE_OWN_CODE rt::Status Command4_Click(rt::Form& me) {
    return showThenUnloadMain(me, {app::kFrm2Record, app::ids::kFrm2Interface});
}

}  // namespace forms::FGlavni
