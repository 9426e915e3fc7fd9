#pragma once

namespace storage {

/// Opens the window of a faction's quartermaster. Leaving it goes on with the field-event queue.
void OpenJunXuGuan(int jxgid);

}  // namespace storage
