/*
 * Compares a form description that has been read with the project's record of the form and puts
 * the first difference into words. Identity comes first, then the highest index, the form's name
 * and the controls, so a later difference stays unmentioned until the earlier ones are gone.
 */
#include "runtime/core/ProjectFit.h"

namespace rt {

std::string mismatchWithProject(const ObjectRecord& record, const format::FormDescription& model) {
    if (model.header.formId != *record.formId)
        return "its form identity " + model.header.formId.toString() + " is not the project's " +
               record.formId->toString();
    if (model.header.highestControlIndex != record.highestControlIndex)
        return "its highest control index " + std::to_string(model.header.highestControlIndex) +
               " is not the project's " + std::to_string(record.highestControlIndex);
    if (model.form.name != record.name)
        return "it describes the form " + std::string(model.form.name);
    // The lookup goes from the description to the project, by index; name and class must then
    // agree too, so two controls with swapped indexes are refused.
    for (const format::Record& control : model.controls) {
        const ControlEntry* entry = record.control(control.index);
        if (entry == nullptr || entry->name != control.name || entry->classByte != control.classByte)
            return "its control " + std::string(control.name) + " (index " + std::to_string(control.index) +
                   ") is not in the project's control list";
    }
    return {};
}

}  // namespace rt
