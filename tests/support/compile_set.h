#pragma once

#include "engine/expression_set.h"
