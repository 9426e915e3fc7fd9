#pragma once

namespace manor {

/// Grants a day's spirit power and gold of the expedition, if there is one, and shows the report
/// on which its haul of equipment waits to be collected.
void ReportExpedition();

}  // namespace manor
