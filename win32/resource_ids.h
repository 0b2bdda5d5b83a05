#pragma once
// Shared by the resource script and the program.
#define SLAB_ICON 1
#define SLAB_SECTION_PICTURE 101
#define SLAB_BANNER_PICTURE 102
