#pragma once
// Shared by the resource script and the program.
#define SLAB_ICON 1
#define SLAB_SECTION_PICTURE 101
#define SLAB_BANNER_PICTURE 102
// The title block dialog; its labels and boxes numbered in field order.
#define SLAB_TITLE_BLOCK_DIALOG 201
#define SLAB_TITLE_FIRST_LABEL 1001
#define SLAB_TITLE_FIRST_BOX 1011
