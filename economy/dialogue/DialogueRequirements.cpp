/*
 * Makes the shown state of a dialogue event available as a requirement, passing the key's number
 * to the record lookup.
 */
#include "economy/dialogue/DialogueRequirements.h"

#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"

void RegisterDialogueRequirements() {
    RequirementKeys::Register("dialogue_shown", {RequirementArgument::Number, [](const RequirementInput& in) {
                                                     return Utilities::IsDialogueShownInRecord(in.value);
                                                 }});
}
