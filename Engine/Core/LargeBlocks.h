#pragma once

namespace zk {

// Makes the C library give every large block (a picture, a font, a resized copy) memory of its
// own, returned to the system when freed. glibc otherwise raises that threshold to the size of
// each such block freed, so that later pictures are carved out of the heap, which does not
// shrink: a game that keeps replacing pictures of changing sizes then holds the peak of all of
// them at once. Call first thing in main; does nothing elsewhere than glibc.
void ReturnLargeBlocksToTheSystem();

}  // namespace zk
