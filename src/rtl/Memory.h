#pragma once

// Hands the heap's freed pages back to the system. The C library keeps freed
// small blocks for reuse; after a long list is cleared that would leave tens
// of megabytes resident for nothing.
void ReturnFreedMemory();
