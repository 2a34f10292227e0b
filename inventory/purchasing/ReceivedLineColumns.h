// The grid columns of received lines, shared by the received-shipments screen and the received
// inventory viewer.
#pragma once

class juxTable;

enum class ReceivedLinesGrid {
    Shipment, // amounts shown only, with the payment term
    Viewer,   // quantity and unit price edited in the grid, no payment term
};

// Sets the grid's title "Received Inventory" and adds its columns, bound to received_inventory's
// columns of the same keys.
void AddReceivedLineColumns(juxTable& grid, ReceivedLinesGrid kind);
