#include "engine/fast/bitboard.h"
