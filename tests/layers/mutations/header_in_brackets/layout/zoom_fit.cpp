#include <engine/levels.h>
