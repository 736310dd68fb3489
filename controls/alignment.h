#pragma once

// Horizontal placement of a box's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
