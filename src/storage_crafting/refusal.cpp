#include "storage_crafting/refusal.h"

#include "core/manage.h"

namespace storage {

bool Refused(const Refusal& refusal) {
  if (refusal) core::NewTip(*refusal, 0, 1);
  return refusal.has_value();
}

}  // namespace storage
