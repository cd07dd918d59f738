#pragma once

// Bytes the program's C++ allocations (operator new) hold right now, whatever
// malloc lies beneath. A program counts them by linking CountedHeap.cpp,
// which replaces the global operator new and delete.

#include <cstddef>

std::size_t countedHeapBytes();
