/*
 * Lets a caller show a refusal and branch on it in one call.
 */
#include "storage_crafting/refusal.h"

#include "core/ui/tips.h"

namespace storage {

bool Refused(const Refusal& refusal) {
  if (refusal) core::NewTip(*refusal);
  return refusal.has_value();
}

}  // namespace storage
